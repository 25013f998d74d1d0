/*
 * Prints a warehouse's goods as a numbered table of eight columns, closed by a signature. The
 * entry point gives printListing the title, the ticked criteria and a row maker, and printListing
 * calls them as the pages fill. Captions, rows and ruling share one grid, so the column edges are
 * set in a single place.
 */
#include "warehouse/lists/goods_criteria.h"
#include "warehouse/lists/listing.h"
#include "warehouse/lists/lists.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Kartoteka towarów";
constexpr TitleStyle titleStyle{.height = 80, .drop = 100};

// The columns meet edge to edge from 0 to 2100: the end of one is the start of the next, so moving
// an edge means changing two numbers.
const Grid grid{.captions = smallCaptions,
                .columns = {
                    {.from = 0, .to = 100, .caption = {"L.p."}, .inset = Inset{0, 10}},
                    {.from = 100, .to = 450, .caption = {"Indeks"}},
                    {.from = 450, .to = 1100, .caption = {"Nazwa"}, .fit = Fit::Wrapped},
                    {.from = 1100, .to = 1350, .caption = {"Symbol CN/PKWiU"}},
                    {.from = 1350, .to = 1500, .caption = {"Jednostka", "miary"}},
                    {.from = 1500, .to = 1700, .caption = {"Stan"}, .align = Align::Right},
                    {.from = 1700, .to = 1900, .caption = {"Cena", "sprzedaży"}, .align = Align::Right},
                    {.from = 1900, .to = 2100, .caption = {"Ostatnia cena", "zakupu"}, .align = Align::Right},
                }};

// Criterion 10 follows the nine shared ones and takes the window's sign 3, since signs 1 and 2
// belong to the price and the stock.
std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    return goodsCriteria(host, window, "Symbol CN/PKWiU zawiera")
        .formatted(10, "Narzut ", [&](const Input& markup) { return signOf(window, 3) + STRTRIM(markup.number()); })
        .lines();
}

Row goodsRow(const Canvas& canvas, const Record& goods, int number) {
    Host& host = canvas.host();
    // The cells go by position and must keep the order of the grid's columns.
    return grid.row(canvas, {rowNumber(host, number), goods[INDEX].trimmed(), goods[NAZWA].trimmed(),
                             goods[SWW].trimmed(), goods[JM].trimmed(), host.formats.ZLOTYILOSCMP(goods[STAN]),
                             host.ZLOTYCENA(goods[CENA]), host.ZLOTYCENA(goods[CENA_ZAK])});
}

}  // namespace

void DRUKUJMTOWARY(Host& host, const ListWindow& window) {
    const Text warehouse = host[cDomyslnyMagazyn].trimmed();
    // A page taken by the signature alone gets the title without the warehouse; if
    // signaturePageTitle were left out, the full title would be repeated there.
    printListing(
        {.name = title}, window.area(host),
        {.title = {titleLine(title + " - Magazyn " + warehouse, titleStyle)},
         .tableHead = {criteriaBlock(criteria(host, window), goodsCriteriaLayout), gap(10), captionsOf(grid), gap(5)},
         .row = goodsRow,
         .layout = ListLayout{.threshold = 170, .ruling = grid.ruling()},
         .signaturePageTitle = Blocks{titleLine(title, titleStyle)}});
}

}  // namespace selvane
