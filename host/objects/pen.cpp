#include "host/objects/pen.h"

#include <algorithm>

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

void Pen::lines(const Rect& cell, double height, const Lines& lines, TextStyle style) const {
    TextBox box{cell.left + inset, cell.top, std::max(cell.width() - 2 * inset, 1.0), height};
    for (const Text& line : lines) {
        box.y -= height;
        text(box, line, style);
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
