#pragma once

#include "layout/canvas.h"

namespace selvane {

/// One line of the title column (x 1400 to 2100) of an invoice or a goods issue note: the label wrapped at the left,
/// the value bold at the right of its last line or, when it does not fit there, below it. The label arrives
/// translated, and its first "#" starts a new line. Returns the y below.
double DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY(const Canvas& canvas, double y, const Text& label, const Text& value);

struct WidePageHeader {
    int page = 0;
    SheetPart part = SheetPart::Whole;
    double width = 0;  ///< Of one sheet's share of a split page.
    Text suffix;       ///< Follows the page number: "Strona 3/12a".
};

/// The top of a page of a wide table: page number, date and company, on each sheet of a split page or across a whole
/// one. Returns the y below.
double DRUKNAGLOWEKSTRONYDOD(const Canvas& canvas, double y, const WidePageHeader& header);

}  // namespace selvane
