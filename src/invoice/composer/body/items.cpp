/*
 * Reads the lines of a document into lists of items ready for the table. readItems makes one list,
 * or two for a correction, and listOf turns each visited line into an item or an empty entry.
 * itemOf gathers the texts first, then the codes and prices. It has to run during the visit, since
 * the descriptions are fetched without naming a line and so depend on the one selected.
 */
#include "invoice/composer/body/items.h"

#include "common/lookups.h"

namespace selvane::composer {
namespace {

Text nameOf(const Host& host, const Record& line, const LineValues& values) {
    // The index goes in front, as in "A12 / Name", unless it has a column of its own.
    const bool withIndex = host[MagazynINDEX] && !host[MagazynINDEXWOsobnejKolumnie];
    return (withIndex ? line[INDEX].trimmed() + " / " : Text()) + values.name.trimmed();
}

void addCodes(Host& host, const Record& line, Item& item) {
    if (!host[DrukarkaDrukujPKWIUNaRachunku]) return;
    // A lambda keeps the EAN lookup to the two choices that need it. PKWiUAndEan puts the EAN in
    // the second code, Ean alone in the first.
    const auto ean = [&] { return EANTOWARU(host, line[MAGAZYN], line[INDEX]).trimmed(); };
    const GoodsCode chosen = chosenGoodsCode(host);
    item.code = chosen == GoodsCode::Ean ? ean() : SWWTOWARU(host, line[MAGAZYN], line[INDEX], line[SWW]).trimmed();
    if (chosen == GoodsCode::PKWiUAndEan) item.secondCode = ean();
}

/// What is sold without VAT costs the same net and gross.
void addPrices(Host& host, const Taxation& taxation, Item& item) {
    const LineValues& values = item.values;
    // These terms stand as they are for lines without rates: the price counts as gross and no rate
    // is set.
    LineTerms terms{.price = values.price,
                    .quantity = values.quantity,
                    .discountPercent = values.discountPercent,
                    .side = Prices::Gross,
                    .priceDecimals = host[MagazynIMPP]};
    if (taxation.ratedLines) {
        terms.ratePercent = host.FUNKCJEMAGAZYNU.stawkaVATwartosc(values.rateCode, taxation.rates);
        terms.side = taxation.side;
        item.rate = host.FUNKCJEMAGAZYNU.stawkaVATdruk(values.rateCode, taxation.rates);
    }
    item.priced = priceLine(terms);
}

std::optional<Item> itemOf(const Record& line, LineVersion version, const Taxation& taxation) {
    Host& host = line.host();
    const LineValues values = lineValues(line, version);
    // A line that the correction added has no quantity in the earlier version. It is dropped from
    // that table unless the setting wants it shown with a remark.
    if (values.quantity == 0 && !host[lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej]) return {};

    const bool before = version == LineVersion::Before;
    Item item{
        .index = line[INDEX].trimmed(),
        .name = nameOf(host, line, values),
        .unit = host.TXTTRANSLATE(line[JM].trimmed()),
        .description = before ? host.FUNKCJEMAGAZYNU.OPIS_RZ() : host.FUNKCJEMAGAZYNU.OPIS(),
        .values = values,
        .addedByCorrection = before && isVoid(values, {.compareRates = taxation.ratedLines}),
    };
    addCodes(host, line, item);
    // An item added by the correction keeps its default prices, and ItemTable prints the remark
    // instead of reading them.
    if (!item.addedByCorrection) addPrices(host, taxation, item);
    return item;
}

ItemList listOf(const LineSource& source, LineVersion version, const Taxation& taxation) {
    ItemList list{.version = version};
    list.readable = source.forEach([&](const Record& line) {
        // Rates count as a change only where the lines carry them. An unwanted line still gets an
        // empty entry, so positions in the list match those in the source.
        const bool wanted = !source.changedOnly || isChanged(line, {.compareRates = taxation.ratedLines});
        list.lines.push_back(wanted ? itemOf(line, version, taxation) : std::nullopt);
    });
    return list;
}

}  // namespace

std::vector<ItemList> readItems(const BodyValues& values, const LineSource& source) {
    if (!values.kind.correction) return {listOf(source, LineVersion::Plain, values.taxation)};
    std::vector<ItemList> lists{listOf(source, LineVersion::Before, values.taxation)};
    // The first list is kept even if it could not be read, the second only if it could.
    if (ItemList after = listOf(source, LineVersion::After, values.taxation); after.readable) {
        lists.push_back(std::move(after));
    }
    return lists;
}

Amounts summedAmounts(const Item& item, const Taxation& taxation) {
    const Amounts& extended = item.priced.extended;
    // Without the VAT layout a gross amount of 123 counts as 123 on both sides, so it does not
    // matter which side the caller sums.
    return taxation.vatLayout ? extended : Amounts{.net = extended.gross, .gross = extended.gross};
}

}  // namespace selvane::composer
