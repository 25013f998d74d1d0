/*
 * Draws the part of a wide line or text that belongs on the present sheet.
 */
#include "layout/split_sheets.h"

namespace selvane {

void DRUKILINIA(const Canvas& canvas, double splitX, SheetPart part, double y, Stroke stroke) {
    // Two separate tests, so a part that shows both halves gets both pieces, meeting at `splitX`.
    if (showsLeft(part)) canvas.rule(y, 0, splitX, stroke);
    if (showsRight(part)) canvas.rule(y, splitX, wideEdge, stroke);
}

void printAcrossSplit(const Page& page, double splitX, double x, double height, const Text& text) {
    page.host().drawing.DRUKUJTEKSTDZIEL(splitX, page.part, page.surface(), page.lineBox(x, wideEdge, height), text);
}

}  // namespace selvane
