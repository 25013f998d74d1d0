/*
 * Draws the grey cells of a register's closing sums and turns the finished lines of sums into a
 * section for the page flow. A cell is framed before its text is printed, and captions and amounts
 * get their boxes from one helper, so they stand at the same height. The section adds up its
 * lines' heights once and then decides page by page whether to draw.
 */
#include "vat/register/sum_cells.h"

namespace selvane::vat {

void SumCells::frame(const SumBox& cell) const {
    canvas_.greyBox({cell.x, cell.top - cell.height}, {cell.x + cell.width, cell.top});
}

TextBox SumCells::textBox(const SumBox& cell, double x, double width) const {
    return {x, cell.top - 1.25 * look_.textHeight, width, look_.textHeight};
}

void SumCells::caption(const SumBox& cell, double textX, double textWidth, const Text& text) const {
    frame(cell);
    canvas_.text(textBox(cell, textX, textWidth), text);
}

void SumCells::amount(const SumBox& cell, double sum, RateMark mark) const {
    frame(cell);
    // A sum that the look hides leaves an empty frame, without a star even if one was asked for.
    if (!look_.shows(sum)) return;
    canvas_.text(textBox(cell, cell.x, cell.width - cell.inset), canvas_.host().ZLOTY(sum), rightAligned);
    if (mark == RateMark::None) return;

    TextBox star = textBox(cell, cell.x + 1.5 * cell.inset, cell.width - 2 * cell.inset);
    star.height -= 4;
    canvas_.text(star, "*");
}

void SumCells::pair(const SumBox& first, NetAndVat sums, RateMark mark) const {
    amount(first, sums.net, mark);
    amount(first.next(), sums.vat, mark);
}

void SumCells::totals(SheetPart part, double x, double top, double height, const Totals& sums) const {
    SumBox cell{.x = x, .top = top, .height = height, .width = 120, .inset = 10};
    for (const double sum : {sums.gross, sums.net, sums.vat}) {
        if (cell.x < columnSplitX ? showsLeft(part) : showsRight(part)) amount(cell, sum);
        // The cell moves on even when its sum belongs to the other sheet, so a column keeps its x
        // on both.
        cell = cell.next();
    }
}

Section sumsBlock(std::vector<Row> lines, double threshold) {
    double height = 0;
    for (const Row& line : lines) height += line.height;

    // `next` lives in the closure, so after `NeedsPage` the following call resumes at the first
    // line not yet drawn.
    return [lines = std::move(lines), threshold, height, next = std::size_t{0}](Page& page) mutable {
        if (!page.isAbove(threshold) || !page.hasRoomFor(height)) return Progress::NeedsPage;
        for (; next < lines.size() && page.hasRoomFor(lines[next].height); ++next) {
            lines[next].draw(page);
            page.markUsed();
        }
        return next < lines.size() ? Progress::NeedsPage : Progress::Done;
    };
}

}  // namespace selvane::vat
