/*
 * Finds a table through the directory at the front of a font and overwrites bytes inside it. The
 * directory keeps its old checksums and lengths.
 */
#include "support/font_files.h"

#include <stdexcept>

namespace selvane::test {
namespace {

// Reads big-endian: the bytes 01 02 give 258. Reading past the end throws std::out_of_range.
std::size_t number(std::string_view bytes, std::size_t at, std::size_t width) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8U | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

}  // namespace

FontTable fontTable(std::string_view font, std::string_view tag) {
    // The directory's 16-byte records start at byte 12: tag, checksum, offset, length.
    const std::size_t tables = number(font, 4, 2);
    for (std::size_t record = 12; record < 12 + 16 * tables; record += 16) {
        if (font.substr(record, 4) == tag) return {number(font, record + 8, 4), number(font, record + 12, 4)};
    }
    throw std::invalid_argument("the font has no table " + std::string(tag));
}

std::string patchedFont(std::string font, std::string_view tag, std::size_t at, std::string_view bytes) {
    return font.replace(fontTable(font, tag).offset + at, bytes.size(), bytes);
}

}  // namespace selvane::test
