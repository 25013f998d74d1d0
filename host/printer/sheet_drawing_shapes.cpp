/*
 * Turns rules, frames, filled boxes and QR codes into line, box and image items. Lines and boxes
 * end in drawLine and drawBox, which ask the printer for a document, leave out shapes without
 * extent and add the paper position to the field position. A vertical rule may also be drawn in
 * two calls, joined by a mark kept in the open document. QR codes go the other way: they are
 * squared on the paper first and then traced back to the field.
 */
#include <algorithm>

#include "host/printer/qr_code.h"
#include "host/printer/sheet_drawing.h"

namespace selvane::standin::lumbrant {
namespace {

constexpr Colour lightTint{238, 238, 238};
/// No head cell is taller, so a grey box that is must be the frame of a whole table or form.
constexpr double tallestTintedBox = 350;
// In field units, kept free below the code within the height the caller gives.
constexpr double qrCaptionHeight = 30;

bool isFlat(const Rect& rect) {
    return rect.width() == 0 || rect.height() == 0;
}

// A box 100 wide and 60 high gives a side of 60, moved 20 in from the left.
Rect centredSquare(const Rect& box) {
    const double side = std::min(box.width(), box.height());
    const Point corner{box.left + (box.width() - side) / 2, box.bottom + (box.height() - side) / 2};
    return {corner.x, corner.y, corner.x + side, corner.y + side};
}

}  // namespace

void SheetDrawing::drawLine(Surface& surface, Segment line, Stroke stroke) {
    Document* document = printer_.documentToDrawOn(surface);
    if (!document || line.from == line.to) return;
    const PageGeometry geometry = geometry_.read(host_);
    document->add(LineItem{line, {geometry.onPaper(line.from), geometry.onPaper(line.to)}, stroke});
}

void SheetDrawing::drawBox(Surface& surface, BoxItem box) {
    Document* document = printer_.documentToDrawOn(surface);
    if (!document || isFlat(box.field)) return;
    box.paper = geometry_.read(host_).onPaper(box.field);
    document->add(box);
}

void SheetDrawing::drawFrame(Surface& surface, const Rect& frame, std::optional<Colour> fill) {
    // A frame without width or height still shows as a thin line, since drawBox would drop it. Its
    // fill is then ignored.
    if (isFlat(frame)) return drawLine(surface, {{frame.left, frame.bottom}, {frame.right, frame.top}}, Stroke::Thin);
    drawBox(surface, {.field = frame, .fill = fill});
}

void SheetDrawing::DRUKUJLINIA(Surface& surface, Point from, Point to) {
    drawLine(surface, {from, to}, Stroke::Thin);
}

void SheetDrawing::DRUKUJPROST(Surface& surface, Point corner, Point opposite) {
    drawFrame(surface, Rect::between(corner, opposite), std::nullopt);
}

void SheetDrawing::DRUKUJPROSTR(Surface& surface, Point corner, Point opposite) {
    DRUKUJPROST(surface, corner, opposite);
}

void SheetDrawing::DRUKUJPROSTG(Surface& surface, Point corner, Point opposite) {
    const Rect frame = Rect::between(corner, opposite);
    // A height of 350 is still tinted, and 351 gets the outline alone.
    drawFrame(surface, frame, frame.height() <= tallestTintedBox ? std::optional(lightTint) : std::nullopt);
}

void SheetDrawing::DRUKUJPROSTW(Surface& surface, Point corner, Point opposite, Colour colour) {
    // Goes round drawFrame, so a flat box draws nothing here instead of a line.
    drawBox(surface, {.field = Rect::between(corner, opposite), .framed = false, .fill = colour});
}

void SheetDrawing::DRUKARKALINIAPOZIOMA(Surface& surface, double y, double fromX, double toX, Stroke stroke) {
    drawLine(surface, {{fromX, y}, {toX, y}}, stroke);
}

void SheetDrawing::DRUKARKALINIAPIONOWA(Surface& surface, double x, double fromY, double toY) {
    drawLine(surface, {{x, fromY}, {x, toY}}, Stroke::Thin);
}

void SheetDrawing::DRUKARKALINIAPIONOWASTART(Surface& surface, double y) {
    // Asks for the open document and not for one to draw on, so the mark is set even on a page
    // left out, and the call throws when no document is open.
    printer_.openDocument(surface).ruleMark = y;
}

void SheetDrawing::DRUKARKALINIAPIONOWAKONIEC(Surface& surface, double y, double x) {
    const std::optional<double> mark = printer_.openDocument(surface).ruleMark;
    // The mark is left in place, so several rules may start from the same one.
    if (mark) DRUKARKALINIAPIONOWA(surface, x, *mark, y);
}

void SheetDrawing::QRCODE_PRINT(Surface& surface, Point lowerLeft, Size size, const Text& payload) {
    // Asked before the code is made, so that a counting pass does not build a bitmap that would be
    // dropped.
    if (!printer_.documentToDrawOn(surface) || payload.empty()) return;
    const Rect aboveCaption{lowerLeft.x, lowerLeft.y + qrCaptionHeight, lowerLeft.x + size.width,
                            lowerLeft.y + size.height};
    // The field's units are not square; the code must be.
    const Rect square = centredSquare(geometry_.read(host_).onPaper(aboveCaption));
    addImage(surface, square, payload, std::make_shared<const Bitmap>(qrCode(payload)));
}

void SheetDrawing::addImage(Surface& surface, Rect paper, const Text& label, std::shared_ptr<const Bitmap> bitmap) {
    Document* document = printer_.documentToDrawOn(surface);
    if (document) document->add(ImageItem{label, geometry_.read(host_).inField(paper), paper, std::move(bitmap)});
}

}  // namespace selvane::standin::lumbrant
