#pragma once

#include <memory>
#include <vector>

#include "host/page/sheet.h"
#include "platform/host.h"

namespace selvane::standin {

using Lines = std::vector<Text>;

/// From one x to another.
struct Span {
    double left = 0;
    double right = 0;

    double at(double share) const { return left + (right - left) * share; }
};

/// The drawing calls that the printer's objects are made of, on the surface of the running pass.
class Pen {
public:
    /// Throws Error outside a pass.
    explicit Pen(Host& host);

    double textWidth(double height, const Text& text) const;
    void text(TextBox box, const Text& text, TextStyle style = {}) const;
    /// How far the widest of the lines must be condensed to stand clear of a cell's side rules; 1 when they fit.
    double squeezeToFit(const Rect& cell, double height, const Lines& lines) const;
    /// Lines from the top of a cell down, clear of its side rules, each condensed by `squeeze`.
    void lines(const Rect& cell, double height, const Lines& lines, TextStyle style = {}, double squeeze = 1) const;
    void linesInMiddle(Rect cell, double height, const Lines& lines, TextStyle style = {}) const;

    void frame(const Rect& box) const;
    void tintedFrame(const Rect& box) const;
    void fill(const Rect& box, Colour colour) const;
    void line(Point from, Point to) const;
    void rule(double y, double fromX, double toX, Stroke stroke = Stroke::Thin) const;
    void columnRule(double x, double top, double bottom) const;

    /// Between a cell's side rules and its text.
    static constexpr double inset = 5;

private:
    /// What the measure of a text adds to its glyphs, at both ends together.
    double padding(double height) const;
    /// A box that the printer condenses a line into by `squeeze`, placed in `box` as the style aligns it.
    TextBox condensed(TextBox box, const Text& line, TextStyle style, double squeeze) const;

    Drawing& drawing_;
    std::shared_ptr<Surface> surface_;
};

}  // namespace selvane::standin
