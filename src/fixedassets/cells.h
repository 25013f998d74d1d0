#pragma once

#include "layout/grid.h"

// Columns and cells that several fixed-asset tables share.
namespace selvane::fixedassets {

/// Lists that break at a fixed threshold let their last row or sums reach this far into the bottom margin.
inline constexpr double marginOverhang = 15;

/// A summed column of right-aligned amounts.
Column amountColumn(double from, double to, std::vector<Text> caption, Inset inset = {0, 5});

/// An empty text for the empty date.
Text dateIfAny(Date date);

/// The name of a depreciation method; an empty text for 0, which stands for none, and for a code that has no name.
Text methodName(Host& host, double code);

bool isTransfer(const Record& document);
/// A document's basis, for a column that fits two lines. A transfer shows the previous and the new place above it,
/// and makes its row taller.
Cell basisCell(const Record& document);

}  // namespace selvane::fixedassets
