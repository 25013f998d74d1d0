/*
 * Fills a printer table with the items of one list and tells where its columns lie. The
 * constructor defines the columns, then adds a row for each item present; ItemRows later draws
 * these rows by number. Cells are written without asking which layout is in use, because a column
 * that the layout lacks has an empty id.
 */
#include "invoice/composer/body/item_table.h"

namespace selvane::composer {

ItemTable::ItemTable(Host& host, const BodyValues& values, const ItemList& list)
    : host_(host),
      values_(values),
      table_(host.printerObjects.newTable()),
      columns_(defineItemColumns(host, *table_, values)) {
    for (const std::optional<Item>& item : list.lines) {
        if (item) addRow(*item);
    }
}

ColumnPlace ItemTable::valueColumn() const {
    const AmountColumns& value = columns_.value;
    const ColumnId entered = values_.taxation.side == Prices::Gross ? value.gross : value.net;
    // The fixed place stands in where the column is missing, as in a margin layout that shows no
    // amounts.
    return placeOf(values_.taxation.vatLayout ? entered : value.plain, {1400, 200});
}

void ItemTable::addRow(const Item& item) {
    table_->NastepnyWiersz();
    // The new row is already counted here, so the first item gets number 1.
    table_->Dodaj(columns_.number, STRTRIM(table_->rowCount()));
    table_->Dodaj(columns_.index, item.index);
    table_->Dodaj(columns_.name, item.name);
    table_->Dodaj(columns_.code, item.code);
    table_->Dodaj(columns_.secondCode, item.secondCode);
    if (!item.addedByCorrection || !values_.taxation.ratedLines) table_->Dodaj(columns_.unit, item.unit);
    if (item.addedByCorrection) {
        // The remark takes the place of the amounts, which were not worked out for such an item.
        table_->addSpanning(columns_.quantity,
                            host_.TXTTRANSLATE("pozycja nie znajdowała się na fakturze korygowanej"));
    } else {
        addAmounts(item);
    }
}

void ItemTable::addAmounts(const Item& item) {
    const PricedLine& priced = item.priced;
    table_->Dodaj(columns_.quantity, host_.ZLOTYILOSC(item.values.quantity), item.values.quantity);
    table_->Dodaj(columns_.discount, host_.ZLOTY(item.values.discountPercent) + "%");
    // With a list price of 100 and a discount of 10%, discount columns show 100 here and 90 in the
    // next call. Without them this column shows 90.
    addMoney(columns_.price, values_.discountColumns ? priced.listPrice : priced.price, &Formats::ZLOTYCENA);
    addMoney(columns_.discountedPrice, priced.price, &Formats::ZLOTYCENA);
    addMoney(columns_.value, priced.value, &Formats::ZLOTY);
    table_->Dodaj(columns_.vat, host_.ZLOTY(priced.value.vat), priced.value.vat);
    table_->Dodaj(columns_.rate, item.rate);
}

void ItemTable::addMoney(const AmountColumns& columns, const Amounts& amounts, Text (Formats::*format)(double)) {
    const auto add = [&](ColumnId column, double amount) {
        if (column) table_->Dodaj(column, (host_.formats.*format)(amount), amount);
    };
    // The single column of the plain layout takes the gross amount. The member pointer lets prices
    // and values share this code with different formats.
    if (!values_.taxation.vatLayout) return add(columns.plain, amounts.gross);
    add(columns.net, amounts.net);
    add(columns.gross, amounts.gross);
}

ColumnPlace ItemTable::placeOf(ColumnId column, ColumnPlace fallback) const {
    return {table_->PolozenieKolumny(column, fallback.x), table_->SzerokoscKolumny(column, fallback.width)};
}

}  // namespace selvane::composer
