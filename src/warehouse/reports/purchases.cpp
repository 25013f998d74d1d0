/*
 * Prints the purchases of the window's area under the criteria that chose them, with the purchase
 * values summed at the foot. The columns are the shared trade columns followed by three that are
 * added here, and purchaseRow fills them by position, starting from the shared trade cells. A
 * column added, removed or moved on one side must be changed on the other too.
 */
#include "warehouse/reports/stock_report_frame.h"
#include "warehouse/reports/trade_lines.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Zestawienie zakupów";

Grid purchaseGrid() {
    std::vector<Column> columns = tradeColumns("MAG");
    // The columns added here carry the table on from 1300 to its right edge at 2100.
    columns.push_back(
        {.from = 1300, .to = 1525, .caption = {"Cena", "jednostkowa"}, .align = Align::Right, .inset = Inset{5, 20}});
    columns.push_back({.from = 1525,
                       .to = 1750,
                       .caption = {"Wartość", "zakupów"},
                       .align = Align::Right,
                       .inset = Inset{5, 20},
                       .summed = true});
    columns.push_back({.from = 1750, .to = 2100, .caption = {"Nazwa"}, .inset = Inset{5, 15}});
    return {.captions = reportCaptions, .textHeight = 30, .lineStep = 30, .columns = std::move(columns)};
}

const Grid grid = purchaseGrid();

/// Every cell but the contractor's name keeps to the first line.
Row purchaseRow(const Canvas& canvas, const Record& purchase, int /*number*/) {
    Host& host = canvas.host();
    std::vector<Cell> cells = tradeCells(purchase);
    cells.emplace_back(host.ZLOTYCENA(purchase[CENA]));
    // Only the value passes its number along with its text, to match the one summed column. The
    // price is text alone.
    cells.emplace_back(host.ZLOTYCENA(purchase[WARTOSC]), purchase[WARTOSC]);
    cells.emplace_back(purchase[NAZWA].trimmed());

    Row row = grid.row(canvas, std::move(cells));
    // The order matters. The hairline and the column rules start at the row's top, the cells are
    // drawn from there, and only then does the position drop by the full height, so that the rules
    // end under the last line of a wrapped name. Ended before the drop, they would have no length.
    row.draw = [drawCells = row.draw, height = row.height](Page& page) {
        page.rule(page.y, 0, 2100, Stroke::Hairline);
        page.startColumnRules(page.y);
        drawCells(page);
        page.y -= height;
        grid.endColumnRules(page);
    };
    return row;
}

/// The sum's box stops 25 short of its column. Negative carried sums get their row too, unlike those of the sales.
const ReportSums sums{
    .boxes =
        Grid{.textHeight = 30,
             .columns =
                 {{.from = 1525, .to = 1725, .inset = Inset{5, 5}, .summed = true, .sumFormat = &Formats::ZLOTYCENA}}},
    .label = {.labelFrom = 1075, .labelTo = 1525, .height = 30},
    .showsCarried = &ColumnAmounts::anyNonZero};

std::vector<Criterion> purchaseCriteria(Host& host, const ListWindow& window) {
    // The numbers identify the criteria and need not rise: 11 stands right after 1, and 10 before
    // 9. A line can be moved without renumbering.
    return Criteria(host, window)
        .formatted(1, "Symbol dokumentu", asGiven)
        .text(11, "Waluta")
        .printDate(2, "Data dokumentu od")
        .printDate(3, "Data dokumentu do")
        .printDate(4, "Data faktury bądź paragonu od")
        .printDate(5, "Data faktury bądź paragonu do")
        .formatted(6, "Kontrahent", asGiven)
        .formatted(7, "Magazyn", asGiven)
        .formatted(8, "Indeks towaru", asGiven)
        .formatted(10, "Nazwa towaru", asGiven)
        .text(9, "Przedstawiciel handlowy")
        .lines();
}

}  // namespace

void DRUKUJMRAPORTZ(Host& host, const ListWindow& window) {
    printRun(host, {.name = title}, [&](Page& page) {
        // The area and the criteria are fetched inside the callback, so each pass gets them anew.
        printReport(page, window.area(host),
                    {.title = {titleLine(title)},
                     .tableHead = {criteriaBlock(purchaseCriteria(host, window), reportCriteria()), captionsOf(grid)},
                     .row = purchaseRow,
                     .ruling = rulesUnderEachRow(grid),
                     .sums = reportFoot(sums)});
    });
}

}  // namespace selvane
