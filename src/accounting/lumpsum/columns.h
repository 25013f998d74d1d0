#pragma once

#include "layout/sums.h"
#include "platform/host.h"

// The columns of the lump-sum record. Across the page they are laid out in portrait units and drawn on a landscape
// field, stretched by `across`; heights are not stretched.
namespace selvane::lumpsum {

inline constexpr double across = 2960.0 / 2110.0;

/// A portrait x or width on the landscape field.
constexpr double wide(double portrait) {
    return portrait * across;
}

/// The amount columns share the room from here to `amountsEnd`.
inline constexpr double amountsStart = 600;
inline constexpr double amountsEnd = 1900;
inline constexpr double tableEnd = 2100;
/// The record has room for this many amount columns at most.
inline constexpr std::size_t mostAmountColumns = 16;

enum class ColumnKind { Rate, Total };

struct AmountColumn {
    ColumnKind kind = ColumnKind::Rate;
    /// A rate's number in the rate list, from 1; a total's count of the rate columns before it that it adds.
    int number = 0;
};

/// The shown columns of the host's plan, from left to right; amount column k is `amounts[k - 1]`.
class RecordColumns {
public:
    /// Leaves out the hidden columns, and any past the sixteenth.
    static RecordColumns read(Host& host);

    const std::vector<AmountColumn>& amounts() const { return amounts_; }
    std::size_t count() const { return amounts_.size(); }
    /// The width of one amount column in portrait units; 0 without any.
    double width() const { return width_; }
    /// The portrait x of amount column k's left edge, counting from 0.
    double left(std::size_t k) const { return amountsStart + width_ * static_cast<double>(k); }
    /// The printed number of amount column k, counting from 0; the remarks are numbered after the last.
    int printedNumber(std::size_t k) const { return 5 + static_cast<int>(k); }
    int remarksNumber() const { return 5 + static_cast<int>(count()); }
    /// The numbers of the rate columns that the total at k adds up, as the head lists them: "5+6+7".
    std::vector<int> addedColumns(std::size_t k) const;

    /// An entry's amount in the columns of its rate and of the totals that add that rate up.
    /// `code` is the entry's `KSIEGA`; a code that no shown rate has gives no amount at all.
    ColumnAmounts entryAmounts(Host& host, int code, double amount) const;

private:
    std::vector<AmountColumn> amounts_;
    double width_ = 0;
};

/// A rate in per cent with one decimal: "8.5%". Empty for a number that the rates do not have.
Text rateText(const std::vector<double>& rates, int number);

/// Whether the host's plan has any column at all, shown or not.
bool hasPlan(Host& host);

}  // namespace selvane::lumpsum
