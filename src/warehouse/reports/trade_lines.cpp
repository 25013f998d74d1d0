/*
 * Describes the common left part of a trade line twice, as columns and as the cells that fill
 * them. The two lists match by position, eight entries each, so a change to one needs the same
 * change in the other. A report's further columns can follow from x 1300.
 */
#include "warehouse/reports/trade_lines.h"

namespace selvane::stock {

std::vector<Column> tradeColumns(const Text& warehouseCaption) {
    // The date's box runs 5 past its column, as it always has.
    return {
        {.from = 0, .to = 75, .caption = {"Symbol", "dok."}, .inset = Inset{10, 0}},
        {.from = 75, .to = 350, .caption = {"Nazwa", "kontrahenta"}, .fit = Fit::Wrapped, .inset = Inset{0, 5}},
        {.from = 350, .to = 550, .caption = {"Numer faktury/", "paragonu"}, .inset = Inset{5, 5}},
        {.from = 550, .to = 775, .caption = {"Data faktury/", "paragonu"}, .inset = Inset{5, -5}},
        {.from = 775, .to = 825, .caption = {warehouseCaption}, .inset = Inset{5, 5}},
        {.from = 825, .to = 1025, .caption = {"Indeks"}, .inset = Inset{5, 0}},
        {.from = 1025, .to = 1200, .caption = {"Ilość"}, .align = Align::Right, .inset = Inset{5, 5}},
        {.from = 1200, .to = 1300, .caption = {"J.m."}, .inset = Inset{5, 5}},
    };
}

std::vector<Cell> tradeCells(const Record& line) {
    Host& host = line.host();
    // Trimmed first, so that a number of nothing but blanks counts as no invoice; the date's cell
    // is then left empty too, whatever date the record holds.
    const Text invoice = line[FAKTURA].trimmed();
    return {line[SYMBOL].trimmed(),
            host.KONTRAHENT.nazwaMozliwieKrotka(line[NAZWA_SKR]),
            invoice,
            invoice.empty() ? Text() : DTOC(line[DATA_FAKT]).trimmed(),
            line[MAGAZYN].trimmed(),
            line[INDEX].trimmed(),
            host.ZLOTYILOSC(line[ILOSC]),
            line[JM].trimmed()};
}

}  // namespace selvane::stock
