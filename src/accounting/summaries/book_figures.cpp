/*
 * Turns the host's nested array of book sums into BookFigures. The kind of book decides which
 * columns exist, and that list then decides how many sums are read for the month and which places
 * are picked from the longer rows. The month's number sets the length of the monthly lists.
 */
#include "accounting/summaries/book_figures.h"

namespace selvane::summaries {
namespace {

using taxbook::BookKind;

/// The first `count` elements of an array, each as `read` gives it.
template <class Read>
auto readFirst(const Input& array, int count, Read read) {
    std::vector<decltype(read(array))> all;
    // The host's arrays count from 1. A count of 0 reads no element and gives an empty list.
    for (int position = 1; position <= count; ++position) all.push_back(read(array[position]));
    return all;
}

MonthIncome readIncome(const Input& row) {
    return {row[1].text(), row[2].number(), row[3].number(), row[4].number()};
}

/// A row starts with its label, and keeps a place for every column from 7 on, even one that the book does not have.
ColumnSums readColumnSums(const Input& row, const std::vector<BookColumn>& columns) {
    ColumnSums sums;
    for (const BookColumn column : columns) {
        // The label has place 1, so Sales (7) is read from place 2 and Research (17) from place
        // 12.
        sums.push_back(row[static_cast<int>(column) - 5].as<std::optional<double>>());
    }
    return sums;
}

}  // namespace

std::vector<BookColumn> columnsOf(BookKind kind) {
    using enum BookColumn;
    std::vector columns{Sales, OtherRevenue, TotalRevenue, Purchases, PurchaseCosts};
    if (kind == BookKind::WithAdvertising) columns.push_back(Advertising);
    columns.insert(columns.end(), {Wages, OtherExpenses, TotalExpenses, Other});
    if (kind == BookKind::WithResearch) columns.push_back(Research);
    return columns;
}

BookFigures BookFigures::read(const Input& sums, Month month, BookKind kind) {
    const bool withAdvertising = kind == BookKind::WithAdvertising;
    BookFigures figures{.kind = kind, .columns = columnsOf(kind)};
    // Reads through figures.columns, which must be filled before the first call.
    const auto readSums = [&](const Input& row) { return readColumnSums(row, figures.columns); };
    const auto readAmount = [](const Input& row) { return row[2].number(); };

    // Taken by position among the columns that the book has, unlike the rows below, which keep a
    // place for absent columns too.
    figures.ofMonth = readFirst(sums[1], static_cast<int>(figures.columns.size()), readAmount);
    figures.monthlySums = readFirst(sums[2], month.number, readSums);
    figures.cumulativeSums = readFirst(sums[3], month.number, readSums);
    figures.advertising = readFirst(sums[4], withAdvertising ? 3 : 0, CalculationRow::read);
    figures.monthlyIncome = readFirst(sums[5], month.number, readIncome);
    figures.cumulativeIncome = readFirst(sums[6], month.number, readIncome);
    figures.annualIncome = readFirst(sums[7], withAdvertising ? 15 : 11, CalculationRow::read);
    return figures;
}

}  // namespace selvane::summaries
