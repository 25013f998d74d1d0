#pragma once

#include "host/objects/pen.h"

namespace selvane::standin {

/// Wraps the text of a cell into all its lines at once. Cells are narrow, so unlike the printer library's own
/// wrapping it leaves a long word whole, to be condensed, and it never parts the groups of a number nor a tax number
/// from its country. A word too long even for that is broken with a hyphen.
struct CellWrapper {
    const Pen& pen;
    double height = 0;
    double width = 0;

    /// A blank text has no lines.
    Lines operator()(const Text& text) const;
    bool fits(const Text& text) const { return pen.textWidth(height, text) <= width; }
};

/// Without a letter: an amount, a date, a tax number without its country.
bool isFigure(const Text& text);

}  // namespace selvane::standin
