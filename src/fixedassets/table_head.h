#pragma once

#include "layout/grid.h"

// What the heads of the fixed-asset tables have in common. Each function lowers y.
namespace selvane::fixedassets {

/// Where the header, the title and the criteria of a wide page are divided between the sheets.
inline constexpr double textSplitX = 1450;

void printWideTitle(Page& page, const Text& title);
/// Blank lines are left out; without lines there is no caption and no gap either.
void printWideCriteria(Page& page, const Text& caption, const std::vector<Text>& lines);

/// The thin grey row under the captions, which says "zł,gr" in the summed columns.
struct UnitRow {
    std::vector<double> alsoAt;   ///< The left edges of further columns that say so.
    std::optional<double> width;  ///< Of the unit's box; by default the column's.
};

void printUnitRow(Page& page, const Grid& grid, const UnitRow& units = {});

}  // namespace selvane::fixedassets
