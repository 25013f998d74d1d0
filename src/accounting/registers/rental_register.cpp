/*
 * Prints the rental register of one month, with revenue and cost as two summed columns of the same
 * table. `printList` drives the pages: it takes rows from `entryRow`, heads from `printHead` and
 * the sums under a page from `printSums`. The signature is placed before each page break and once
 * more after the list, so the last page has it too.
 */
#include "accounting/registers/registers.h"
#include "accounting/registers/rental_head.h"
#include "accounting/taxbook/page_header.h"
#include "accounting/taxbook/period.h"
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::registers {
namespace {

constexpr double lineHeight = 40;
/// A row starts only above this, unless it is the first of its page.
constexpr double threshold = 125;
/// How far the sums under a full page of one-line rows reach below the field: they always have.
constexpr double oneLineOverhang = 50;

// The values are those stored in `NAJEM_TYP`, so they cannot be renumbered freely. The enum is
// unscoped so that `amountOf` can compare it with the stored int.
enum EntryKind { Revenue = 1, Cost = 2 };

const Grid grid{
    .captions = {.height = 80, .textHeight = 40, .depths = {{60}, {40, 80}}},
    .textHeight = lineHeight,
    .inset = {5, 5},
    .columns = {
        {.from = 0, .to = 75, .caption = {"L.p."}},
        {.from = 75, .to = 150, .caption = {"Dzień", "wpisu"}, .align = Align::Centre, .inset = Inset{}},
        {.from = 150, .to = 350, .caption = {"Data", "dokumentu"}, .align = Align::Centre, .inset = Inset{}},
        {.from = 350, .to = 600, .caption = {"Numer", "dokumentu"}},
        {.from = 600, .to = 1100, .caption = {"Kontrahent"}, .fit = Fit::Wrapped},
        {.from = 1100, .to = 1400, .caption = {"Opis"}, .fit = Fit::Wrapped},
        {.from = 1400, .to = 1600, .caption = {"Przychód"}, .align = Align::Right, .summed = true},
        {.from = 1600, .to = 1800, .caption = {"Koszt"}, .align = Align::Right, .summed = true},
        {.from = 1800, .to = 2100, .caption = {"Uwagi"}, .fit = Fit::Wrapped},
    }};

// The label ends at 1400, where the first summed column begins; the two edges have to move
// together.
const SumRow sumRow{.labelFrom = 900, .labelTo = 1400, .height = 45};

Text title(Host& host, const ListWindow& window) {
    // The month comes from the window, whereas the year is the host's book year.
    const taxbook::Month month = window["nMiesiac"].as<taxbook::Month>();
    return "Ewidencja najmu, podnajmu, dzierżawy - " + month.name(host) + " " + STRTRIM(host[RokKsiegowy]);
}

/// The amount goes to the column of its kind; an entry of any other kind has none.
Cell amountOf(Host& host, int kind, EntryKind column) {
    return kind == column ? money(host, host.FUNKCJEKSIEGOWE.WartoscKsiegowa()) : Cell();
}

Row entryRow(const Canvas& canvas, const Record& entry, int number) {
    Host& host = canvas.host();
    const int kind = entry[NAJEM_TYP];
    return grid.row(canvas,
                    {rowNumber(host, number), STRTRIM(entry[DZIEN]), DTOC(entry[DATA]), entry[NUMER_DOK].trimmed(),
                     host.KONTRAHENT.nazwa(entry[NAZWA_SKR]), entry[OPIS].trimmed(), amountOf(host, kind, Revenue),
                     amountOf(host, kind, Cost), host.FUNKCJEKSIEGOWE.UWAGI().trimmed()});
}

/// The page's sums when more follows or the page is not the first; what is carried only when it is positive.
void printSums(Page& page, const ListState& list) {
    // A register that fits on its first page shows only "Razem". If page 1 sums to 300 and page 2,
    // the last, to 200, page 2 shows 200, 300 carried and 500 in all.
    if (list.more || page.number > 1) grid.printSumRow(page, sumRow, "Suma strony", list.sums.page);
    if (list.sums.carried.anyPositive()) {
        grid.printSumRow(page, sumRow, "Przeniesienie z poprzedniej strony", list.sums.carried);
    }
    grid.printSumRow(page, sumRow, "Razem", list.sums.total());
}

void printHead(Page& page, const Text& title, int rentalRegister) {
    printRentalHeader(page);
    printTitle(page, title, {.height = 70, .drop = 90});
    // The register's line lowers the table by another 70.
    if (rentalRegister != 0) {
        printTitle(page, taxbook::registerLine(page.host(), rentalRegister), {.height = 50, .drop = 70});
    }
    grid.printCaptions(page);
}

}  // namespace

void DRUKUJEWIDENCJENAJMU(Host& host, const ListWindow& window) {
    const Text name = title(host, window);
    // A window that gives no number yields 0, which `printHead` takes as no register to name.
    const int rentalRegister = window["numerEwidencji"].orElse(0);
    const auto head = [&](Page& top) { printHead(top, name, rentalRegister); };
    // The overhang depends on the row's height: a row of 40 is a one-line row and allows 50, while
    // a row made higher by wrapped text allows none.
    const ListLayout layout{
        .threshold = threshold,
        .ruling = grid.ruling(),
        .foot = printSums,
        .overhangOf = [](const Row& row) { return row.height > lineHeight ? 0 : oneLineOverhang; },
    };

    printRun(host, {.name = name}, [&](Page& page) {
        const ListedArea entries(window.area(host));
        // `std::cref` keeps `std::bind_front` from storing a copy of the page, so the rows are
        // built against the page being printed.
        printList(page, {.head = head, .beforeBreak = signOff},
                  rowsOf(entries, std::bind_front(entryRow, std::cref(page))), layout);
        signOff(page);
    });
}

}  // namespace selvane::registers
