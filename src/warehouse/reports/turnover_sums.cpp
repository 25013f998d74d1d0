/*
 * Describes one table to printReport, which gets the area of the window and the parts built here.
 * The grid, the ruling and the row maker all depend on the same subject, whose two flags decide
 * which columns stand left of the two amounts. Columns, vertical edges and cells therefore have to
 * change together and keep one order.
 */
#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

constexpr double tableEnd = 1700;

/// A goods item's listing has a row for each contractor, a contractor's one for each goods item.
Grid gridFor(const TurnoverSubject& subject) {
    Grid grid{.captions = {.height = 45, .textHeight = 45, .depths = {{45}}}, .textHeight = 40, .inset = {10, 10}};
    if (subject.goods) grid.columns.push_back({.from = 0, .to = 1100, .caption = {"Kontrahent"}});
    if (subject.contractor) {
        grid.columns.push_back({.from = 0, .to = 200, .caption = {"Magazyn"}});
        grid.columns.push_back({.from = 200, .to = 1100, .caption = {"Indeks"}});
    }
    // Both amounts are 300 wide, 1100 to 1400 and 1400 to 1700, so the second ends exactly at
    // tableEnd.
    for (const auto& [from, caption] : {std::pair{1100.0, "Ilość"}, std::pair{1400.0, "Wartość"}}) {
        grid.columns.push_back({.from = from,
                                .to = from + 300,
                                .caption = {caption},
                                .align = Align::Right,
                                .summed = true,
                                .sumFormat = &Formats::ZLOTYCENA});
    }
    return grid;
}

Ruling rulingFor(const TurnoverSubject& subject) {
    std::vector<double> edges{0, 1100, 1400, tableEnd};
    // Inserted right after the 0, so the edges stay ascending: 0, 200, 1100, 1400, 1700, with 200
    // between Magazyn and Indeks.
    if (subject.contractor) edges.insert(edges.begin() + 1, 200);
    return {
        .top =
            [](Page& page) {
                page.startColumnRules(page.y);
                page.rule(page.y, 0, tableEnd, Stroke::Thick);
            },
        .afterRow = [](Page& page) { page.rule(page.y, 0, tableEnd); },
        .bottom =
            [edges](Page& page) {
                // The edges are captured by value, as rulingFor has returned before this callback
                // runs.
                page.endColumnRules(page.y, edges);
                page.rule(page.y, 0, tableEnd, Stroke::Thick);
            },
    };
}

RowMaker rowMaker(const Grid& grid, const TurnoverSubject& subject) {
    // Holds the grid by reference, so the grid must outlive the returned function; the subject is
    // copied.
    return [&grid, subject](const Canvas& canvas, const Record& sum, int /*number*/) -> std::optional<Row> {
        Host& host = canvas.host();
        std::vector<Cell> cells;
        // Cells are added in the order in which gridFor adds its columns, under the same
        // conditions.
        if (subject.goods) cells.emplace_back(host.KONTRAHENT.nazwaMozliwieKrotka(sum[NAZWA_SKR]));
        if (subject.contractor) {
            cells.emplace_back(sum[MAGAZYN].trimmed());
            cells.emplace_back(sum[INDEX].trimmed());
        }
        cells.emplace_back(host.ZLOTYILOSC(sum[ILOSC]), sum[ILOSC]);
        cells.emplace_back(host.ZLOTYCENA(sum[WARTOSC]), sum[WARTOSC]);
        return grid.row(canvas, std::move(cells));
    };
}

}  // namespace

void DRUKUJMRAPORTOKS(Host& host, const ListWindow& window, const TurnoverSubject& subject) {
    const Grid grid = gridFor(subject);
    const ReportSums sums{.boxes = grid,
                          .label = {.labelFrom = 500, .labelTo = 1100, .height = 40},
                          .showsCarried = carriedAbove0({0, 1})};
    printReport({.name = "Sumy zestawienie obrotów"}, window.area(host, "WorkSpaceS"),
                {.title = subjectHead(host, subjectTitle("Sumy zestawienie obrotów ", subject), subject),
                 .tableHead = {captionsOf(grid)},
                 .row = rowMaker(grid, subject),
                 .ruling = rulingFor(subject),
                 .sums = reportFoot(sums)});
}

}  // namespace selvane
