/*
 * Prints the depreciation plan: what identifies an asset, its inventory value and rate, and then
 * its months. The month columns come from the host, so the layout is built for each call and not
 * kept as a constant. Without assets there is no blank row.
 */
#include "fixedassets/registers/columns.h"
#include "fixedassets/registers/filters.h"
#include "fixedassets/registers/register.h"
#include "layout/print_run.h"

namespace selvane {
namespace {

using namespace fixedassets;

// The second column of keys ends at 585 + 240 = 825, inside the right edge at 850.
constexpr DescriptionColumn description{.from = 300, .to = 850, .secondKeyX = 585, .keyWidth = 240};

std::vector<Column> columns(Host& host) {
    return joined({rowNumberColumn(),
                   {.from = 50, .to = 300, .caption = {"Numer", "inwentarzowy"}},
                   description.column(),
                   amountColumn(850, 1000, {"Wartość", "inwentarzowa"}),
                   {.from = 1000,
                    .to = 1150,
                    .caption = {"Stawka", "amortyzacyjna"},
                    .captionHeight = 26,
                    .align = Align::Right,
                    .inset = Inset{0, 5}}},
                  monthColumns(host, {}, {105}));
}

std::vector<Cell> cells(const Canvas& canvas, const Record& asset, int number) {
    Host& host = canvas.host();
    // The order must be that of columns(): five cells and then the months.
    return joined({rowNumber(host, number), asset[NR_INWEN].trimmed(), description.cell(canvas, asset),
                   moneyOrBlank(host, asset[WART_INWEN]), rateCell(host, asset)},
                  monthCells(host, asset));
}

Register plan(Host& host) {
    // RoomFor::Row drops the milder test by the description alone: a row of the least height, 65,
    // is accepted only while y is above 65 + 60 = 125.
    return {.title = "Plan Amortyzacji Środków Trwałych na rok ",
            .grid = registerGrid({{98}, {75, 124}}, 65, columns(host)),
            .description = description,
            .cells = cells,
            .threshold = 110,
            .roomFor = RoomFor::Row,
            .totals = TotalsRow{}};
}

}  // namespace

void DRUKUJPLANNAGLOWEK(Page& page, const std::vector<Text>& criteria) {
    printRegisterHead(page, plan(page.host()), criteria);
}

void DRUKUJPLAN(Host& host, const ListWindow& window) {
    const std::vector<Text> criteria = tickedFilters(host, window, MethodFilter::Absent);
    // The temporary layout lives until printRegister returns, which the references in its frame
    // and list need.
    printRun(host, {.name = "Plan amortyzacji środków trwałych", .field = wideLandscape},
             [&](Page& page) { printRegister(page, plan(host), window, criteria); });
}

}  // namespace selvane
