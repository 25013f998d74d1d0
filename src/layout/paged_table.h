#pragma once

#include "layout/ruled_list.h"

namespace selvane {

/// How a filled `DRUKARKATABELA` is laid over pages by the printout that owns the run.
struct PagedTable {
    double threshold = 0;
    double headTextHeight = 45;
    double rowTextHeight = 45;
    std::optional<double> sumsTextHeight;  ///< With it, every page ends with the table's sums.
    double gap = 0;                        ///< Between the head and the rows, and between the rows and the sums.
    WhenEmpty whenEmpty = WhenEmpty::Nothing;
};

/// Prints a prepared table from the top of the present page, its head under the frame's on every page.
/// The table's sums start from zero.
void printTable(Page& page, const PageFrame& frame, DRUKARKATABELA& table, const PagedTable& layout);

/// Draws one row of a table, and adds it to the table's sums.
Row tableRow(DRUKARKATABELA& table, int row, double textHeight);

}  // namespace selvane
