#pragma once

#include "layout/grid.h"

// What the sales and the purchase reports show alike of a document line: the document, the contractor, the invoice,
// the warehouse, the goods and the quantity, from x 0 to 1300.
namespace selvane::stock {

std::vector<Column> tradeColumns(const Text& warehouseCaption);
/// The contractor's name wraps and sets the height of the line.
std::vector<Cell> tradeCells(const Record& line);

}  // namespace selvane::stock
