#pragma once

#include "platform/text.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Amounts are the host's doubles. Nothing here depends on the locale, and no text is ever cut to its width:
// a clipped amount is a wrong amount.
namespace selvane {

/// The one rounding function: halves go away from zero, also those that a double only just misses (1.005, 2.675).
/// Never gives a negative zero.
double ZAOKRAGLIJ(double number, int decimals = 2);

/// Comparisons to the grosz, blind to the binary residue of long sums.
inline bool isZero(double amount) {
    return ZAOKRAGLIJ(amount) == 0;
}
inline bool isPositive(double amount) {
    return ZAOKRAGLIJ(amount) > 0;
}
inline bool isNegative(double amount) {
    return ZAOKRAGLIJ(amount) < 0;
}
inline bool sameAmount(double a, double b) {
    return isZero(a - b);
}

/// Unpadded, with a decimal point and as many decimals as the number needs (six at most): "7", "2.5".
Text STRTRIM(double number);
/// Unpadded, with a decimal point and exactly `decimals` decimals: "2.50".
Text decimalText(double number, int decimals);
/// Right-aligned in `width` characters.
Text STR(double number, int width = 10, int decimals = 0);
/// A whole number with leading zeros: "03".
Text STRZERO(double number, int width);
/// Thousands separated by blanks, unpadded: "-1 234,50".
Text groupedText(double number, int decimals, char decimalMark);
/// The number that a text starts with, blanks skipped; 0 when there is none.
double VAL(const Text& text);

}  // namespace selvane

#pragma GCC visibility pop
