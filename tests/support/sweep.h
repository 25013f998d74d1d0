#pragma once

#include "support/checks.h"

namespace selvane::test {

/// One invented row of a list or an item table.
struct SweepRow {
    int number = 0;     ///< From 1.
    Text text;          ///< Begins with a marker of five characters that no other row has; may be long enough to wrap.
    double amount = 0;  ///< Different for every row, positive, and in whole grosze.
};

struct Sweep {
    /// A job in JSON whose list has no rows yet.
    std::string job = "{}";
    std::string overrides = "{}";
    /// Appends a row to the trial's tables, so that its `text` is printed once.
    std::function<void(Trial&, const SweepRow&)> addRow;
    /// The text, or a part of it, whose last occurrence stands on the line of the grand total. "" for no total.
    std::string totalLabel;
    /// The length of the long texts; keep it within the field's width. 0 sweeps short rows only.
    int longText = 100;
    /// The lowest y that a row's or the total's box may reach.
    double lowestY = 0;
    /// In place of `Trial::run`, for a printout that takes its rows as an argument; `addRow` may then be left out.
    std::function<void(Trial&, const std::vector<SweepRow>&)> run;
};

/// Prints the list with no rows, with a few, and with every count around its first and second page breaks, in short
/// rows and in rows of mixed lengths. Each time every row must appear exactly once, in order, and within the field,
/// the total must equal the rows, the pages must be sound and the host at rest. It stops at the first count that fails.
void expectEveryRowOnce(const Sweep& sweep);

}  // namespace selvane::test
