#pragma once

#include "layout/grid.h"

// What the heads of the wide registers have in common. Each function lowers y.
namespace selvane::fixedassets {

/// Where the header, the title and the criteria are divided between the sheets.
inline constexpr double textSplitX = 1450;

void printWideTitle(Page& page, const Text& title);
/// Blank lines are left out; without lines there is no caption and no gap either.
void printWideCriteria(Page& page, const Text& caption, const std::vector<Text>& lines);
/// The thin grey row under the captions, which says "zł,gr" in the columns that start at the given x.
void printUnitRow(Page& page, const Grid& grid, const std::vector<double>& moneyColumns);

}  // namespace selvane::fixedassets
