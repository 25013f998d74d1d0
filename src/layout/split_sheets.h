#pragma once

#include "layout/page.h"

// What is drawn across the two halves of a wide page. `PageFlow` draws such a page sheet by sheet.
namespace selvane {

/// The right edge of a wide page's content.
inline constexpr double wideEdge = 2950;

/// The share of a full-width rule that a sheet shows.
void DRUKILINIA(const Canvas& canvas, double splitX, SheetPart part, double y, Stroke stroke = Stroke::Thin);

/// `DRUKUJTEKSTDZIEL`: the sheet's share of a line that starts at x and hangs from the page's y. It leaves y alone.
void printAcrossSplit(const Page& page, double splitX, double x, double height, const Text& text);

}  // namespace selvane
