#pragma once

#include "accounting/lumpsum/columns.h"
#include "layout/page.h"

namespace selvane::lumpsum {

/// The captions, 180 high, then the row of column numbers, 60 high. Lowers y.
void printColumnHead(Page& page, const RecordColumns& columns, const std::vector<double>& rates);

/// Where the column rules stand, on the landscape field.
std::vector<double> columnEdges(const RecordColumns& columns);

}  // namespace selvane::lumpsum
