#pragma once

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A module as the build leaves it ends in a seal: a mark, the CRC-32 and the length of all the bytes before it. The
// loader adds nothing past the ends that the ELF headers name, so the seal is never loaded; it tells a file cut short
// or overwritten anywhere, which would otherwise crash the process in dlopen or in the module's first call.
namespace selvane::standin {

struct ModuleSeal {
    std::array<char, 8> mark{'S', 'E', 'L', 'V', 'S', 'E', 'A', 'L'};
    std::uint32_t crc = 0;
    std::uint32_t unused = 0;
    std::uint64_t length = 0;
};

inline std::uint32_t crcOf(std::string_view bytes) {
    uLong crc = crc32(0, nullptr, 0);
    for (std::size_t at = 0; at < bytes.size();) {
        const auto part = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1U << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), part);
        at += part;
    }
    return static_cast<std::uint32_t>(crc);
}

/// The bytes to append to `module`.
inline std::string sealFor(std::string_view module) {
    ModuleSeal seal;
    seal.crc = crcOf(module);
    seal.length = module.size();
    return {reinterpret_cast<const char*>(&seal), sizeof seal};
}

/// Whether `file` ends in a seal's mark, whatever the seal says.
inline bool hasSeal(std::string_view file) {
    const ModuleSeal seal;
    return file.size() >= sizeof seal && file.substr(file.size() - sizeof seal, seal.mark.size()) ==
                                             std::string_view(seal.mark.data(), seal.mark.size());
}

/// Whether `file` ends in the seal of all that it holds before it.
inline bool isSealed(std::string_view file) {
    if (file.size() < sizeof(ModuleSeal)) return false;
    const std::string_view sealed = file.substr(0, file.size() - sizeof(ModuleSeal));
    ModuleSeal seal;
    std::memcpy(&seal, file.data() + sealed.size(), sizeof seal);
    return seal.mark == ModuleSeal{}.mark && seal.length == sealed.size() && seal.crc == crcOf(sealed);
}

}  // namespace selvane::standin
