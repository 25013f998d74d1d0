#pragma once

#include <cmath>

#include "common/pricing.h"

// Amounts worked in whole numbers, against which those worked in doubles are checked.
namespace selvane::test {

using Whole = long long;

/// a / b, halves away from zero.
inline Whole divided(Whole a, Whole b) {
    return a < 0 ? -divided(-a, b) : (2 * a + b) / (2 * b);
}

/// An amount in `1 / units` of its currency.
inline Whole in(Whole units, double amount) {
    return std::llround(amount * static_cast<double>(units));
}

/// The VAT at `percent` of an amount entered on `side`, in the entered amount's units.
inline Whole vatOf(Whole entered, Whole percent, Prices side) {
    return divided(entered * percent, side == Prices::Gross ? 100 + percent : 100);
}

}  // namespace selvane::test
