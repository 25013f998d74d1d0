/*
 * Prints the offsets of a list window as one print run with a four-column table. Each record of
 * the area passes through offsetRow, while the head callback puts the title and the captions on a
 * page. The title with its book year is made once, before the run, and the callbacks only borrow
 * it.
 */
#include "layout/print_run.h"
#include "settlements/frame.h"
#include "settlements/settlements.h"

namespace selvane {
namespace {

using namespace settlements;

const Grid grid{.captions = {.height = 40, .textHeight = 41, .depths = {{40}}},
                .columns = {
                    {.from = 0, .to = 400, .caption = {"Numer dokumentu"}},
                    {.from = 400, .to = 1400, .caption = {"Kontrahent"}},
                    {.from = 1400, .to = 1800, .caption = {"Wartość kompensaty"}, .align = Align::Right},
                    {.from = 1800, .to = 2100, .caption = {"Data dokumentu"}, .align = Align::Centre},
                }};

Row offsetRow(const Page& page, const Record& offset) {
    Host& host = page.host();
    // The cells follow the order of the grid's columns. The 1000 given for the contractor matches
    // its column, 1400 - 400, so a change to the column belongs here as well.
    return grid.row(
        page, {offsetNumber(host, offset[NUMER]), nameAndAddress(page, offset[NAZWA_SKR], grid.textHeight, 1000, 1000),
               host.ZLOTY(offset[WARTOSC]), host.DTOCDRUK(offset[DATA_DOK])});
}

}  // namespace

void DRUKUJROZLICZENIEZESTAWIENIEKOMPENSAT(Host& host, const ListWindow& window) {
    const Text title = withBookYear(host, "Zestawienie kompensat");
    const auto head = [&](Page& top) {
        printListHead(top, title);
        printCaptions(top, grid);
    };
    printRun(host, {.name = title}, [&](Page& page) {
        const ListedArea offsets(window.area(host));
        printPages(page, head,
                   rowsOf(offsets, [&](const Record& offset, int /*number*/) { return offsetRow(page, offset); }),
                   {.threshold = 135, .ruling = grid.ruling()});
    });
}

}  // namespace selvane
