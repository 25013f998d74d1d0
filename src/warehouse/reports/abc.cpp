/*
 * Prints the ABC classification of sales, one row for every record of the area. Shares, cumulative
 * figures and class are read ready-made from the record. Each row hands two amounts to the
 * report's sums: the sales value, which has a summed column, and the cumulative value, which has
 * none and only helps to decide whether a carried row is shown.
 */
#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Klasyfikacja ABC sprzedaży";

// The sum row uses this grid for its boxes too, so the sum stands under the sales values and in
// their format.
const Grid grid{.captions = reportCaptions,
                .textHeight = 30,
                .inset = {5, 5},
                .columns = {
                    {.from = 0, .to = 200, .caption = {"Indeks"}},
                    {.from = 200, .to = 1000, .caption = {"Nazwa"}},
                    {.from = 1000, .to = 1150, .caption = {"Jednostka", "miary"}},
                    {.from = 1150, .to = 1300, .caption = {"Ilość"}, .align = Align::Right},
                    {.from = 1300,
                     .to = 1500,
                     .caption = {"Wartość", "sprzedaży"},
                     .align = Align::Right,
                     .summed = true,
                     .sumFormat = &Formats::ZLOTYCENA},
                    {.from = 1500, .to = 1650, .caption = {"Udział"}, .align = Align::Right},
                    {.from = 1650, .to = 1850, .caption = {"Wartość", "skumulowana"}, .align = Align::Right},
                    {.from = 1850, .to = 2000, .caption = {"Udział", "skumulowany"}, .align = Align::Right},
                    {.from = 2000, .to = 2100, .caption = {"Klasa"}, .align = Align::Centre},
                }};

/// The cumulative values are summed beside the sales values, though only to decide on the carried row.
const ReportSums sums{.boxes = grid,
                      .label = {.labelFrom = 200, .labelTo = 1300, .labelInset = {10, 310}, .height = 30},
                      .showsCarried = carriedAbove0({0, 1})};

// The argument is a percentage already and is not multiplied: 80 means 80%.
Text share(Host& host, double percent) {
    return host.ZLOTY(percent) + "%";
}

std::optional<Row> itemRow(const Canvas& canvas, const Record& item, int /*number*/) {
    Host& host = canvas.host();
    // The sales value goes in twice, as the text to print and as the number to sum. The other
    // cells are text only.
    Row row = grid.row(canvas, {item[INDEX].trimmed(), item[NAZWA].trimmed(), item[JM].trimmed(),
                                host.ZLOTYILOSC(item[ILOSC]).trimmed(),
                                Cell(host.ZLOTYCENA(item[WARTOSC]), item[WARTOSC]), share(host, item[UDZIAL]),
                                host.ZLOTYCENA(item[WARTOSC_NA]), share(host, item[UDZIAL_NA]), item[KLASA].trimmed()});
    // Slot 0 belongs to the grid's one summed column, so this amount takes slot 1. Another summed
    // column in the grid would need that slot, and the indices given to carriedAbove0 would have
    // to follow.
    row.amounts.add(1, item[WARTOSC_NA]);
    return row;
}

// The line is drawn at the height where the captions leave the page, so it has to come after them.
void printCaptions(Page& page) {
    grid.printCaptions(page);
    page.line({0, page.y}, {2100, page.y});
}

}  // namespace

void DRUKUJMRAPORTABC(Host& host, const ListWindow& window) {
    printReport({.name = title}, window.area(host),
                {.title = {titleLine(title + " " + warehousePeriod(host, window))},
                 .tableHead = {printCaptions},
                 .row = itemRow,
                 .ruling = grid.ruling(),
                 .sums = reportFoot(sums)});
}

}  // namespace selvane
