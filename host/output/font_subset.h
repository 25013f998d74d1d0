#pragma once

#include <array>
#include <string>
#include <vector>

namespace selvane::standin::pdf {

/// A TrueType font cut down to some of its glyphs, which keep their numbers, and what a PDF says of the whole face.
/// Lengths are in thousandths of an em.
struct FontFile {
    std::string bytes;
    std::string postScriptName;
    std::array<double, 4> box{};  ///< Left, bottom, right, top of all the face's glyphs.
    double italicAngle = 0;       ///< In degrees, negative where the face leans to the right.
    double ascent = 0;
    double descent = 0;
    double capHeight = 0;
};

/// Throws Error naming the file and `face` when the file cannot be read or cut.
FontFile subsetOf(const std::string& path, const std::string& face, const std::vector<unsigned>& glyphs);

}  // namespace selvane::standin::pdf
