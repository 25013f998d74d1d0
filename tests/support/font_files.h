#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Damaged copies of a font, made by changing the bytes of one of its tables.
namespace selvane::test {

/// Where a table lies in the bytes of a font file.
struct FontTable {
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// Throws when the font has no such table.
FontTable fontTable(std::string_view font, std::string_view tag);

/// The bytes of the font with `bytes` written `at` the start of its table `tag`.
std::string patchedFont(std::string font, std::string_view tag, std::size_t at, std::string_view bytes);

}  // namespace selvane::test
