#pragma once

#include <array>

#include "platform/area.h"

namespace selvane::vat {

inline constexpr std::size_t rateCount = 4;

/// The codes of the rates in the order of their columns, and of the additional rate that goes with each.
inline constexpr std::array<int, rateCount> rateCodes{22, 12, 7, 3};
inline constexpr std::array<int, rateCount> additionalRateCodes{81, 82, 83, 84};

/// Captions follow the book month, whatever period is printed.
Text rateCaption(Host& host, int code);

struct NetAndVat {
    double net = 0;
    double vat = 0;

    bool any() const { return !isZero(net) || !isZero(vat); }
};

struct Totals {
    double gross = 0;
    double net = 0;
    double vat = 0;
};

/// The amounts of an entry, or the sums of several.
struct Amounts {
    Totals total;
    std::array<NetAndVat, rateCount> rates;
    std::array<NetAndVat, rateCount> additionalRates;
    double zeroRated = 0;
    double exempt = 0;
    double withoutDeduction = 0;
    double vatWithoutDeduction = 0;  ///< Contained in `withoutDeduction`.
    double notSubject = 0;

    /// Sums stay whole grosze however many entries they take.
    Amounts& operator+=(const Amounts& more);
    /// Whether any amount with a column of its own is not 0; `vatWithoutDeduction` has none.
    bool any() const;
};

/// What the company counts into an entry's net and gross.
EntryTotals countedInTotals(Host& host, const Text& currency = {});
/// Of the selected area's current entry.
Totals currentTotals(Host& host, const EntryTotals& counted);

/// The fields that every register has: no totals, no additional rates, nothing without deduction.
Amounts basicAmounts(const Record& entry);

}  // namespace selvane::vat
