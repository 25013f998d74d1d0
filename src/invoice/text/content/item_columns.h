#pragma once

#include "invoice/text/content/invoice_content.h"
#include "invoice/text/content/sales_document.h"

namespace selvane::textmode {

/// The columns that take the sides of one amount. A table without VAT has only the gross one.
struct AmountColumns {
    ColumnId net;
    ColumnId vat;
    ColumnId gross;
};

/// Where each cell of an item goes. A column that the table lacks ignores its cell, so rows need not know the set.
struct ItemColumns {
    ColumnId number;
    ColumnId index;
    ColumnId name;
    ColumnId classification;
    ColumnId ean;
    ColumnId quantity;
    ColumnId unit;
    AmountColumns listPrice;
    ColumnId discount;
    AmountColumns price;
    AmountColumns value;
    ColumnId rateName;
    ColumnId rateKey;
    ColumnId marker;
};

/// Declares the columns of the content's table: with or without VAT, for the margin scheme or for ordinary sales.
ItemColumns declareItemColumns(TrescFaktury& content, const SalesDocument& document);

/// Says of a correction's line why it has no amounts before the correction.
inline constexpr const char* addedByCorrection = "pozycja nie znajdowała się na fakturze korygowanej";

}  // namespace selvane::textmode
