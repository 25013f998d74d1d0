#pragma once

#include <functional>

#include "common/line_versions.h"
#include "invoice/composer/body/values.h"

// The lines of a document, chosen and priced. Nothing here draws.
namespace selvane::composer {

struct Item {
    Text index;
    Text name;  ///< With the index in front, if the user wants it there.
    Text code;
    Text secondCode;
    Text unit;
    Text description;
    Text rate;  ///< As printed.
    LineValues values;
    PricedLine priced;
    bool addedByCorrection = false;  ///< It stands in the table of what was, and so has no amounts.
};

/// One table of items: a correction has two.
struct ItemList {
    LineVersion version = LineVersion::Plain;
    /// An entry for every line, empty for one that is not printed.
    std::vector<std::optional<Item>> lines;
    bool readable = true;  ///< Without it the table has not even a head.
};

struct LineSource {
    /// Visits each line while its area is selected. False when the lines cannot be read.
    std::function<bool(const std::function<void(const Record&)>& visit)> forEach;
    bool changedOnly = false;  ///< Of a correction.
};

/// A correction whose lines cannot be read has only its first list, and so ends without a summary.
std::vector<ItemList> readItems(const BodyValues& values, const LineSource& source);

/// What an item adds to the sums. Without the VAT layout its whole price counts as net.
Amounts summedAmounts(const Item& item, const Taxation& taxation);

/// `DrukarkaDrukujPKWIUczyEAN`.
enum class GoodsCode { PKWiU = 1, Ean, PKOB, PKWiUAndEan, Symbol, CN };

inline GoodsCode chosenGoodsCode(const Host& host) {
    return static_cast<GoodsCode>(host[DrukarkaDrukujPKWIUczyEAN]);
}

}  // namespace selvane::composer
