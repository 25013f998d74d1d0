#pragma once

#include "invoice/composer/body/values.h"

namespace selvane::composer {

/// The columns of one amount. A layout has either the net and gross ones, or the plain one.
struct AmountColumns {
    ColumnId net;
    ColumnId gross;
    ColumnId plain;
};

/// Those that the layout lacks stay empty, and the table ignores their cells.
struct ItemColumns {
    ColumnId number;
    ColumnId index;
    ColumnId name;
    ColumnId code;
    ColumnId secondCode;
    ColumnId quantity;
    ColumnId unit;
    AmountColumns price;  ///< Before the discount, if that has columns.
    ColumnId discount;
    AmountColumns discountedPrice;
    AmountColumns value;
    ColumnId rate;
    ColumnId vat;
};

/// Gives a new table the columns that the document and the settings call for, and prepares it.
ItemColumns defineItemColumns(Host& host, DRUKARKATABELA& table, const BodyValues& values);

}  // namespace selvane::composer
