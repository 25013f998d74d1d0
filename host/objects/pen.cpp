#include "host/objects/pen.h"

#include <algorithm>
#include <optional>

namespace selvane::standin {

Pen::Pen(Host& host) : drawing_(host.drawing), surface_(host[PrzestrzenDruku]) {
    if (!surface_) throw Error("PrzestrzenDruku: no print run has begun");
}

double Pen::textWidth(double height, const Text& text) const {
    return drawing_.DRUKUJTEKSTWIELKOSC(*surface_, height, text);
}

void Pen::text(TextBox box, const Text& text, TextStyle style) const {
    if (!text.empty()) drawing_.DRUKUJTEKST(*surface_, box, text, style);
}

namespace {

TextBox textRoom(const Rect& cell, double height) {
    return {cell.left + Pen::inset, cell.top, std::max(cell.width() - 2 * Pen::inset, 1.0), height};
}

}  // namespace

double Pen::padding(double height) const {
    return 2 * textWidth(height, "0") - textWidth(height, "00");
}

double Pen::squeezeToFit(const Rect& cell, double height, const Lines& lines) const {
    // A line no wider than the room fits however much padding its measure holds: that is measured only for one
    // that does not.
    const double width = textRoom(cell, height).width;
    std::optional<double> padding;
    double squeeze = 1;
    for (const Text& line : lines) {
        const double measure = textWidth(height, line.trimmed());
        if (measure <= width) continue;
        if (!padding) padding = this->padding(height);
        const double room = width - *padding;
        const double glyphs = measure - *padding;
        if (glyphs > room) squeeze = std::min(squeeze, std::max(room, 0.0) / glyphs);
    }
    return squeeze;
}

/// The printer condenses a text only as far as its box needs, so a line to be condensed further gets a box that
/// much narrower than the line's measure, less the padding that the measure keeps at both ends.
TextBox Pen::condensed(TextBox box, const Text& line, TextStyle style, double squeeze) const {
    const double padding = this->padding(box.height);
    const double width = padding + (textWidth(box.height, line.trimmed()) - padding) * squeeze;
    if (width >= box.width) return box;
    const double spare = box.width - width;
    if (style.align == Align::Right) box.x += spare;
    if (style.align == Align::Centre) box.x += spare / 2;
    box.width = width;
    return box;
}

void Pen::lines(const Rect& cell, double height, const Lines& lines, TextStyle style, double squeeze) const {
    TextBox box = textRoom(cell, height);
    for (const Text& line : lines) {
        box.y -= height;
        text(squeeze < 1 ? condensed(box, line, style, squeeze) : box, line, style);
    }
}

void Pen::linesInMiddle(Rect cell, double height, const Lines& lines, TextStyle style) const {
    cell.top -= (cell.height() - height * static_cast<double>(lines.size())) / 2;
    this->lines(cell, height, lines, style);
}

void Pen::frame(const Rect& box) const {
    drawing_.DRUKUJPROSTR(*surface_, {box.left, box.bottom}, {box.right, box.top});
}

void Pen::tintedFrame(const Rect& box) const {
    drawing_.DRUKUJPROSTG(*surface_, {box.left, box.bottom}, {box.right, box.top});
}

void Pen::fill(const Rect& box, Colour colour) const {
    drawing_.DRUKUJPROSTW(*surface_, {box.left, box.bottom}, {box.right, box.top}, colour);
}

void Pen::line(Point from, Point to) const {
    drawing_.DRUKUJLINIA(*surface_, from, to);
}

void Pen::rule(double y, double fromX, double toX, Stroke stroke) const {
    drawing_.DRUKARKALINIAPOZIOMA(*surface_, y, fromX, toX, stroke);
}

void Pen::columnRule(double x, double top, double bottom) const {
    drawing_.DRUKARKALINIAPIONOWA(*surface_, x, bottom, top);
}

}  // namespace selvane::standin
