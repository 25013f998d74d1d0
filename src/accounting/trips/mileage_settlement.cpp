/*
 * Prints the mileage settlement, a row for each month, for the whole year or up to the current
 * book month. DRUKUJPRZEJAZDYROZLICZ checks the name and the object and makes the title before the
 * run begins, so a month out of range throws before a page is drawn. Each pass then has the
 * settlement object prepare its rows and prints them between the title and the signature.
 */
#include <algorithm>

#include "accounting/trips/trips.h"
#include "layout/cell.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "layout/whole_table.h"

namespace selvane::trips {
namespace {

// Columns are all 300 wide, so the six of them, starting from 0 to 1500, fill the table up to
// 1800.
Column monthColumn(double from, std::vector<Text> caption, Align align) {
    return {.from = from, .to = from + 300, .caption = std::move(caption), .align = align};
}

const Grid grid{.captions = {.height = 100, .textHeight = 51, .depths = {{75}, {51, 99}}},
                .textHeight = 50,
                .inset = {10, 10},
                .columns = {
                    monthColumn(0, {"Miesiąc"}, Align::Left),
                    monthColumn(300, {"Limit", "bieżący"}, Align::Right),
                    monthColumn(600, {"Wydatki", "bieżące"}, Align::Right),
                    monthColumn(900, {"Limit", "narastająco"}, Align::Right),
                    monthColumn(1200, {"Wydatki", "narastająco"}, Align::Right),
                    monthColumn(1500, {"Przypis"}, Align::Right),
                }};

/// A month's text and its five amounts, as the host has worked them out.
std::vector<Cell> monthCells(Host& host, const Input& row) {
    // Positions count from 1: the month's text, then amounts 2 to 6. That makes six cells, one for
    // each column of the grid.
    std::vector<Cell> cells{row[1].text()};
    for (int amount = 2; amount <= 6; ++amount) cells.push_back(moneyOrBlank(host, row[amount].number()));
    return cells;
}

Text titleOf(Host& host, const Text& name, bool wholeYear) {
    Text title = "Ewidencja przejazdów - Rozliczenie " + name + " rok " + STRTRIM(host[RokKsiegowy]);
    // The whole year needs no month, so MiesiacKsiegowy is neither read nor checked for it.
    if (wholeYear) return title;
    const int month = host[MiesiacKsiegowy];
    if (month < 1 || month > 12)
        throw Error("MiesiacKsiegowy: expected a month from 1 to 12, got " + std::to_string(month));
    return title + " " + host[Miesiace][month].text().trimmed();
}

void printSettlement(Page& page, const Text& title, const Input& settlement, bool wholeYear) {
    Host& host = page.host();
    // The host may give fewer rows than the months it is asked for.
    const Input months = settlement.call("Przygotuj", {wholeYear});
    // Never reads past the rows given. In book month 5, twelve rows print five months and three
    // rows print three.
    const int count = std::min(wholeYear ? 12 : int{host[MiesiacKsiegowy]}, months.size());
    std::vector<std::vector<Cell>> rows;
    for (int month = 1; month <= count; ++month) rows.push_back(monthCells(host, months[month]));

    printCompanyHeader(page);
    printTitle(page, title);
    grid.printCaptions(page);
    page.y -= 15;
    printWholeTable(page, grid, std::move(rows));
    page.y -= 15;
    signOff(page);
}

}  // namespace

void DRUKUJPRZEJAZDYROZLICZ(Host& host, const Input& settlement, const Input& name, bool wholeYear) {
    // Tested first, so a blank name ends the call quietly even when the settlement is not an
    // object.
    if (!name.is(Value::Kind::Text) || name.text().blank()) return;
    if (!settlement.is(Value::Kind::Object)) settlement.reject("expected the object that prepares the settlement");
    const Text title = titleOf(host, name.text(), wholeYear);
    printRun(host, {.name = title}, [&](Page& page) { printSettlement(page, title, settlement, wholeYear); });
}

}  // namespace selvane::trips
