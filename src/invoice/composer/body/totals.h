#pragma once

#include "invoice/composer/body/items.h"

namespace selvane::composer {

/// The figures of one VAT table.
struct RateTable {
    struct Row {
        int code = 0;
        Amounts amounts;
    };

    std::vector<Row> rows;  ///< Of the rates that occur.
    Amounts total;
};

/// A document's sums by VAT rate. Without the VAT layout everything stands under the rate 0.
struct Totals {
    RateSums own;     ///< In the document's currency; of a correction, the difference that it makes.
    RateSums before;  ///< A correction's two tables in złoty, each at its own rate, to four decimals.
    RateSums after;
};

/// `percentOf` gives the percentage of a rate code.
Totals totalsOf(const std::vector<ItemList>& lists, const BodyValues& values,
                const std::function<double(int code)>& percentOf);

RateTable inOwnCurrency(const Totals& totals);

/// Of a foreign document. Its total is the converted total, which need not be the sum of the converted rows;
/// a correction's figures are the differences between its two tables.
RateTable inZloty(const Totals& totals, const BodyValues& values);

}  // namespace selvane::composer
