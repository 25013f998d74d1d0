/*
 * Prints the year's write-offs of the assets, with the yearly amount before the months. The layout
 * is built per call, since the month columns need the host, and one layout then serves all pages
 * of a run. The criteria are the window's ready lines, not sentences made from ticked filters.
 */
#include "fixedassets/registers/columns.h"
#include "fixedassets/registers/filters.h"
#include "fixedassets/registers/register.h"
#include "layout/print_run.h"

namespace selvane {
namespace {

using namespace fixedassets;

constexpr DescriptionColumn description{.from = 250, .to = 700, .secondKeyX = 525, .keyWidth = 240};

std::vector<Column> columns(Host& host) {
    return joined({rowNumberColumn(),
                   {.from = 50, .to = 250, .caption = {"Numer", "inwentarzowy"}},
                   description.column(),
                   amountColumn(700, 850, {"Wartość", "początkowa"}),
                   amountColumn(850, 1000, {"Wartość", "inwentarzowa"}),
                   amountColumn(1000, 1150, {"Odpis", "amortyzacyjny", "w roku"})},
                  monthColumns(host, {"amortyzacja"}, {60, 100}));
}

std::vector<Cell> cells(const Canvas& canvas, const Record& asset, int number) {
    Host& host = canvas.host();
    // Six cells in the order of the six fixed columns, then the months; a column added to one list
    // needs its cell in the other.
    return joined({rowNumber(host, number), asset[NR_INWEN].trimmed(), description.cell(canvas, asset),
                   moneyOrBlank(host, asset[WART_POCZ]), moneyOrBlank(host, asset[WART_INWEN]),
                   moneyOrBlank(host, asset[ODPIS_ROCZ])},
                  monthCells(host, asset));
}

Register tableA2(Host& host) {
    // With the totals whole on both sheets, each sheet prints the label and the totals of all
    // summed columns, not just of those it shows. The label's box runs from 50 to 250, as wide as
    // the column of inventory numbers.
    return {.title = "Ewidencja Środków Trwałych - Tabela amortyzacyjna rok ",
            .grid = registerGrid({{98}, {60, 100}, {60, 98, 124}}, 0, columns(host)),
            .description = description,
            .cells = cells,
            .threshold = 110,
            .blankRowWhenEmpty = true,
            .totals = TotalsRow{.labelWidth = 200, .wholeOnBothSheets = true}};
}

}  // namespace

void DRUKUJTABELEA2NAGLOWEK(Page& page, const std::vector<Text>& criteria) {
    printRegisterHead(page, tableA2(page.host()), criteria);
}

void DRUKUJTABELEA2(Host& host, const ListWindow& window) {
    printRun(host, {.name = "Tabela amortyzacji środków trwałych", .field = wideLandscape},
             [&](Page& page) { printRegister(page, tableA2(host), window, windowCriteria(window)); });
}

}  // namespace selvane
