/*
 * Turns the host's plan of lump-sum columns into the list that the record is laid out by, and
 * spreads an entry's amount over it. RecordColumns::read filters and caps the plan, and only then
 * fixes the shared width. addedColumns resolves a total into its rate columns, both for the
 * formula in the head and for the sums in entryAmounts.
 */
#include "accounting/lumpsum/columns.h"

namespace selvane::lumpsum {
namespace {

/// A key is its kind followed by one character, the rate's number in a rate column.
std::optional<AmountColumn> shownColumn(const LumpSumColumn& planned) {
    const Text key = planned.key.trimmed();
    if (planned.number == 0 || key.empty()) return {};
    // STAWKAR3 splits into STAWKAR and rate 3. STAWKAR12 would leave STAWKAR1, which matches
    // neither kind, and the column would be dropped.
    const Text kind = key.left(key.size() - 1);
    if (kind == "STAWKAR") return AmountColumn{ColumnKind::Rate, static_cast<int>(VAL(key.right(1)))};
    if (kind == "SUMAR") return AmountColumn{ColumnKind::Total, planned.number};
    return {};
}

}  // namespace

Text rateText(const std::vector<double>& rates, int number) {
    const bool known = number >= 1 && number <= std::ssize(rates);
    return known ? decimalText(rates[static_cast<std::size_t>(number - 1)], 1) + "%" : Text();
}

bool hasPlan(Host& host) {
    return !host.lumpSum.POBIERZSTRUKTURERYCZALTU().empty();
}

RecordColumns RecordColumns::read(Host& host) {
    RecordColumns columns;
    for (const LumpSumColumn& planned : host.lumpSum.POBIERZSTRUKTURERYCZALTU()) {
        const std::optional<AmountColumn> column = shownColumn(planned);
        if (column && columns.amounts_.size() < mostAmountColumns) columns.amounts_.push_back(*column);
    }
    // Without columns the width stays 0 and nothing is divided by zero; four columns get 1300 / 4
    // = 325 each.
    if (!columns.amounts_.empty()) columns.width_ = (amountsEnd - amountsStart) / static_cast<double>(columns.count());
    return columns;
}

/// The nearest rate columns to the left; totals among them are passed over, so no sum is counted twice.
std::vector<int> RecordColumns::addedColumns(std::size_t k) const {
    std::vector<int> added;
    const auto wanted = static_cast<std::size_t>(amounts_.at(k).number);
    for (std::size_t left = k; left-- > 0 && added.size() < wanted;) {
        // Inserting in front keeps the numbers ascending. For rate, rate, total, rate, total, with
        // the last adding 3, the walk meets 8, 6 and 5 and gives 5, 6, 8.
        if (amounts_[left].kind == ColumnKind::Rate) added.insert(added.begin(), printedNumber(left));
    }
    return added;
}

ColumnAmounts RecordColumns::entryAmounts(Host& host, int code, double amount) const {
    std::vector<double> row(count(), 0);
    for (std::size_t k = 0; k < count(); ++k) {
        const AmountColumn& column = amounts_[k];
        if (column.kind == ColumnKind::Rate) {
            if (host.lumpSum.STAWKARYCZALTUCOMBODOBAZA(column.number) == code) row[k] = amount;
            continue;
        }
        // Taking 5 off undoes printedNumber. The columns added lie to the left, so this pass has
        // already filled them.
        for (const int added : addedColumns(k)) row[k] += row.at(static_cast<std::size_t>(added - 5));
    }
    ColumnAmounts amounts;
    for (std::size_t k = 0; k < count(); ++k) amounts.add(k, row[k]);
    return amounts;
}

}  // namespace selvane::lumpsum
