/*
 * Builds PNG files byte by byte. `blackRows` works out how many bytes the raw rows take,
 * `deflated` packs them, and `pngFile` sets image data between header and end without checking it
 * against the layout.
 */
#include "support/png_files.h"

#include <zlib.h>

#include <array>

namespace selvane::test {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out += static_cast<char>(value >> shift & 0xFFU);
}

void appendChunk(std::string& out, const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type as well.
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string checked = type + data;
    out += checked;
    appendBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()));
}

int samplesOf(int colourType) {
    // Indexed by colour type: 1 and 5, which PNG does not define, give 0, and `at` throws above 6.
    constexpr std::array samples{1, 0, 3, 1, 2, 0, 4};
    return samples.at(colourType);
}

}  // namespace

std::string pngChunk(const std::string& type, const std::string& data) {
    std::string chunk;
    appendChunk(chunk, type, data);
    return chunk;
}

std::string blackRows(const PngLayout& layout) {
    const std::uint64_t bits = static_cast<std::uint64_t>(samplesOf(layout.colourType)) * layout.bitDepth;
    const auto rows = [&](std::uint32_t columns, std::uint32_t count) {
        // One byte for the filter type, then the pixels rounded up to whole bytes: 10 pixels of 1
        // bit take 1 + 2 = 3 bytes a row.
        return count * (1 + (columns * bits + 7) / 8);
    };
    if (layout.interlace == 0) return std::string(rows(layout.width, layout.height), '\0');
    // Adam7: where each pass starts and how far apart its pixels are.
    constexpr std::array<std::array<std::uint32_t, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    const auto count = [](std::uint32_t size, std::uint32_t from, std::uint32_t every) {
        // The comparison keeps the unsigned difference from wrapping. Width 5 has one column in
        // the pass that starts at 4: (5 - 4 + 7) / 8 = 1.
        return size > from ? (size - from + every - 1) / every : 0;
    };
    std::uint64_t size = 0;
    for (const auto& [x, y, everyX, everyY] : passes) {
        const std::uint32_t columns = count(layout.width, x, everyX);
        // A pass without columns has no rows either, not even their filter bytes.
        if (columns > 0) size += rows(columns, count(layout.height, y, everyY));
    }
    return std::string(size, '\0');
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // `compress` has lowered `size` from the worst case to what it wrote.
    out.resize(size);
    return out;
}

std::string pngFile(const PngLayout& layout, const std::string& imageData) {
    std::string header;
    appendBigEndian(header, layout.width);
    appendBigEndian(header, layout.height);
    for (const int byte : {layout.bitDepth, layout.colourType, layout.compression, layout.filter, layout.interlace}) {
        header += static_cast<char>(byte);
    }
    std::string file = "\x89PNG\r\n\x1a\n";
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", imageData);
    appendChunk(file, "IEND", "");
    return file;
}

}  // namespace selvane::test
