#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Podsumowanie obrotów z kontrahentami";
constexpr double lineHeight = 40;

/// The quantity keeps 100 free at the right of its column, caption and text alike.
const Grid grid{
    .captions = smallCaptions,
    .textHeight = lineHeight,
    .inset = {5, 5},
    .columns = {
        {.from = 0, .to = 500, .caption = {"Nazwa skrócona", "kontrahenta"}},
        {.from = 500, .to = 850, .caption = {"Symbol dokumentu"}},
        {.from = 850, .to = 1050, .caption = {"Waluta"}},
        {.from = 1050, .to = 1400, .align = Align::Right, .inset = Inset{5, 105}},
        {.from = 1400, .to = 1750, .caption = {"Wartość dokumentów", "magazynowych"}, .align = Align::Right},
        {.from = 1750, .to = 2100, .caption = {"Wartość", "faktur"}, .align = Align::Right},
    }};

/// The sums stand 100 left of the row amounts.
const ReportSums sums{
    .boxes = {.inset = {5, 105},
              .columns = {{.from = 1400, .to = 1750, .summed = true}, {.from = 1750, .to = 2100, .summed = true}}},
    .label = {.labelFrom = 950, .labelTo = 1400, .height = lineHeight},
    .showsCarried = carriedAbove0({0})};

void printCaptions(Page& page) {
    page.text({1050, page.y - 52, 250, 35}, "Ilość", centred);
    grid.printCaptions(page);
}

/// The rules of the whole row, under the name and address that run across the table.
const Ruling ruling = twoTierRuling({0, 2100});

TextBox addressBox(double top) {
    return {5, top - 2 * lineHeight, 2090, lineHeight};
}

/// The first line, its column rules and a partial rule under all but the short name; then the name and address.
std::optional<Row> turnoverRow(const Canvas& canvas, const Record& turnover, int /*number*/) {
    Host& host = canvas.host();
    const Text address = host.KONTRAHENT.nazwaIAdres(turnover[NAZWA_SKR]);
    const Row firstLine =
        grid.row(canvas, {turnover[NAZWA_SKR].trimmed(), turnover[SYMBOL].trimmed(), turnover[WALUTA].trimmed(),
                          host.ZLOTYILOSC(turnover[ILOSC]).trimmed(), host.ZLOTY(turnover[WARTOSC_D]).trimmed(),
                          host.ZLOTY(turnover[WARTOSC_F]).trimmed()});
    return Row{.height = lineHeight + canvas.wrappedHeight(addressBox(0), address, {.step = lineHeight}),
               .draw =
                   [cells = firstLine.draw, address](Page& page) {
                       cells(page);
                       const double top = page.y;
                       endFirstTier(page, top, lineHeight, {0, 500, 850, 1050, 1400, 1750, 2100}, 500);
                       page.wrapped(addressBox(top), address, {.step = lineHeight});
                   },
               .amounts = {turnover[WARTOSC_D], turnover[WARTOSC_F]}};
}

}  // namespace

/// Every pass starts from the area's first record: the rows above the host's cursor belong to the year too.
void DRUKUJMRAPORTPOK(Host& host, const ListWindow& window) {
    printReport({.name = title, .field = {.ownTopMargin = true}}, window.area(host),
                {.title = {titleLine(title + " [" + STRTRIM(host[RokKsiegowy]) + " rok]")},
                 .tableHead = {printCaptions},
                 .row = turnoverRow,
                 .ruling = ruling,
                 .sums = reportFoot(sums)});
}

}  // namespace selvane
