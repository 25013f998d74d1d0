#pragma once

#include <cstdint>
#include <string>

namespace selvane::test {

/// What the header of a PNG file says of its pixels.
struct PngLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 8;
    int colourType = 0;  ///< 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA.
    int compression = 0;
    int filter = 0;
    int interlace = 0;
};

/// The image data of a black image of `layout`, not yet deflated: each row its filter type 0 and zeros. An
/// interlaced image has a row for each row of each of its seven passes that has pixels.
std::string blackRows(const PngLayout& layout);

/// zlib's stream of `bytes`.
std::string deflated(const std::string& bytes);

/// A chunk of a PNG file: its length, its type and data, and their checksum.
std::string pngChunk(const std::string& type, const std::string& data);

/// A PNG file of an IHDR chunk of `layout`, one IDAT chunk of `imageData` as it is given, and IEND; each chunk with
/// its right checksum, so that only what the test spoils is wrong.
std::string pngFile(const PngLayout& layout, const std::string& imageData);

}  // namespace selvane::test
