/*
 * Makes the columns from which the item tables are put together, each pairing a heading with a
 * function that turns a line into a cell. Columns with amounts share one helper that returns the
 * formatted text together with the number, so sums are added from numbers and not from text. The
 * modifiers return changed copies, which allows them to be chained where the columns are listed.
 */
#include "warehouse/documents/shared/item_columns.h"

namespace selvane::warehouse_documents {
namespace {

TableColumn figureHead(const Text& title, double width, std::optional<int> decimals, Align align = Align::Right) {
    return {.title = title, .width = width, .align = align, .decimals = decimals, .itemLine = 2};
}

std::function<TableCell(const Line&)> amountCell(Host& host, LineAmount amountOf, AmountFormat format) {
    return [&host, amountOf = std::move(amountOf), format](const Line& line) {
        // Calling an empty std::function would throw. The cell returned instead has no amount, and
        // ItemTable counts it as 0.
        if (!amountOf) return TableCell();
        const double amount = amountOf(line);
        return TableCell((host.formats.*format)(amount), amount);
    };
}

}  // namespace

ItemColumn ItemColumn::onlyIf(bool condition) const {
    // Conditions add up: a column hidden by one call stays hidden whatever a later call says.
    // ruledIf, by contrast, replaces the earlier setting.
    return {head, cell, shown && condition, ruledBesideNotes};
}

ItemColumn ItemColumn::ruledIf(bool condition) const {
    return {head, cell, shown, condition};
}

ItemColumn textColumn(const Text& title, double width, LineText text) {
    return {{.title = title, .width = width},
            [text = std::move(text)](const Line& line) { return TableCell(text(line).trimmed()); }};
}

ItemColumn nameColumn(const Text& title, double width, LineText name) {
    ItemColumn column = textColumn(title, width, std::move(name)).ruledIf(true);
    // ItemTable looks for this alignment to find where the notes begin, so it marks the column as
    // well as formatting it.
    column.head.align = Align::Prose;
    return column;
}

ItemColumn quantityColumn(Host& host, double width) {
    return {figureHead("Ilość", width, host[IloscIMPP_Wydruk]),
            amountCell(host, &Line::quantity, &Formats::ZLOTYILOSC)};
}

ItemColumn unitColumn(double width) {
    return {figureHead("J.m.", width, {}, Align::Centre), [](const Line& line) { return line.unit.trimmed(); }};
}

ItemColumn rateColumn(const Text& title, int decimals, LineText text) {
    return {figureHead(title, 200, decimals), std::move(text)};
}

ItemColumn priceColumn(Host& host, const Text& title, double width, LineAmount price) {
    return {figureHead(title, width, host[MagazynIMPP_Wydruk]),
            amountCell(host, std::move(price), &Formats::ZLOTYCENA)};
}

ItemColumn valueColumn(Host& host, const Text& title, double width, LineAmount value, AmountFormat format) {
    ItemColumn column{figureHead(title, width, 2), amountCell(host, std::move(value), format)};
    // This flag makes ItemTable pass the column's sum to a custom foot.
    column.head.summed = true;
    return column;
}

}  // namespace selvane::warehouse_documents
