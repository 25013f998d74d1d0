/*
 * Composes the book's title and prints the top of its pages, which is one of two headers followed
 * by the head of the columns. Header lines are printed across the split and lower y as they go, so
 * the order of the calls is the order on the paper. The choice of header is built from the layout
 * each time it is needed.
 */
#include "accounting/taxbook/page_header.h"

#include "layout/page_head.h"
#include "layout/split_sheets.h"

namespace selvane::taxbook {
namespace {

void printHeaderLine(Page& page, const Text& text, double height, double gapAfter = 0) {
    printAcrossSplit(page, splitX, 0, height, text);
    page.y -= height + gapAfter;
}

void printSimplifiedHeader(Page& page, const BookScope& scope) {
    page.host().headers.DRUKNAGLOWEKSTRONYUPROSZCZONY(page.y, page.surface(), page.number, page.part, splitX);
    printHeaderLine(page, DRUKUJKPIRNAZWA(page.host(), scope.period, scope.bookRegister), 50);
}

void printFullHeader(Page& page, const BookScope& scope) {
    Host& host = page.host();
    printWideHeader(page, splitX);
    printHeaderLine(page, "Rodzaj działalności: " + host[RodzajDzialalnosci].trimmed(),
                    page.part == SheetPart::Whole ? 50 : 80);
    // The register is left out of this title because it gets a line of its own below; the
    // simplified header carries it inside the title.
    printHeaderLine(page, DRUKUJKPIRNAZWA(host, scope.period), 80, 20);
    if (scope.bookRegister != 0) printHeaderLine(page, registerLine(host, scope.bookRegister), 60, 20);
}

}  // namespace

Text DRUKUJKPIRNAZWA(Host& host, const Period& period, int bookRegister) {
    Text title = "Podatkowa Księga Przychodów i Rozchodów - ";
    // Period::read sets a month or a range but not both, and with neither of them the title has no
    // period after its dash.
    if (const auto& month = period.month()) title += month->name(host) + " " + STRTRIM(host[RokKsiegowy]);
    if (const auto& range = period.range()) title += DTOC(range->first) + " - " + DTOC(range->last) + " ";
    if (bookRegister != 0) title += " " + registerLine(host, bookRegister);
    return title;
}

Text registerLine(Host& host, int bookRegister) {
    return "Ewidencja: " + host.EWIDENCJE.pelenNumer(bookRegister).trimmed();
}

HeaderChoice headerChoice(const BookLayout& layout) {
    return {DrukarkaUproszczonyNaglowekKPiR, DrukarkaDokladnyNaglowekNaKazdejStronieKPiR, layout.fullHeaderQuestion};
}

void printPageHeader(Page& page, const BookLayout& layout, const BookScope& scope, int ordinal) {
    // The two numbers differ when the printout does not begin at page 1: its first page may be
    // number 5 and still have ordinal 1.
    if (headerChoice(layout).isSimplified(page.host(), page.number, ordinal)) {
        printSimplifiedHeader(page, scope);
    } else {
        printFullHeader(page, scope);
    }
    layout.head.print(page);
}

}  // namespace selvane::taxbook
