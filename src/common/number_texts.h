#pragma once

#include "layout/canvas.h"

namespace selvane {

struct InWords {
    Text currency;           ///< Appended as it is; a blank one is "PLN".
    bool translate = false;  ///< "minus" and the words come in the printout's language.
};

/// An amount, rounded to the grosz, in words: "minus sto dwadzieścia trzy 45/100 PLN". A whole part of 0 has no words.
Text DRUKSLOWNIE(Host& host, double amount, const InWords& form = {});

/// The amount that `ZLOTY` shows, so that words and figure agree.
double WARTOSCDODRUKU(Host& host, double amount);

/// An amount in words, as its figure from `ZLOTY` reads.
Text inWords(Host& host, double amount, const InWords& form = {});

/// A stock quantity, to three decimals without the trailing zeros: "1 234.5", "7", "-0.25".
Text LICZBASTANU(double quantity);

/// The width of what `LICZBASTANU` drops, in field units: moved left by it, a right-aligned quantity lines up with
/// those that have all three decimals. 0 when it cannot be measured.
double ODSUNLSTANU(const Canvas& canvas, double textHeight, double quantity);

}  // namespace selvane
