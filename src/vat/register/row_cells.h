#pragma once

#include "vat/register/look.h"

namespace selvane::vat {

/// The amounts of the rates end just before their column's rule.
inline constexpr double rateCellWidth = amountColumnWidth - 2;

/// Prints into one entry's row, in that entry's style.
struct RowCells {
    const Canvas& canvas;
    Look look;
    SheetPart part = SheetPart::Whole;
    double top = 0;
    RowStyle rowStyle = RowStyle::Ordinary;

    /// The box of a line that starts `depth` under the top of the row.
    TextBox box(double x, double width, double depth = 0) const {
        return {x, top - depth - look.textHeight, width, look.textHeight};
    }
    TextStyle style(Align align = Align::Left) const { return {.align = align, .row = rowStyle}; }

    void text(TextBox box, const Text& text, Align align = Align::Left) const { canvas.text(box, text, style(align)); }
    void wrapped(TextBox box, const Text& text) const { canvas.wrapped(box, text, {.style = style()}); }
    void money(TextBox box, double amount) const { text(box, canvas.host().ZLOTY(amount), Align::Right); }
    /// On the first line, unless it is a zero to hide.
    void amount(double x, double width, double value) const {
        if (look.shows(value)) money(box(x, width), value);
    }
    void thickRule(double depth, double fromX, double toX) const {
        canvas.rule(top - depth, fromX, toX, Stroke::Thick);
    }
};

}  // namespace selvane::vat
