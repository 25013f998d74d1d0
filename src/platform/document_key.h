#pragma once

#include "platform/text.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// Identifies a warehouse or sales document, an order or an offer, and with it its lines and payments.
struct DocumentKey {
    int year = 0;
    Text symbol;  ///< Three characters, blank-padded: "FA ", "KWZ".
    int month = 0;
    int number = 0;

    friend bool operator==(const DocumentKey& a, const DocumentKey& b) {
        return a.year == b.year && sameKey(a.symbol, b.symbol) && a.month == b.month && a.number == b.number;
    }
};

}  // namespace selvane

#pragma GCC visibility pop
