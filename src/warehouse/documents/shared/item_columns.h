#pragma once

#include "layout/table.h"
#include "warehouse/documents/shared/lines.h"

namespace selvane::warehouse_documents {

/// A column of an item table, and what it shows of a line.
struct ItemColumn {
    TableColumn head;  ///< Its title is translated when the table is built.
    std::function<TableCell(const Line&)> cell;
    bool shown = true;
    bool ruledBesideNotes = false;  ///< Its left rule runs on beside a line's note.

    ItemColumn onlyIf(bool condition) const;
    ItemColumn ruledIf(bool condition) const;
};

using LineText = std::function<Text(const Line&)>;
using LineAmount = std::function<double(const Line&)>;
using AmountFormat = Text (Formats::*)(double);

ItemColumn textColumn(const Text& title, double width, LineText text);
/// The column that wraps; the lines' notes begin under it. Every table has one.
ItemColumn nameColumn(const Text& title, double width, LineText name);
ItemColumn quantityColumn(Host& host, double width);
ItemColumn unitColumn(double width);
/// A right-aligned text among the figures: a discount, a VAT rate.
ItemColumn rateColumn(const Text& title, int decimals, LineText text);
/// Both leave their cells empty when they are given no function.
ItemColumn priceColumn(Host& host, const Text& title, double width, LineAmount price);
ItemColumn valueColumn(Host& host, const Text& title, double width, LineAmount value,
                       AmountFormat format = &Formats::ZLOTYCENA);

}  // namespace selvane::warehouse_documents
