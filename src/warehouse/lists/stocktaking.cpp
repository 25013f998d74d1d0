/*
 * Lays out stocktaking sheets: a head, the rows, and a signature line that is kept above the foot
 * of the page. The list's final state is held after the rows, because the sums and the closing
 * text still need it. The remaining functions supply the sheets' wording, their sums and captions,
 * and the choice of records.
 */
#include "warehouse/lists/stocktaking.h"

#include "layout/signature.h"

namespace selvane::stock {

void printStocktaking(Page& page, const Area& area, const Stocktaking& sheet) {
    const auto head = [&](Page& top) {
        printCompanyHeader(top);
        printBlocks(top, sheet.head);
    };
    const ListedArea records(area);
    ListState list =
        printList(page, {head}, rowsOf(records, std::bind_front(sheet.row, std::cref(page))), sheet.layout);
    // With a limit of 400, rows ending at 380 move the signature to a new page, where the head and
    // the sums are printed again; rows ending at 450 leave it on the same page.
    if (!page.fresh() && page.y <= sheet.signatureLimit) {
        page.next();
        head(page);
        if (sheet.layout.foot) sheet.layout.foot(page, list);
    }
    page.y -= sheet.signatureDrop;
    // The 250 added here makes up for a signatureDrop of 250, so the text starts at the height
    // where the rows ended.
    if (sheet.closing) page.text({0, page.y + 250, 1025, 50}, *sheet.closing + STRTRIM(list.rowsPrinted));
    printSignatureLine(page, {0, page.y}, page.host()[cDrukarkaPodpis], "(sporządził)");
    signOff(page);
}

void ValueSums::operator()(Page& page, const ListState& list) const {
    // The grand total is printed when no rows remain; before that, the sum is one to carry over.
    if (!list.more) return grid.printSumRow(page, layout, "Razem", list.sums.total());
    grid.printSumRow(page, layout, "Do przeniesienia", carriesPageOnly ? list.sums.page : list.sums.total());
}

Ruling captionedRuling(const Grid& grid, bool ruledRows) {
    Ruling ruling = grid.ruling();
    // The old top is copied into the closure that replaces it and runs after the captions, so the
    // rules start below them.
    ruling.top = [&grid, top = ruling.top](Page& page) {
        grid.printCaptions(page);
        top(page);
    };
    if (!ruledRows) ruling.afterRow = nullptr;
    return ruling;
}

Text stocktakingWarehouse(Host& host, const ListWindow& window) {
    if (window["lWszystkieMagazyny"].isTrue()) return {};
    const Text code = window["cMagazyn"].text();
    // The host holds the name of the current warehouse, so another one is given by its code alone.
    return host[cDomyslnyMagazyn] == code ? "Magazyn " + code + " " + host[cDomyslnyMagazynNazwa] : "Magazyn " + code;
}

Text stocktakingPrices(const ListWindow& window) {
    switch (window["nKategoria"].integer()) {
        case 1: return "według cen zakupu";
        case 2: return "według ceny sprzedaży";
        default: return "według ceny zakupu";
    }
}

bool isCounted(Host& host, const Record& record) {
    // A record with a price of zero counts only if the host's setting asks for all of them.
    return record[CENA] != 0 || host[lSpisZNaturyDrukujWszystkie];
}

}  // namespace selvane::stock
