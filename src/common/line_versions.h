#pragma once

#include "platform/area.h"

// A line of a correction holds two versions of itself, and a correction is printed in one pass for each.
namespace selvane {

enum class LineVersion {
    Plain,   ///< The line of a document that is no correction.
    Before,  ///< "Było:"
    After,   ///< "Winno być:"
};

struct LineValues {
    Text name;  ///< Padded, as stored.
    double price = 0;
    double quantity = 0;
    double discountPercent = 0;
    int rateCode = 0;
};

/// One version of a record of `OBROTYT`. Both versions of a corrected line have the discount of the original one.
LineValues lineValues(const Record& line, LineVersion version);

/// What makes a line of a correction a changed one, beside its price and quantity.
struct LineChanges {
    bool compareRates = false;
};

/// A new name or discount alone is no change.
bool isChanged(const Record& line, LineChanges changes);

/// Price, quantity and, where rates count, the rate code are all 0: so reads a line before the correction that added
/// it.
bool isVoid(const LineValues& values, LineChanges changes);

}  // namespace selvane
