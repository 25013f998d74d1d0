/*
 * Prints a contractor's history of documents, with revenue and cost in two summed columns. The
 * function gathers the title and the criteria from the window, then printList walks the area,
 * drawing the head, the rows made by cells() and the sums of printFoot. The grid ties these
 * together: it sets the columns of the captions, the rows and the sum rows alike.
 */
#include "accounting/summaries/summaries.h"
#include "layout/criteria.h"
#include "layout/grid.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::summaries {
namespace {

const Grid grid{
    .captions = {.height = 60, .textHeight = 31, .depths = {{45}, {30, 60}}},
    .textHeight = 50,
    .inset = {0, 5},
    .columns = {
        {.from = 0, .to = 100, .caption = {"L.p."}, .inset = Inset{0, 30}},
        {.from = 100, .to = 750, .caption = {"Numer", "dokumentu"}, .inset = Inset{10, -10}},
        {.from = 750, .to = 1050, .caption = {"Data", "dokumentu"}, .align = Align::Centre, .inset = Inset{}},
        {.from = 1050, .to = 1450, .caption = {"Przychód"}, .align = Align::Right, .summed = true},
        {.from = 1450, .to = 1850, .caption = {"Koszt"}, .align = Align::Right, .summed = true},
    }};

// The label spans the first three columns and ends at 1050, where the first summed column begins.
const SumRow sumRow{.labelFrom = 0, .labelTo = 1050, .labelInset = {110, 40}, .height = 55};

const CriteriaLayout criteriaLayout{
    .labelX = 250, .labelWidth = 280, .valueX = 550, .valueWidth = 1550, .lineHeight = 40, .gapAfter = 40};

/// Any other value, a number or not, names no type.
Text settlementType(const Input& filter) {
    if (!filter.is(Value::Kind::Number)) return {};
    if (filter.number() == 1) return "przychód";
    if (filter.number() == 2) return "koszt";
    return {};
}

std::vector<Cell> cells(const Record& entry, int number) {
    Host& host = entry.host();
    // A zero is shown as blank, but its amount stays with the cell.
    const auto unlessZero = [&](double amount) { return isZero(amount) ? Cell(Text(), amount) : money(host, amount); };
    return {rowNumber(host, number), entry[NUMER_DOK].trimmed(), host.DTOCDRUK(entry[DATA]),
            unlessZero(entry[PRZYCHOD]), unlessZero(entry[KOSZT])};
}

// On a first page with nothing carried over, the top row is left out. A page whose sums are all
// zero still gets its own row when list.more is set; "Razem" is printed in every case.
void printFoot(Page& page, const ListState& list) {
    const RunningSums& sums = list.sums;
    if (sums.carried.anyNonZero()) grid.printSumRow(page, sumRow, "Przeniesienie z poprzedniej strony", sums.carried);
    if (sums.page.anyNonZero() || list.more) grid.printSumRow(page, sumRow, "Podsumowanie strony", sums.page);
    grid.printSumRow(page, sumRow, "Razem", sums.total());
}

// Works on a copy of the grid's ruling, changing only what is drawn after a row.
Ruling thickRuling() {
    Ruling ruling = grid.ruling();
    ruling.afterRow = [](Page& page) { grid.rule(page, Stroke::Thick); };
    return ruling;
}

}  // namespace

void DRUKUJROZLICZENIEHISTORIAKLIENTA(Host& host, const ListWindow& window, const Text& shortName) {
    const Text title = "Historia kontrahenta (na podstawie dok. księgowych) - " + host.KONTRAHENT.nazwa(shortName);
    Criteria criteria(host, window);
    // The numbers 1 to 3 pick the filters of the window; settlementType turns the first into a
    // word or into empty text.
    criteria.formatted(1, "Typ rozliczenia", settlementType);
    criteria.hostDate(2, "Data dokumentu od").hostDate(3, "Data dokumentu do");

    const auto head = [&](Page& page) {
        printListHeading(page, title, criteria.lines(), criteriaLayout);
        grid.printCaptions(page);
        page.y -= 15;
    };
    printRun(host, {.name = title, .counting = Counting::Never}, [&](Page& page) {
        const ListedArea entries(window.area(host));
        printList(
            page, {.head = head, .beforeBreak = [](Page& full) { ruleOff(full, 1900); }},
            rowsOf(entries, [&](const Record& entry, int number) { return grid.row(page, cells(entry, number)); }),
            {.threshold = 400, .ruling = thickRuling(), .foot = printFoot});
        page.y -= 15;
        signOff(page);
    });
}

}  // namespace selvane::summaries
