#pragma once

#include "accounting/summaries/summaries.h"
#include "layout/page_flow.h"

namespace selvane::summaries {

/// The host's number of a column of the book. It is the same in every kind of book, whatever number is printed.
enum class BookColumn {
    Sales = 7,
    OtherRevenue,
    TotalRevenue,
    Purchases,
    PurchaseCosts,
    Advertising,
    Wages,
    OtherExpenses,
    TotalExpenses,
    Other,
    Research,
};

/// Those that a kind of book has, from left to right.
std::vector<BookColumn> columnsOf(taxbook::BookKind kind);

/// One sum for each of the book's columns; nothing where the host's row ends early.
using ColumnSums = std::vector<std::optional<double>>;

/// What the host has worked out for the book up to a month. Lists of months run from January to that month.
struct BookFigures {
    taxbook::BookKind kind = taxbook::BookKind::Plain;
    std::vector<BookColumn> columns;
    std::vector<double> ofMonth;  ///< One for each column.
    std::vector<ColumnSums> monthlySums;
    std::vector<ColumnSums> cumulativeSums;
    std::vector<MonthIncome> monthlyIncome;
    std::vector<MonthIncome> cumulativeIncome;
    std::vector<CalculationRow> annualIncome;
    std::vector<CalculationRow> advertising;  ///< Only in the book that has this column.

    static BookFigures read(const Input& sums, Month month, taxbook::BookKind kind);
};

/// The section of the annual income, which stays whole on its page.
Section annualIncome(const std::vector<CalculationRow>& rows);

}  // namespace selvane::summaries
