/*
 * Keeps amounts by column in a vector that grows on demand, so rows need not agree on their number
 * of columns.
 */
#include "layout/sums.h"

#include <algorithm>

#include "platform/numbers.h"

namespace selvane {

void ColumnAmounts::add(std::size_t column, double amount) {
    // New columns start at zero: adding to column 3 of an empty set makes four.
    if (column >= amounts_.size()) amounts_.resize(column + 1);
    amounts_[column] += amount;
}

bool ColumnAmounts::anyNonZero() const {
    // False when there are no columns at all.
    return !std::ranges::all_of(amounts_, isZero);
}

bool ColumnAmounts::anyPositive() const {
    return std::ranges::any_of(amounts_, isPositive);
}

ColumnAmounts& ColumnAmounts::operator+=(const ColumnAmounts& more) {
    for (std::size_t column = 0; column < more.amounts_.size(); ++column) add(column, more[column]);
    return *this;
}

}  // namespace selvane
