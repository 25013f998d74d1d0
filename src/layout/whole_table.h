#pragma once

#include "layout/grid.h"

namespace selvane {

/// The rows and rules of a short table that is never divided between pages, without its captions. Lowers y.
void printWholeTable(Page& page, const Grid& grid, std::vector<std::vector<Cell>> rows);
/// The same for a prepared table of the printer library, with its head.
void printWholeTable(Page& page, DRUKARKATABELA& table, double textHeight);

}  // namespace selvane
