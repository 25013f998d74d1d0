#pragma once

#include <elf.h>
#include <link.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/modules/elf_file.h"

// A module as the build leaves it ends in a seal: a mark, the CRC-32 of its headers, sections and dynamic entries, and
// the length of all the bytes before it. The loader adds nothing past the ends that the ELF headers name, so the seal
// is never loaded; it tells a file overwritten in what is loaded, which would otherwise crash the process in dlopen or
// in the module's first call. Installing and packaging may set a module's RUNPATH anew (cmake's file(RPATH_CHANGE),
// patchelf --set-rpath), which rewrites the strings of its dynamic section and the value of that entry in place, or
// moves them to a new end when the path is longer: the seal covers neither the strings nor the value of DT_RPATH and
// DT_RUNPATH, and a module that has grown has its seal inside, no longer at the end, like one stripped.
namespace selvane::standin {

struct ModuleSeal {
    std::array<char, 8> mark{'S', 'E', 'L', 'V', 'S', 'E', 'A', 'L'};
    std::uint32_t crc = 0;
    std::uint32_t unused = 0;
    std::uint64_t length = 0;
};

namespace seal_detail {

inline std::uint32_t crcOf(std::uint32_t crc, std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto part = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1U << 30));
        crc = static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), part));
        at += part;
    }
    return crc;
}

/// Adds to `crc` the entries of the dynamic segments among `segments`, up to the end mark, as the loader reads them:
/// each entry's kind and value, but the value of DT_RPATH and DT_RUNPATH. False when one does not lie within `module`.
inline bool addDynamic(std::uint32_t& crc, std::string_view module, const std::vector<ElfW(Phdr)>& segments) {
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_DYNAMIC) continue;
        const auto entries = bytesAt(module, segment.p_offset, segment.p_filesz);
        if (!entries) return false;
        for (std::size_t entry = 0; entry + sizeof(ElfW(Dyn)) <= entries->size(); entry += sizeof(ElfW(Dyn))) {
            ElfW(Dyn) dynamic = *elf::headerAt<ElfW(Dyn)>(*entries, entry);
            if (dynamic.d_tag == DT_RPATH || dynamic.d_tag == DT_RUNPATH) dynamic.d_un.d_val = 0;
            crc = crcOf(crc, std::string_view(reinterpret_cast<const char*>(&dynamic), sizeof dynamic));
            if (dynamic.d_tag == DT_NULL) break;
        }
    }
    return true;
}

using Sections = std::map<std::string_view, std::string_view>;

/// Loaded sections that hold bytes of the file, but ".dynamic" and ".dynstr".
inline bool isCovered(const ElfW(Shdr) & section, std::string_view name) {
    return (section.sh_flags & SHF_ALLOC) != 0 && section.sh_type != SHT_NOBITS && name != ".dynamic" &&
           name != ".dynstr";
}

/// Adds the section to `covered` by its name where it is covered. False when its name or its bytes do not lie
/// within `module`.
inline bool addCovered(Sections& covered, std::string_view module, std::string_view names, const ElfW(Shdr) & section) {
    if (section.sh_name >= names.size()) return false;
    const std::string_view name = names.substr(section.sh_name, names.find('\0', section.sh_name) - section.sh_name);
    if (!isCovered(section, name)) return true;
    const auto bytes = bytesAt(module, section.sh_offset, section.sh_size);
    if (!bytes) return false;
    covered.emplace(name, *bytes);
    return true;
}

/// The covered sections of `module` by their names; nothing when their names or bytes do not lie within it.
inline std::optional<Sections> coveredSections(std::string_view module, const ElfW(Ehdr) & header,
                                               const std::vector<ElfW(Shdr)>& sections) {
    const ElfW(Shdr)& namesAt = sections[header.e_shstrndx];
    const auto names = bytesAt(module, namesAt.sh_offset, namesAt.sh_size);
    if (!names) return std::nullopt;
    Sections covered;
    for (const ElfW(Shdr) & section : sections) {
        if (!addCovered(covered, module, *names, section)) return std::nullopt;
    }
    return covered;
}

}  // namespace seal_detail

/// The CRC-32 of the ELF header and the program headers of `module`, which the loader reads first, of its dynamic
/// entries, and of its loaded sections but ".dynamic" and ".dynstr", each with its name, in the order of the names, so
/// that one that has moved counts alike. Nothing when its headers do not lie within it.
inline std::optional<std::uint32_t> crcOfLoaded(std::string_view module) {
    using namespace seal_detail;
    const auto header = elf::headerAt<ElfW(Ehdr)>(module, 0);
    if (!header || header->e_shstrndx >= header->e_shnum) return std::nullopt;
    const auto segments = elf::segmentsOf(module, *header);
    const auto sections = elf::sectionsOf(module, *header);
    if (!segments || !sections) return std::nullopt;
    const std::optional<Sections> covered = coveredSections(module, *header, *sections);
    if (!covered) return std::nullopt;
    std::uint32_t crc = crcOf(static_cast<std::uint32_t>(crc32(0, nullptr, 0)), module.substr(0, sizeof(ElfW(Ehdr))));
    crc = crcOf(crc, elf::bytesOf(*segments));
    if (!addDynamic(crc, module, *segments)) return std::nullopt;
    for (const auto& [name, bytes] : *covered) crc = crcOf(crcOf(crc, name), bytes);
    return crc;
}

/// The bytes to append to `module`; nothing for a file without sections.
inline std::optional<std::string> sealFor(std::string_view module) {
    const std::optional<std::uint32_t> crc = crcOfLoaded(module);
    if (!crc) return std::nullopt;
    ModuleSeal seal;
    seal.crc = *crc;
    seal.length = module.size();
    return std::string(reinterpret_cast<const char*>(&seal), sizeof seal);
}

/// Whether `file` ends in a seal's mark, whatever the seal says.
inline bool hasSeal(std::string_view file) {
    const ModuleSeal seal;
    return file.size() >= sizeof seal && file.substr(file.size() - sizeof seal, seal.mark.size()) ==
                                             std::string_view(seal.mark.data(), seal.mark.size());
}

/// Whether `file` ends in the seal of the module that it holds before it.
inline bool isSealed(std::string_view file) {
    if (file.size() < sizeof(ModuleSeal)) return false;
    const std::string_view sealed = file.substr(0, file.size() - sizeof(ModuleSeal));
    ModuleSeal seal;
    std::memcpy(&seal, file.data() + sealed.size(), sizeof seal);
    return seal.mark == ModuleSeal{}.mark && seal.length == sealed.size() && seal.crc == crcOfLoaded(sealed);
}

}  // namespace selvane::standin
