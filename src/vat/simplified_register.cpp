/*
 * Prints the simplified VAT register: a numbered list of entries with their amounts and the
 * running sum since the start of the year. The rows are read from the window's area into a table
 * on the first pass and kept for later ones. Each page head consists of the host's heading and the
 * criteria of the period, and the signature follows the last row.
 */
#include "layout/cell.h"
#include "layout/paged_table.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "layout/table.h"
#include "vat/criteria.h"
#include "vat/vat.h"

namespace selvane {
namespace {

Table tableOf(Host& host, const ListWindow& window) {
    Table table(host, {
                          {.title = "L.p.", .width = 60, .align = rowNumberAlign(host)},
                          {.title = "Data zdarzenia gosp.", .width = 160, .align = Align::Centre},
                          {.title = "Kontrahent", .width = 600},
                          {.title = "Numer dokumentu", .width = 180},
                          {.title = "Data dokumentu", .width = 180, .align = Align::Centre},
                          {.title = "Kwota", .width = 180, .align = Align::Right},
                          {.title = "Narastająco od początku roku", .width = 180, .align = Align::Right},
                      });
    const auto amount = [&](double value) { return TableCell(host.ZLOTY(value), value); };

    // Goes through the area that the window names; the caller's `AreaGuard` stands around this.
    const ListedArea entries(window.area(host));
    int number = 0;
    for (const Record& entry : entries.fromTop()) {
        // The cells follow the order of the columns above. The running sum is taken from the entry
        // and not added up here, so it does not depend on which entries are listed.
        table.addRow({STRTRIM(++number), DTOC(entry[DATA_ZDAR]), host.KONTRAHENT.nazwa(entry[NAZWA_SKR]),
                      entry[NUMER_DOK].trimmed(), DTOC(entry[DATA]).trimmed(), amount(entry[BRUTTO]),
                      amount(entry[NARAST])});
    }
    return table;
}

/// The month and the quarter fill one line between them.
void printPeriod(Page& page, const std::vector<Text>& period) {
    if (period.empty()) return;
    page.text(page.lineBox(0, 600, 50), "Kryterium:");
    double x = 250;
    for (const Text& criterion : period) {
        // Two criteria start at 250 and 1050, each in a box of 800.
        page.text(page.lineBox(x, 800, 50), criterion);
        x += 800;
    }
    page.y -= period.size() > 1 ? 110 : 60;
}

}  // namespace

void DRUKUJEWIDENCJEUPROSZCZONA(Host& host, const ListWindow& window) {
    // Has to span the whole run, because the entries are read inside it, during the first pass.
    const AreaGuard callersArea(host);
    const Text title = "Ewidencja uproszczona dla celów podatku VAT " + STRTRIM(host[RokKsiegowy]);
    const std::vector<Text> period = vat::VatCriteria(host, window).period();

    // Filled once, so that the printer gets the rows that the preview showed.
    std::optional<Table> table;
    printThroughWydruk(host, title, [&](Page& page, WYDRUK& printout) {
        if (!table) table = tableOf(host, window);
        const auto head = [&](Page& top) {
            // The heading returns the y below it, which must be set before the period is printed.
            // From there to the table it is 100 without criteria, 160 with one and 210 with two.
            top.y = printout.Naglowek(title, 80, Align::Left);
            printPeriod(top, period);
            top.y -= 100;
        };
        printTable(page, {head}, **table, {.threshold = 160, .rowTextHeight = 40, .gap = 10});
        // Just under the last row, not a line lower as the other lists.
        PODPISZDRUKMAGAZYNU(page, page.y - 10);
    });
}

}  // namespace selvane
