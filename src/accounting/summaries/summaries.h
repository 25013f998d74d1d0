#pragma once

#include "accounting/summaries/income.h"
#include "layout/list_window.h"

// The summaries that go with the tax book and the rental records. The host works their figures out.
namespace selvane::summaries {

/// A line of a calculation: an array of a label and an amount.
struct CalculationRow {
    Text label;
    double amount = 0;

    static CalculationRow read(const Input& row) { return {row[1].text(), row[2].number()}; }
};

/// The sums of the book up to a month, which may also be given as a range of dates that ends in it.
/// The shape of `sums` depends on the kind of book kept in that month.
void DRUKUJSUMY(Host& host, const Input& period, const Input& sums);

/// Adds a right-aligned column to a table object of the host's, and notes its number in the array `columns`, at the
/// position of the book's column.
void DRUKUJSUMYDODAJKOLUMNE(const Input& table, const Input& columns, const Input& bookColumn, const Text& caption,
                            double width);

/// The host gives an inventory that has not been taken as a value of any other kind than a number.
inline std::optional<double> numberIfAny(const Input& value) {
    return value.is(Value::Kind::Number) ? std::optional(value.number()) : std::nullopt;
}

struct CompactSumsOptions {
    bool monthly = false;     ///< A month's line has its own sums, and not those from the start of the year.
    bool cumulative = false;  ///< With `monthly`, a second line has those; without it, only the title says so.
    std::optional<double> openingInventory;
};

/// The sums of the book on one landscape page, a line for each of the host's month objects.
void DRUKUJSUMYKOMPAKTOWE(Host& host, const std::vector<Input>& months, const CompactSumsOptions& options);

void DRUKUJDOCHODROCZNY(Host& host, Month month, const std::vector<CalculationRow>& rows);

/// Both arrays have twelve rows of revenue, costs and income. Register 0 is not named.
void DRUKUJSUMYNAJMU(Host& host, Month month, const Input& monthly, const Input& cumulative, int rentalRegister);

/// The book entries of one contractor.
void DRUKUJROZLICZENIEHISTORIAKLIENTA(Host& host, const ListWindow& window, const Text& shortName);

}  // namespace selvane::summaries
