#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/page/sheet.h"

namespace selvane::standin {

/// One face of a family. The tables are indexed by the bytes of code page 852, and lengths are in ems.
/// Control characters have the glyph and the advance of a blank.
struct FontFace {
    /// Where a glyph's outline reaches from its origin on the baseline, upwards; all zero for one that draws nothing.
    struct Box {
        double left = 0;
        double bottom = 0;
        double right = 0;
        double top = 0;
        bool empty() const { return right <= left || top <= bottom; }
    };

    std::string path;
    std::string name;  ///< The family and the style, as "Liberation Sans Bold", for what a message says of it.
    std::array<unsigned, 256> glyphs{};
    std::array<double, 256> advances{};
    std::array<Box, 256> boxes{};
    /// How far the outlines of all of them reach: to the left of their origins, to the right beyond their advances,
    /// below and above the baseline.
    Box reach;

    unsigned glyph(char byte) const { return glyphs[static_cast<unsigned char>(byte)]; }
    double advance(char byte) const { return advances[static_cast<unsigned char>(byte)]; }
    const Box& box(char byte) const { return boxes[static_cast<unsigned char>(byte)]; }
    /// The sum of the advances: nothing is kerned, so that what is measured is what is drawn.
    double width(std::string_view codePage852) const;
};

/// How the file of a face is found. Either way it is the same file: the quick way is not taken where a folder of fonts
/// other than the system's holds anything.
enum class FontLookup {
    DebianFirst,     ///< At the path of Debian's package, and through Fontconfig when it is not there, or when
                     ///< another folder of fonts could hold a copy that Fontconfig would take first.
    FontconfigOnly,  ///< Of the installed copies, the one whose path sorts first.
};

/// The font of all printouts. Layout and output read the same tables, and so always agree.
class Fonts {
public:
    explicit Fonts(std::string family = "Liberation Sans", FontLookup lookup = FontLookup::DebianFirst)
        : family_(std::move(family)), lookup_(lookup) {}

    /// Loads the face when it is first asked for. Throws Error when it is not installed: a substitute would
    /// wrap every text differently.
    const FontFace& face(Face face);

private:
    std::string family_;
    FontLookup lookup_;
    std::array<std::optional<FontFace>, 4> faces_;
    std::optional<bool> onlySystemFolder_;  ///< No other folder of fonts holds anything: looked at once
};

}  // namespace selvane::standin
