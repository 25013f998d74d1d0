#pragma once

#include "invoice/composer/body/item_columns.h"
#include "invoice/composer/body/items.h"

namespace selvane::composer {

struct ColumnPlace {
    double x = 0;
    double width = 0;
};

/// The printer library's table, filled with the printed items of one list: item n is its row n.
class ItemTable {
public:
    ItemTable(Host& host, const BodyValues& values, const ItemList& list);

    DRUKARKATABELA* operator->() const { return table_.get(); }

    ColumnPlace nameColumn() const { return placeOf(columns_.name, {}); }
    ColumnPlace quantityColumn() const { return placeOf(columns_.quantity, {800, 200}); }
    /// Of the values on the side on which the prices were entered.
    ColumnPlace valueColumn() const;

private:
    void addRow(const Item& item);
    void addAmounts(const Item& item);
    void addMoney(const AmountColumns& columns, const Amounts& amounts, Text (Formats::*format)(double));
    ColumnPlace placeOf(ColumnId column, ColumnPlace fallback) const;

    Host& host_;
    const BodyValues& values_;
    std::unique_ptr<DRUKARKATABELA> table_;
    ItemColumns columns_;
};

}  // namespace selvane::composer
