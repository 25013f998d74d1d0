#pragma once

#include "layout/ruled_list.h"
#include "layout/table.h"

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

/// The cells of a list's row, from its record and its number from 1. In a pass that only counts the pages
/// (`counting`) a cell that cannot lengthen the row may be left empty, and what it adds to the sums left out: so an
/// amount, which the table prints on one line, need not be worked out for a row that is not drawn.
using TableCells = std::function<std::vector<TableCell>(const Record&, int number, bool counting)>;

/// The same for the records of an area, the table holding only the row at hand, so that a list of any length takes
/// the memory of one row. The table's columns are laid out before the first row, and its rows are dropped.
void printTable(Page& page, const PageFrame& frame, Table& table, const Area& area, const TableCells& cells,
                const PagedTable& layout);

/// One row of a table, drawn as it stands, and added to the table's sums as it is placed.
Row tableRow(DRUKARKATABELA& table, int row, double textHeight);

}  // namespace selvane
