#pragma once

#include "accounting/taxbook/book_layout.h"

namespace selvane::taxbook {

struct SumsCellSize {
    double textHeight = 0;
    double rowHeight = 0;
};

/// The texts of a row of sums reach one unit below its cells.
inline SumsCellSize sumsCellSize(const BookLayout& layout) {
    return {layout.sumsTextHeight, layout.sumsTextHeight - 1};
}

/// One grey cell from its upper-left corner. Only an exact 0 counts as a zero that the user may want hidden.
void printSumsCell(const Canvas& canvas, Point topLeft, SumsCellSize size, double sum);
/// The same, with the user's wish already read, for a row of cells.
void printSumsCell(const Canvas& canvas, Point topLeft, SumsCellSize size, double sum, bool hideZero);

/// The present sheet's share of a row of sums. Lowers y.
void printSumsRow(Page& page, const BookLayout& layout, const Text& label, const ColumnAmounts& sums);

}  // namespace selvane::taxbook
