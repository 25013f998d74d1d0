/*
 * Builds the item columns that orders and offers share and works out the prices shown in them.
 * columnsOf sets their order from left to right: names, prices, quantity, unit, values, VAT. The
 * cells are closures that call priceOf for the line they are given, so price and value columns
 * rest on the same calculation. The closures hold references to the host and the terms, and both
 * must outlive the columns.
 */
#include "warehouse/documents/orders/terms.h"

namespace selvane::warehouse_documents {
namespace {

/// One side of the amounts that the table shows, with the word that its captions take.
struct Side {
    Text word;
    Prices prices;
};

// A company without VAT gets one side and no extra word in the caption. Otherwise it is both sides
// if the setting asks for them, or else the one in which the document states its prices.
std::vector<Side> shownSides(Host& host, const Terms& terms) {
    const Side net{" netto", Prices::Net};
    const Side gross{" brutto", Prices::Gross};
    if (!terms.vatPayer) return {{"", Prices::Net}};
    if (host[terms.kind.netAndGross]) return {net, gross};
    return {terms.side == Prices::Gross ? gross : net};
}

// The member pointer picks the list price, the discounted price or the value, and the side picks
// net or gross. The line is priced anew for each cell.
LineAmount amountOf(Host& host, const Terms& terms, Amounts PricedTerms::*amounts, Prices side) {
    return [&host, &terms, amounts, side](const Line& line) { return (priceOf(host, terms, line).*amounts).on(side); };
}

void addNames(std::vector<ItemColumn>& columns, Host& host) {
    // The index has one place at most: its own column if that is switched on, else before the name
    // if MagazynINDEX is set.
    const bool ownColumn = host[MagazynINDEXWOsobnejKolumnie];
    const auto name = [withIndex = !ownColumn && host[MagazynINDEX]](const Line& line) {
        return (withIndex ? line.location() + " / " : Text()) + line.name.trimmed();
    };
    columns.push_back(textColumn("Indeks", 300, &Line::location).onlyIf(ownColumn).ruledIf(true));
    columns.push_back(nameColumn("Nazwa", 900, name));
}

// Without discount columns only the discounted price is shown. With them the list price and the
// discount come first, so with net and gross together there are 2 + 1 + 2 = 5 columns.
void addPrices(std::vector<ItemColumn>& columns, Host& host, const Terms& terms) {
    const auto add = [&](Amounts PricedTerms::*price, const Text& suffix) {
        for (const auto& [word, side] : shownSides(host, terms)) {
            columns.push_back(priceColumn(host, "Cena" + word + suffix, 200, amountOf(host, terms, price, side)));
        }
    };
    if (!host[terms.kind.discountColumns]) return add(&PricedTerms::price, "");
    add(&PricedTerms::listPrice, "");
    columns.push_back(
        rateColumn("Rabat", 1, [&host](const Line& line) { return host.ZLOTY(line.discountPercent) + "%"; }));
    add(&PricedTerms::price, " z rabatem");
}

void addValues(std::vector<ItemColumn>& columns, Host& host, const Terms& terms) {
    const AmountFormat format = terms.vatPayer ? &Formats::ZLOTY : &Formats::ZLOTYCENA;
    for (const auto& [word, side] : shownSides(host, terms)) {
        columns.push_back(
            valueColumn(host, "Wartość" + word, 200, amountOf(host, terms, &PricedTerms::value, side), format));
    }
    columns.push_back(rateColumn("VAT", host[MagazynIMPP_Wydruk], [&host, &terms](const Line& line) {
        // The column is there without VAT too, but its cells are empty.
        if (!terms.vatPayer) return Text();
        return host.FUNKCJEMAGAZYNU.stawkaVAT(line.rateCode, {terms.date, terms.transactionType});
    }));
}

}  // namespace

PricedTerms priceOf(Host& host, const Terms& terms, const Line& line) {
    const double percent = terms.vatPayer ? host.FUNKCJEMAGAZYNU.stawkaVATwartosc(line.rateCode, {terms.date}) : 0;
    // Rounds before it splits, so the stated side keeps the rounded amount and the other is
    // derived from it. At 0 percent the two are equal.
    const auto split = [&](double amount, int decimals) {
        return splitVat(ZAOKRAGLIJ(amount, decimals), percent, terms.side, decimals);
    };
    // The value is built on the discounted price after rounding, so that it matches the printed
    // price: 9.99 less 10% is 8.991, at two decimals 8.99, and ten pieces come to 89.90, not
    // 89.91.
    const double price = discountedPrice(line.price, line.discountPercent, host[terms.kind.priceDecimals]);
    // Orders have the same setting in both branches; offers have a different one for a company
    // without VAT.
    const int decimals = host[terms.vatPayer ? MagazynIMPP : terms.kind.priceDecimals];
    return {split(line.price, decimals), split(price, decimals), split(lineValue(price, line.quantity), 2)};
}

std::vector<ItemColumn> columnsOf(Host& host, const Terms& terms) {
    std::vector<ItemColumn> columns;
    addNames(columns, host);
    addPrices(columns, host, terms);
    columns.push_back(quantityColumn(host, 150));
    columns.push_back(unitColumn(150));
    addValues(columns, host, terms);
    return columns;
}

}  // namespace selvane::warehouse_documents
