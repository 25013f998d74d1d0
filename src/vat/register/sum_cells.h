#pragma once

#include "layout/row.h"
#include "vat/amounts.h"
#include "vat/register/look.h"

namespace selvane::vat {

/// A grey cell of a line of sums.
struct SumBox {
    double x = 0;
    double top = 0;
    double height = 0;
    double width = amountColumnWidth;
    double inset = 3;  ///< Of the amount from the cell's right edge.

    SumBox next() const { return {x + width, top, height, width, inset}; }
};

enum class RateMark { None, Star };

/// Prints the cells of the sums that close a register.
class SumCells {
public:
    explicit SumCells(const Canvas& canvas) : canvas_(canvas), look_(Look::of(canvas.host())) {}

    const Look& look() const { return look_; }

    /// `textX` and `textWidth` place the caption within the cell.
    void caption(const SumBox& cell, double textX, double textWidth, const Text& text) const;
    void amount(const SumBox& cell, double sum, RateMark mark = RateMark::None) const;
    /// The net in `first`, and the VAT in the cell next to it.
    void pair(const SumBox& first, NetAndVat sums, RateMark mark = RateMark::None) const;
    /// Gross, net and VAT, side by side from x; each only if the sheet shows its column.
    void totals(SheetPart part, double x, double top, double height, const Totals& sums) const;
    void frame(const SumBox& cell) const;

private:
    TextBox textBox(const SumBox& cell, double x, double width) const;

    Canvas canvas_;
    Look look_;
};

/// The lines of sums under the last entry, if y is above `threshold` and all of them fit; otherwise on a page of
/// their own. They are parted only when no page can hold them.
Section sumsBlock(std::vector<Row> lines, double threshold);

}  // namespace selvane::vat
