/*
 * Prints the stock of the selected goods on a given date, with or without their value. The price
 * kind decides three things that must agree: the title's wording, whether there is a seventh
 * column, and whether a foot sums it up. The grid, the title and the criteria are made once before
 * the run, while the state of the area is asked for in each pass. printStocktaking then lays out
 * the pages and the signature.
 */
#include "warehouse/lists/goods_criteria.h"
#include "warehouse/lists/lists.h"
#include "warehouse/lists/stocktaking.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Stany magazynowe";

// The numbers are those of the caller's priceKind, which is cast straight to this type, so they
// cannot be renumbered here alone.
enum class Prices { Purchase = 1, Sale = 2, None = 3 };

Grid gridOf(Prices prices) {
    Grid grid{.captions = smallCaptions,
              .inset = {5, 5},
              .columns = {
                  {.from = 0, .to = 75, .caption = {"L.p."}, .inset = Inset{0, 10}},
                  {.from = 75, .to = 400, .caption = {"Indeks"}, .inset = Inset{10, 5}},
                  {.from = 400, .to = 1300, .caption = {"Nazwa"}},
                  {.from = 1300, .to = 1500, .caption = {"J.m."}},
                  {.from = 1500, .to = 1700, .caption = {"Stan"}, .align = Align::Right},
                  {.from = 1700, .to = 1900, .caption = {"Minimalny", "stan"}, .align = Align::Right},
              }};
    // The value column is the only summed one, and without prices the grid ends at 1900 with six
    // columns.
    if (prices != Prices::None) {
        const Text basis = prices == Prices::Purchase ? "w cenach zak." : "w cenach sprz.";
        grid.columns.push_back(
            {.from = 1900, .to = 2100, .caption = {"Wartość", basis}, .align = Align::Right, .summed = true});
    }
    return grid;
}

Text titleOf(Host& host, Date date, Prices prices) {
    const Text basis = prices == Prices::Purchase ? " w cenach zakupu."
                       : prices == Prices::Sale   ? " w cenach sprzedaży."
                                                  : " bez wartości";
    return title + " - Magazyn " + host[cDomyslnyMagazyn].trimmed() + " - " + host[cDomyslnyMagazynNazwa].trimmed() +
           " na dzień " + DTOC(date) + basis;
}

/// The name, and the EAN code under it if the user wants it.
Cell nameCell(const Canvas& canvas, const Grid& grid, const Record& goods) {
    const Text name = goods[NAZWA].trimmed();
    const Text ean = canvas.host()[MagazynStanyZEAN] ? goods[EAN13].trimmed() : Text();
    // Column 2 is the name's, counted from 0; the index has to follow if the columns in gridOf are
    // moved.
    const TextBox first = grid.cellBox(grid.columns[2], 0);
    // A box's y is its lower edge. With the top at 1000 and a name 50 high, y is 1000 - 40 - 50 =
    // 910, so the upper edge of the code lies at 950, right under the name.
    const auto eanBox = [first](double top, double nameHeight) {
        return TextBox{first.x, top - 40 - nameHeight, first.width, 40};
    };
    // The height must be known before the row is placed, so both texts are measured first; the
    // code is measured with a top of 0.
    const double nameHeight = canvas.wrappedHeight(first, name);
    const double height = nameHeight + (ean.empty() ? 0 : canvas.wrappedHeight(eanBox(0, nameHeight), ean));
    return drawnCell(height, [name, ean, eanBox](const Canvas& page, TextBox box) {
        // The box given at drawing time holds the row's real place, so the code is set out again
        // from its upper edge and the height the name has just taken.
        const double nameHeight = page.wrapped(box, name);
        if (!ean.empty()) page.wrapped(eanBox(box.y + box.height, nameHeight), ean);
    });
}

Row stockRow(const Grid& grid, const Canvas& canvas, const Record& goods, int number) {
    Host& host = canvas.host();
    std::vector<Cell> cells{rowNumber(host, number),
                            goods[INDEX].trimmed(),
                            nameCell(canvas, grid, goods),
                            goods[JM].trimmed(),
                            host.formats.ZLOTYILOSCMP(goods[STAN]),
                            host.formats.ZLOTYILOSCMP(goods[MINIM])};
    // Six cells are ready, so the value is added for the grid of seven columns and left out for
    // the one of six.
    if (grid.columns.size() > cells.size()) cells.push_back(money(host, goods[WARTOSC_SM]));
    return grid.row(canvas, std::move(cells));
}

}  // namespace

void DRUKUJMSTANY(Host& host, const ListWindow& window, Date date, int priceKind) {
    // The check comes before the cast, which would let through a number that is none of the three
    // kinds.
    if (priceKind < 1 || priceKind > 3) throw Error("expected the price kind 1, 2 or 3");
    const auto prices = static_cast<Prices>(priceKind);
    // The area is taken at the start, since the goods are those selected at the moment of the
    // call.
    const Area goods = Area::selected(host);
    // The rows, the ruling and the sums refer to this grid, which has to last until the run is
    // over.
    const Grid grid = gridOf(prices);
    // The label takes the place of the minimum stock column, just left of the sums at 1900 to
    // 2100.
    const SumRow sums{.labelFrom = 1700, .labelTo = 1900, .labelInset = {0, 0}, .labelAlign = Align::Centre};
    const Blocks head{titleLine(titleOf(host, date, prices), {.height = 65, .drop = 100}),
                      criteriaBlock(goodsCriteria(host, window, "Symbol SWW zawiera").lines(), goodsCriteriaLayout)};
    printRun(host, {.name = title}, [&](Page& page) {
        // The captions are drawn by the ruling, so an area without goods, which gets an empty
        // Ruling, has no captions either. Without prices the foot is an empty function, which
        // printStocktaking tests before calling. The sums carried over run from the first page on,
        // not from the current one.
        const bool anyGoods = goods.hasRecords();
        printStocktaking(page, goods,
                         {.head = head,
                          .row = [&](const Canvas& canvas, const Record& record,
                                     int number) { return stockRow(grid, canvas, record, number); },
                          .layout = {.threshold = 260,
                                     .ruling = anyGoods ? captionedRuling(grid, true) : Ruling(),
                                     .foot = prices == Prices::None
                                                 ? std::function<void(Page&, const ListState&)>()
                                                 : ValueSums{.grid = grid, .layout = sums, .carriesPageOnly = false},
                                     .whenEmpty = WhenEmpty::EmptyTable},
                          .signatureLimit = 400,
                          .signatureDrop = 250});
    });
}

}  // namespace selvane
