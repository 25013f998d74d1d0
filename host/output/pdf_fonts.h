#pragma once

#include <array>
#include <bitset>
#include <string>

#include "host/fonts/fonts.h"
#include "host/output/pdf_syntax.h"

namespace selvane::standin::pdf {

/// The faces that a document's texts use. Each is embedded at the end as a subset of the glyphs that were shown,
/// a CID font whose codes are the glyph numbers, with a map back to Unicode so that the text can be searched.
class FontSet {
public:
    explicit FontSet(Fonts& fonts) : fonts_(fonts) {}

    /// The number of the face's font object, reserved when the face is first used.
    int objectOf(Face face, Objects& objects);
    const FontFace& face(Face face) { return fonts_.face(face); }
    /// Marks the bytes of code page 852 whose glyphs a text shows.
    void use(Face face, std::string_view codePage852);
    /// The widths of the glyphs as the font object gives them, summed: in thousandths of a thousandth of an em.
    std::int64_t widthOf(Face face, std::string_view codePage852);

    void write(std::string& out, Objects& objects);

private:
    struct Usage {
        int object = 0;
        std::bitset<256> bytes;
    };

    Fonts& fonts_;
    std::array<Usage, 4> usage_;
};

}  // namespace selvane::standin::pdf
