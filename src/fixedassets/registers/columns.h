#pragma once

#include "fixedassets/registers/description.h"

// Columns that several registers share, and their cells.
namespace selvane::fixedassets {

/// Several runs of columns or cells as one.
template <class T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Column rowNumberColumn();

/// The description in the registers whose left half only identifies the asset, and the cells of that half:
/// row number, the dates of acquisition and of first use, acquisition document, inventory number, description.
inline constexpr DescriptionColumn wideDescription{.from = 850, .to = 1450, .secondKeyX = 1160, .keyWidth = 290};
std::vector<Cell> identityCells(const Canvas& canvas, const Record& asset, int number);

/// The depreciation rate and, under it, a coefficient that raises it.
Cell rateCell(Host& host, const Record& asset);

/// The twelve write-offs, from x 1150 to the right edge. Each caption is the month's name, followed by `subtitle`.
std::vector<Column> monthColumns(Host& host, const std::vector<Text>& subtitle,
                                 const std::vector<double>& captionDepths);
std::vector<Cell> monthCells(Host& host, const Record& asset);

}  // namespace selvane::fixedassets
