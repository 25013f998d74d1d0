#pragma once

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "host/bytes/byte_order.h"

// The parts of an ELF file of this machine's class, each read only where it lies wholly within the file's bytes: a
// file cut short or overwritten names offsets and sizes that may point anywhere.
namespace selvane::standin::elf {

/// A copy of the header at `offset`, or nothing when it does not lie within `bytes`.
template <class Header>
std::optional<Header> headerAt(std::string_view bytes, std::uint64_t offset) {
    const auto found = bytesAt(bytes, offset, sizeof(Header));
    if (!found) return std::nullopt;
    Header header;
    std::memcpy(&header, found->data(), sizeof header);
    return header;
}

/// The `count` headers from `offset` on, each of `entrySize` bytes, which must be their type's size; nothing when they
/// do not all lie within `bytes`.
template <class Header>
std::optional<std::vector<Header>> tableAt(std::string_view bytes, std::uint64_t offset, std::uint64_t count,
                                           std::uint64_t entrySize) {
    if (entrySize != sizeof(Header) || count > bytes.size() / sizeof(Header)) return std::nullopt;
    const auto table = bytesAt(bytes, offset, count * sizeof(Header));
    if (!table) return std::nullopt;
    std::vector<Header> headers(count);
    std::memcpy(headers.data(), table->data(), table->size());
    return headers;
}

/// The program headers, which the loader reads first.
inline std::optional<std::vector<ElfW(Phdr)>> segmentsOf(std::string_view file, const ElfW(Ehdr) & header) {
    return tableAt<ElfW(Phdr)>(file, header.e_phoff, header.e_phnum, header.e_phentsize);
}

inline std::optional<std::vector<ElfW(Shdr)>> sectionsOf(std::string_view file, const ElfW(Ehdr) & header) {
    return tableAt<ElfW(Shdr)>(file, header.e_shoff, header.e_shnum, header.e_shentsize);
}

/// The bytes that a table of headers takes, as they lie in the file.
template <class Header>
std::string_view bytesOf(const std::vector<Header>& headers) {
    return {reinterpret_cast<const char*>(headers.data()), headers.size() * sizeof(Header)};
}

}  // namespace selvane::standin::elf
