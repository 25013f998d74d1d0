#pragma once

#include "accounting/lumpsum/columns.h"
#include "accounting/taxbook/period.h"
#include "layout/canvas.h"
#include "layout/list_window.h"

// The record of revenue taxed by lump-sum rates, and its sums.
namespace selvane::lumpsum {

/// What the host's window of the record holds besides its entries.
struct RecordWindow {
    ListWindow window;
    int registerNumber = 0;  ///< 0 for the whole record.
    int filterMonth = 0;     ///< Printed after an entry's number when entries are numbered afresh every month.
    std::optional<double> openingInventory;
    std::optional<double> closingInventory;

    static RecordWindow read(const Input& window);
};

/// The entries of the window's area for a month of the book year, or for its quarter when that is settled
/// quarterly, followed by the partners' deductions.
void DRUKUJRYCZALT(Host& host, taxbook::Month month, const RecordWindow& window);

/// A row of sums of the record, 35 high under y: a label and `count` amount columns, each `width` wide in portrait
/// units. It leaves y to the caller.
void DRUKUJRYCZALTSUMA(const Canvas& canvas, double y, const ColumnAmounts& sums, const Text& label, double width,
                       std::size_t count);

}  // namespace selvane::lumpsum
