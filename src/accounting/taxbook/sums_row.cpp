/*
 * Draws sums in grey cells, either one cell or a whole row of them. The row walks through the
 * layout's amount columns, draws those of the present sheet and lowers y once at the end, so all
 * its cells hang from the same top edge.
 */
#include "accounting/taxbook/sums_row.h"

namespace selvane::taxbook {

void printSumsCell(const Canvas& canvas, Point topLeft, SumsCellSize size, double sum) {
    printSumsCell(canvas, topLeft, size, sum, sum == 0 && canvas.host()[ukryjWartoscZero]);
}

void printSumsCell(const Canvas& canvas, Point topLeft, SumsCellSize size, double sum, bool hideZero) {
    const auto [x, y] = topLeft;
    canvas.greyBox({x, y - size.rowHeight}, {x + amountColumnWidth, y});
    // The grey ground is already drawn, so a hidden zero leaves an empty cell and not a hole in
    // the row.
    if (sum == 0 && hideZero) return;
    canvas.text({x, y - size.textHeight, 145, size.textHeight}, canvas.host().ZLOTY(sum), rightAligned);
}

void printSumsRow(Page& page, const BookLayout& layout, const Text& label, const ColumnAmounts& sums) {
    const SumsCellSize size = sumsCellSize(layout);
    const double bottom = page.y - size.rowHeight;
    // An option of the user's, read through an object of the host's: once a row rather than for each zero.
    const bool hideZeros = page.host()[ukryjWartoscZero];
    if (showsLeft(page.part)) {
        page.greyBox({450, bottom}, {1300, page.y});
        page.text(page.lineBox(460, 850, size.textHeight), label);
    }
    double edge = layout.amounts.front().x;
    for (const auto& [x, position] : layout.amounts) {
        if (showsColumn(page, x)) {
            if (edge < x) page.greyBox({edge, bottom}, {x, page.y});  // under a column of texts
            printSumsCell(page, {x, page.y}, size, sums[position], hideZeros);
        }
        // Moves on for columns of the other sheet too, so a gap is measured from the column just
        // before.
        edge = x + amountColumnWidth;
    }
    page.y = bottom;
}

}  // namespace selvane::taxbook
