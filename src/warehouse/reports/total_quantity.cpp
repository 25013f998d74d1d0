/*
 * Prints one row for each record of the window's area, with the item's stock and the number of
 * warehouses that hold it. The grid gives the captions, the rows and most of the ruling, and
 * `printReport` joins them. No foot is given, so nothing is summed, and the threshold stays at the
 * report's default.
 */
#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Raport łącznej ilości towaru";

/// In this area `MAGAZYN` counts the warehouses that hold the item.
constexpr Field<double> warehouseCount = MAGAZYN.as<double>();

// The columns adjoin from 0 to 2100. Cells are matched to them by position, so a column added or
// moved here needs the same change in `itemRow`.
const Grid grid{.captions = smallCaptions,
                .textHeight = 40,
                .inset = {5, 5},
                .columns = {
                    {.from = 0, .to = 400, .caption = {"Indeks"}, .align = Align::Left},
                    {.from = 400, .to = 1000, .caption = {"Nazwa"}},
                    {.from = 1000, .to = 1300, .caption = {"Symbol", "CN/PKWiU"}},
                    {.from = 1300, .to = 1500, .caption = {"Stan"}, .align = Align::Right},
                    {.from = 1500, .to = 1700, .caption = {"Jednostka", "miary"}},
                    {.from = 1700,
                     .to = 2100,
                     .caption = {"Ilość magazynów, w których", "znajduje się towar"},
                     .align = Align::Right},
                }};

/// Each row ends its own column rules.
Ruling ruling() {
    Ruling ruling = grid.ruling();
    ruling.afterRow = [](Page& page) {
        // The order matters: the column rules end at the row's foot, the rule is drawn there, and
        // the next row's column rules start from the same y.
        grid.endColumnRules(page);
        grid.rule(page);
        page.startColumnRules(page.y);
    };
    ruling.bottom = [](Page& page) { grid.rule(page, Stroke::Thick); };
    return ruling;
}

std::optional<Row> itemRow(const Canvas& canvas, const Record& item, int /*number*/) {
    Host& host = canvas.host();
    // The count is printed without decimals, so 3 warehouses show as "3".
    return grid.row(canvas,
                    {item[INDEX].trimmed(), item[NAZWA].trimmed(), item[SWW].trimmed(),
                     host.ZLOTYILOSC(item[STAN]).trimmed(), item[JM].trimmed(), decimalText(item[warehouseCount], 0)});
}

}  // namespace

void DRUKUJMRAPORTM(Host& host, const ListWindow& window) {
    printReport({.name = title, .field = {.ownTopMargin = true}}, window.area(host),
                {.title = {titleLine(title, {.height = 60, .drop = 70})},
                 .tableHead = {captionsOf(grid)},
                 .row = itemRow,
                 .ruling = ruling()});
}

}  // namespace selvane
