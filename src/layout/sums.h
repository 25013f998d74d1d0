#pragma once

#include <initializer_list>
#include <vector>

namespace selvane {

/// One amount for each summed column, counted from 0. A column that has had no amount yet is 0.
class ColumnAmounts {
public:
    ColumnAmounts() = default;
    ColumnAmounts(std::initializer_list<double> amounts) : amounts_(amounts) {}
    /// Zeros in `columns` columns, so that adding to them takes no more room.
    explicit ColumnAmounts(std::size_t columns) : amounts_(columns) {}

    double operator[](std::size_t column) const { return column < amounts_.size() ? amounts_[column] : 0; }
    void add(std::size_t column, double amount);

    /// Both judge to the grosz.
    bool anyNonZero() const;
    bool anyPositive() const;

    ColumnAmounts& operator+=(const ColumnAmounts& more);
    friend ColumnAmounts operator+(ColumnAmounts a, const ColumnAmounts& b) { return a += b; }

private:
    std::vector<double> amounts_;
};

/// The sums of a list that runs over pages.
struct RunningSums {
    ColumnAmounts page;
    ColumnAmounts carried;  ///< From the pages before this one.

    ColumnAmounts total() const { return carried + page; }
    void turnPage() { *this = {.carried = total()}; }
};

}  // namespace selvane
