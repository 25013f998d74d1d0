/*
 * Prints vehicle costs as a ruled list, with one grid row for each record of the window's area and
 * a boxed total after them. DRUKUJKOSZTYPOJAZDOW builds the two criterion texts, gives printList a
 * way to draw the page head and a way to make a row, and hands the sums that come back to
 * printTotal. The head function serves both the list and printTotal, so a total moved to a new
 * page gets the same title, criteria and captions. Coordinates grow upwards, so printing moves on
 * by lowering page.y.
 */
#include "accounting/registers/registers.h"
#include "accounting/taxbook/period.h"
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::registers {
namespace {

const Text title = "Ewidencja kosztów pojazdów";
constexpr double threshold = 150;
constexpr double rowHeight = 135;
/// The total goes to a page of its own when less is left under the list.
constexpr double totalRoom = 100;

/// The contractor's name, street, and postcode with town, each fitted into one line of the row.
Cell contractorCell(Host& host, const Text& shortName) {
    const std::vector<Text> lines{host.KONTRAHENT.nazwa(shortName), host.KONTRAHENT.ulica(shortName),
                                  host.KONTRAHENT.kodIMiejscowosc(shortName)};
    // The lines are captured by copy, as the cell is drawn after this function has returned. An
    // empty line still takes its step down, so the postcode stays on the third line.
    return drawnCell(rowHeight, [lines](const Canvas& canvas, TextBox box) {
        for (const Text& line : lines) {
            canvas.fitted(box, line);
            box.y -= box.height;
        }
    });
}

// Each column starts where the one before it ends, and costRow has to give its cells in this
// order. Only "Wartość" is summed, so it is the sole entry in the list's totals.
const Grid grid{.captions = {.height = 60, .textHeight = 31, .depths = {{46}, {31, 59}}},
                .rowHeight = rowHeight,
                .inset = {10, 10},
                .columns = {
                    {.from = 0, .to = 50, .caption = {"Lp"}, .inset = Inset{5, 5}, .textHeight = 40},
                    {.from = 50, .to = 125, .caption = {"MK"}, .align = Align::Centre, .inset = Inset{5, 10}},
                    {.from = 125, .to = 200, .caption = {"DK"}, .align = Align::Centre, .inset = Inset{5, 10}},
                    {.from = 200, .to = 400, .caption = {"Numer", "rejestracyjny"}, .align = Align::Right},
                    {.from = 400, .to = 1100, .caption = {"Kontrahent"}},
                    {.from = 1100, .to = 1400, .caption = {"Numer", "dokumentu"}},
                    {.from = 1400, .to = 1600, .caption = {"Data", "dokumentu"}},
                    {.from = 1600, .to = 1800, .caption = {"Wartość"}, .align = Align::Right, .summed = true},
                    {.from = 1800, .to = 2100, .caption = {"Opis"}},
                }};

Row costRow(const Canvas& canvas, const Record& cost, int number) {
    Host& host = canvas.host();
    // Neither dataKsiegowania nor WartoscKsiegowa is handed the record, so both answer from the
    // host's own state at the time the row is made.
    const Date booked = host.FUNKCJEKSIEGOWE.dataKsiegowania();
    return grid.row(canvas, {rowNumber(host, number), STRZERO(booked.month(), 2), STRZERO(booked.day(), 2),
                             cost[NUMER_REJ].trimmed(), contractorCell(host, cost[NAZWA_SKR]),
                             cost[NUMER_DOK].trimmed(), DTOC(cost[DATA]).trimmed(),
                             money(host, host.FUNKCJEKSIEGOWE.WartoscKsiegowa()), cost[OPIS].trimmed()});
}

/// Side by side from x 250, three to a line; "Kryterium:" stands beside the first line. Lowers y.
void printCriteria(Page& page, const std::vector<Text>& criteria) {
    const double top = page.y;
    double x = 250;
    for (const Text& criterion : criteria) {
        if (criterion.blank()) continue;
        page.text(page.lineBox(x, 600, 50), criterion);
        x += 600;
        if (x > 1500) {
            x = 250;
            page.y -= 50;
        }
    }
    // True once anything has been printed: one criterion leaves x at 850, while three put it back
    // to 250 but have lowered y. With blank criteria only, both tests fail and no room is taken.
    if (x > 400 || page.y != top) {
        page.text({0, top - 50, 600, 50}, "Kryterium:");
        page.y -= 70;
    }
}

/// The total stands alone under the header of a new page when there is no room for it under the list.
void printTotal(Page& page, double total, const std::vector<Text>& criteria) {
    page.y -= 15;
    // The gap comes off first: with 110 left, y is 95 here and the total moves on. The full page
    // is signed before next() leaves it.
    if (page.y < totalRoom) {
        signOff(page);
        page.next();
        DRUKUJKOSZTYPOJAZDOWNAGLOWEK(page, criteria.at(0), criteria.at(1));
    }
    page.y -= 10;
    page.greyBox({1000, page.y - 45}, {1600, page.y});
    page.greyBox({1600, page.y - 45}, {1800, page.y});
    page.text(page.lineBox(1010, 600, 45), "Suma");
    page.text({1610, page.y - 46, 180, 45}, page.host().ZLOTY(total), rightAligned);
    signOff(page);
}

}  // namespace

void DRUKUJKOSZTYPOJAZDOWNAGLOWEK(Page& page, const Text& firstCriterion, const Text& secondCriterion) {
    printCompanyHeader(page);
    printTitle(page, title + " " + STRTRIM(page.host()[RokKsiegowy]));
    printCriteria(page, {firstCriterion, secondCriterion});
    grid.printCaptions(page);
    page.y -= 15;
}

void DRUKUJKOSZTYPOJAZDOW(Host& host, const ListWindow& window) {
    const std::vector<Text> criteria{
        "Miesiąc zaksięgowania - " + window["UstawionyFiltr"].as<taxbook::Month>().name(host),
        "Pojazd - " + window["cPojazd"].text()};
    printRun(host, {.name = title}, [&](Page& page) {
        const ListedArea costs(window.area(host));
        const auto head = [&](Page& top) { DRUKUJKOSZTYPOJAZDOWNAGLOWEK(top, criteria[0], criteria[1]); };
        const ListState list = printList(page, {.head = head, .beforeBreak = [](Page& full) { ruleOff(full, 2100); }},
                                         rowsOf(costs, std::bind_front(costRow, std::cref(page))),
                                         {.threshold = threshold, .ruling = grid.ruling()});
        // Index 0 is the grid's one summed column; another summed column to its left would shift
        // it.
        printTotal(page, list.sums.total()[0], criteria);
    });
}

}  // namespace selvane::registers
