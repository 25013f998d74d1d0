/*
 * Prints the sales representatives, each as a numbered row with a band of remarks below it. The
 * remarks are the row's tail, a section that may run on to another page. Row, band and ruling hand
 * the column rules over to one another: the band ends the row's rules and draws its own side
 * edges, and the ruling after it starts them afresh.
 */
#include "layout/continued_text.h"
#include "warehouse/lists/listing.h"
#include "warehouse/lists/lists.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Przedstawiciele handlowi";
// The list and the remarks stop at the same height above the foot of the page.
constexpr double threshold = 160;

const Grid grid{.captions = {.height = 50, .textHeight = 50},
                .textHeight = 50,
                .inset = {5, 5},
                .columns = {
                    {.from = 0, .to = 100, .caption = {"L.p."}},
                    {.from = 100, .to = 200, .caption = {"Kod"}},
                    {.from = 200, .to = 700, .caption = {"Imię"}},
                    {.from = 700, .to = 1300, .caption = {"Nazwisko"}},
                    {.from = 1300, .to = 1700, .caption = {"Telefon"}},
                    {.from = 1700, .to = 2100, .caption = {"Rejon"}},
                }};

/// A band across the table. The row's number has no rule under it, so its box takes the band in.
Section remarksBand(const Text& remarks) {
    // The text is kept in a mutable closure, so a later call can go on from where the last one
    // stopped.
    return [text = ContinuedText(remarks, {.x = 105, .width = 1990, .height = 50})](Page& page) mutable {
        // Under its row the band's upper rule starts at 100, leaving the number's column open; on
        // a fresh page there is no row above, and the rule starts at 0.
        const bool underRow = !page.fresh();
        if (underRow) grid.endColumnRules(page);
        page.rule(page.y, underRow ? 100 : 0, 2100);
        page.startColumnRules(page.y);
        const Progress progress = text.printWhileAbove(page, threshold);
        // The edges at 0 and 2100 are closed here, down to the height that the text reached.
        page.endColumnRules(page.y, {0, 2100});
        return progress;
    };
}

Row representativeRow(const Canvas& canvas, const Record& person, int number) {
    Row row = grid.row(canvas, {rowNumber(canvas.host(), number), person[PRZED_HAND].trimmed(), person[IMIE].trimmed(),
                                person[NAZWISKO].trimmed(), person[TELEFON].trimmed(), person[REJON].trimmed()});
    row.tail = remarksBand(person[UWAGI]);
    return row;
}

}  // namespace

void DRUKUJMPRZEDSTAWICIELE(Host& host, const ListWindow& window) {
    printListing({.name = title}, window.area(host),
                 {.title = {titleLine(title)},
                  .tableHead = {captionsOf(grid)},
                  .row = representativeRow,
                  .layout = ListLayout{.threshold = threshold, .ruling = rulingByRow(grid)}});
}

}  // namespace selvane
