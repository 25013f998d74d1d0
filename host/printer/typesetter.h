#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/fonts/fonts.h"
#include "host/printer/line_cutter.h"
#include "host/printer/page_geometry.h"

namespace selvane::standin::lumbrant {

/// A box holds the accents of capitals and the descenders, with a little to spare above and below.
inline constexpr double emPerBoxHeight = 0.8;
/// The layouts are made for a narrow font: a date takes 175 units at height 45.
inline constexpr double baseStretch = 0.9;

/// Hands out the lines of a wrapped text, each with its box.
/// Lines are broken in the face that draws them, so that a measured height is the height drawn, and a text that
/// measures as fitting one line is drawn without condensing.
class Paragraph {
public:
    struct Line {
        TextBox box;
        std::string_view text;
    };

    /// With `squeeze` below 1 the lines take as much as would fit if the glyphs were that much narrower.
    Paragraph(Fonts& fonts, TextBox box, const Text& text, const Wrapping& wrapping, double squeeze = 1);

    bool done() const { return cutter_.done(); }
    double step() const { return step_; }
    /// The box of the line that comes next.
    TextBox box() const;
    Line next();
    std::string_view rest() const { return cutter_.rest(); }
    /// Passes over a line without moving down.
    void skip();
    int countLines() const;

private:
    LineCutter cutter_;
    TextBox box_;
    double step_;
    double indent_;
    double squeeze_;
};

/// Measures in units of the field alone, so that no paper, pass or sheet can change a line break.
class Typesetter {
public:
    explicit Typesetter(Fonts& fonts) : fonts_(fonts) {}

    /// The narrowest box that takes the text as it is.
    double width(std::string_view text, double height, TextStyle style = {}) const;
    bool fits(TextBox box, std::string_view text) const;

    /// Prose without its end, if condensing alone would make it hard to read.
    std::string shortened(TextBox box, std::string_view text, TextStyle style) const;
    /// How far to condense prose to bring it into a number of lines, within what is still easy to read.
    double squeezeFor(TextBox box, const Text& text, const Wrapping& wrapping, int lines) const;

    /// Places a line that is not blank, condensed by `squeeze` and further if its box is too narrow.
    TextItem set(const PageGeometry& geometry, TextBox box, std::string_view text, TextStyle style,
                 double squeeze = 1) const;

private:
    Fonts& fonts_;
};

}  // namespace selvane::standin::lumbrant
