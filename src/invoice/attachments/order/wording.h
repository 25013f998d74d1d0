#pragma once

#include "invoice/attachments/order/order.h"

// What the graphic and the text form of the order block say alike.
namespace selvane::advance {

/// "index / name" or the name alone, as the user has chosen.
Text nameCell(Host& host, const DrukFakturaZamPoz& line);

struct CodeColumn {
    Text title;
    bool barCode = false;  ///< The item's EAN, and not its classification.

    Text cell(Host& host, const DrukFakturaZamPoz& line) const;
};

/// None, one or two, as the user has chosen. `customsTitle` heads the column of customs codes.
std::vector<CodeColumn> codeColumns(Host& host, const Text& customsTitle);

/// "Cena jedn. netto", "Cena jedn. brutto po rabacie"
Text priceTitle(Prices side, const Text& suffix = {});
Text valueTitle(Prices side);

constexpr Prices opposite(Prices side) {
    return side == Prices::Gross ? Prices::Net : Prices::Gross;
}

/// The translated title of the block, and the captions and values of the dates under it.
Text orderTitle(Host& host, const Order& order);
std::vector<std::pair<Text, Text>> orderDates(Host& host, const Order& order);

}  // namespace selvane::advance
