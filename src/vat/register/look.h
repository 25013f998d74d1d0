#pragma once

#include "layout/canvas.h"

// The engine of the standard and the IOSS register: the run, the top of the header, and all of a row but its amounts.
namespace selvane::vat {

/// Where the columns are parted between the two sheets of a page.
inline constexpr double columnSplitX = 1510;
/// Of every column from the first rate on.
inline constexpr double amountColumnWidth = 110;

/// The user's choices that shape all of a register.
struct Look {
    double textHeight = 0;
    bool hideZeros = false;

    static Look of(Host& host) { return {31 + 3 * host[DrukarkaRozmiarCzcionkiVAT], host[ukryjWartoscZero]}; }
    bool shows(double amount) const { return !hideZeros || !isZero(amount); }
};

/// The left edge of a rate's pair of columns; that of `rateCount` is where the single columns begin.
constexpr double rateX(double firstRateX, std::size_t rate) {
    return firstRateX + 2 * amountColumnWidth * static_cast<double>(rate);
}

}  // namespace selvane::vat
