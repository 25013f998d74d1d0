#include "layout/continued_text.h"
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"
#include "warehouse/lists/lists.h"

namespace selvane {
namespace {

const Text title = "Przedstawiciele handlowi";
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

void printHeading(Page& page, HeaderMode mode) {
    printCompanyHeader(page, mode);
    printTitle(page, title, {.height = 60, .drop = 70});
}

void printHead(Page& page) {
    printHeading(page, HeaderMode::Full);
    grid.printCaptions(page);
}

void thickRule(Page& page) {
    grid.rule(page, Stroke::Thick);
}

/// A band across the table. The row's number has no rule under it, so its box takes the band in.
Section remarksBand(const Text& remarks) {
    return [text = ContinuedText(remarks, {.x = 105, .width = 1990, .height = 50})](Page& page) mutable {
        const bool underRow = !page.fresh();
        if (underRow) grid.endColumnRules(page);
        page.rule(page.y, underRow ? 100 : 0, 2100);
        page.startColumnRules(page.y);
        const Progress progress = text.print(page, threshold);
        page.endColumnRules(page.y, {0, 2100});
        return progress;
    };
}

void endBand(Page& page) {
    grid.rule(page);
    page.startColumnRules(page.y);
}

Row representativeRow(const Page& page, const Record& person, int number) {
    Row row = grid.row(page, {rowNumber(page.host(), number), person[PRZED_HAND].trimmed(), person[IMIE].trimmed(),
                              person[NAZWISKO].trimmed(), person[TELEFON].trimmed(), person[REJON].trimmed()});
    row.tail = remarksBand(person[UWAGI]);
    return row;
}

}  // namespace

void DRUKUJMPRZEDSTAWICIELE(Host& host, const ListWindow& window) {
    printRun(host, {.name = title}, [&](Page& page) {
        const ListedArea people(window.area(host));
        printList(page, {.head = printHead, .beforeBreak = signOff},
                  rowsOf(people, std::bind_front(representativeRow, std::cref(page))),
                  {.threshold = threshold, .ruling = {grid.ruling().top, endBand, thickRule}});
        printSignatureBlock(page, {.extraPageHead = [](Page& top) { printHeading(top, HeaderMode::Brief); }});
    });
}

}  // namespace selvane
