#pragma once

#include "accounting/taxbook/period.h"
#include "layout/sums.h"

namespace selvane::taxbook {

/// The place of each amount among an entry's amounts and in every sum. It is neither the number by which the host
/// knows the amount nor that of the printed column. The host's arrays of sums are in this order too.
enum Position : std::size_t {
    Sales,
    OtherRevenue,
    TotalRevenue,
    Purchases,
    PurchaseCosts,
    Advertising,
    Wages,
    OtherExpenses,
    TotalExpenses,
    FreeColumn,
    Research,
};

/// What the current entry of the selected area books. An amount that the kind of book has no column for is 0.
ColumnAmounts entryAmounts(Host& host, BookKind kind);

/// The sums of a register's entries from 1 January to the end of the month before `month`.
ColumnAmounts sumsBefore(Host& host, Month month, int bookRegister, BookKind kind);

}  // namespace selvane::taxbook
