/*
 * Prints individual prices in one of two shapes: a contractor's prices for the goods, or a goods
 * item's prices for the contractors. The arguments are first checked and turned into a PriceList,
 * which then settles the columns, the captions over them and the cells of the rows. These three
 * must agree on the shape and on the number of prices. The captions of the price columns are drawn
 * apart from the grid's own, because their names come from the host.
 */
#include "warehouse/lists/listing.h"
#include "warehouse/lists/lists.h"

namespace selvane {
namespace {

using namespace stock;

const Text printName = "Cennik indywidualny";
constexpr int prices = 4;
// Prices are numbered from 1 and this array from 0, so price 3 is priceFields[2].
const Field<double> priceFields[prices] = {WARTOSC, WARTOSC2, WARTOSC3, WARTOSC4};

/// Whose prices are listed: a contractor's for the goods, or a goods item's for the contractors.
enum class Rows { Goods, Contractors };

struct PriceList {
    Rows rows = Rows::Goods;
    Text subject;
    std::optional<int> price;  ///< One sale price; all four without it.
};

PriceList read(const Input& contractor, const Input& goods, const Input& price) {
    const bool ofContractor = contractor.is(Value::Kind::Text);
    // The two tests are equal when both arguments are given or when neither is, and both cases are
    // rejected. Past this line exactly one of them names the subject.
    if (ofContractor == goods.is(Value::Kind::Array)) goods.reject("expected either a contractor or a goods item");
    PriceList list{.rows = ofContractor ? Rows::Goods : Rows::Contractors,
                   .subject = ofContractor ? contractor.text() : goods[2].text()};
    // Nil and 0 both mean all four prices; -1 or 5 is rejected.
    const int number = price.isNil() ? 0 : price.integer();
    if (number < 0 || number > prices) price.reject("expected a sale price from 1 to 4, or none");
    if (number > 0) list.price = number;
    return list;
}

Text priceName(Host& host, int price) {
    return host[aCenySprzedazy][price].text();
}

Grid gridOf(const PriceList& list) {
    Grid grid{.captions = {.height = 80, .textHeight = 40, .depths = {{60}}}, .inset = {5, 5}};
    if (list.rows == Rows::Goods) {
        grid.columns = {{.from = 0, .to = 500, .caption = {"Indeks"}},
                        {.from = 500, .to = 1300, .caption = {"Nazwa"}, .fit = Fit::Wrapped}};
    } else {
        grid.columns = {{.from = 0, .to = 1300, .caption = {"Kontrahent"}, .fit = Fit::Wrapped}};
    }
    const double width = list.price ? 800 : 200;
    // Four prices stand at 1300, 1500, 1700 and 1900, each 200 wide. A single one starts as 1300
    // to 1500 and is widened to 2100 after the loop.
    for (int n = 0; n < (list.price ? 1 : prices); ++n) {
        grid.columns.push_back({.from = 1300 + n * width, .to = 1500 + n * width, .align = Align::Right});
    }
    if (list.price) grid.columns.back().to = 2100;
    return grid;
}

/// The names of the prices may take two lines; with all four they stand higher.
Draw priceCaptions(Host& host, const PriceList& list) {
    // The boxes are measured from the page's height before captionsOf has run, so this block has
    // to stay ahead of it in the table's head.
    return [&host, list](Page& page) {
        const Wrapping twoLines{.step = 40, .style = centred};
        if (list.price) return page.fitted({1300, page.y - 60, 800, 40}, priceName(host, *list.price), twoLines, 2);
        for (int n = 1; n <= prices; ++n) {
            // The left edges match gridOf: price 1 gives 1100 + 200 = 1300 and price 4 gives 1900.
            page.fitted({1100.0 + 200 * n, page.y - 40, 200, 40}, priceName(host, n), twoLines, 2);
        }
    };
}

/// A ticked price whose name is empty has no line, though "Kryterium" still stands.
Draw criteria(Host& host, const ListWindow& window) {
    // The texts are worked out once, when the head is built, and the closure repeats them on each
    // page that it heads.
    Criteria ticked(host, window);
    ticked.formatted(1, "Indeks", [](const Input& value) { return value.text(); });
    ticked.formatted(2, "Kontrahent", [](const Input& value) { return value.text(); });
    bool any = ticked.ticked(1) || ticked.ticked(2);
    for (int n = 1; n <= prices; ++n) {
        // The price filters are criteria 4 to 7, so price 2 is ticked under number 5, while its
        // sign is kept under number 2.
        if (!ticked.ticked(3 + n)) continue;
        any = true;
        const Text price = host.ZLOTYCENA(ticked.filter(3 + n).number());  // before its sign: a wrong price is named
        const Text value = window["znak"][n].text() + " " + price;
        if (const Text name = priceName(host, n); !name.empty()) ticked.add(name, value);
    }
    return [any, lines = ticked.lines()](Page& page) {
        // With nothing ticked the block takes no height at all, not even the closing 20.
        if (!any) return;
        if (lines.empty()) page.text(page.lineBox(0, 400, 45), "Kryterium");
        printCriteria(page, lines, {});
        page.y -= 20;
    };
}

Row priceRow(const Grid& grid, const PriceList& list, const Canvas& canvas, const Record& row) {
    Host& host = canvas.host();
    std::vector<Cell> cells;
    if (list.rows == Rows::Goods) {
        cells = {row[INDEX].trimmed(), row[NAZWA].trimmed()};
    } else {
        cells = {host.KONTRAHENT.nazwa(row[NAZWA_SKR])};
    }
    // This yields one cell or four, as many as gridOf made price columns, and in the same order.
    for (int n = 1; n <= prices; ++n) {
        if (!list.price || *list.price == n) cells.emplace_back(host.ZLOTYCENA(row[priceFields[n - 1]]));
    }
    return grid.row(canvas, std::move(cells));
}

}  // namespace

void DRUKUJMCENNIK(Host& host, const ListWindow& window, const Input& contractor, const Input& goods,
                   const Input& price) {
    const PriceList list = read(contractor, goods, price);
    // The captions, the ruling and the row maker refer to these locals, so the printing has to be
    // finished before this function returns.
    const Grid grid = gridOf(list);
    const Draw title = titleLine("Cennik indywidualny dla " + list.subject.trimmed() + " [" + host[cDomyslnyMagazyn] +
                                     " " + host[cDomyslnyMagazynNazwa] + "]",
                                 {.height = 60, .drop = 70});
    // No signaturePageTitle is given, so a page for the signature alone repeats this title.
    printListing({.name = printName}, window.area(host),
                 {.title = {title},
                  .tableHead = {criteria(host, window), priceCaptions(host, list), captionsOf(grid), gap(10)},
                  .row = [&](const Canvas& canvas, const Record& row,
                             int /*number*/) { return priceRow(grid, list, canvas, row); },
                  .layout = ListLayout{.threshold = 160, .ruling = grid.ruling()},
                  .signatureDrop = 220});
}

}  // namespace selvane
