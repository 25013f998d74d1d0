/*
 * Prints the documents of one goods item, with the period above them and a signature below. Two
 * areas are at work: the selected one gives the rows, while the window's one gives the goods item
 * named in the title. The host's VAT status picks one of two ready grids, and the row maker looks
 * at the number of columns in that grid to decide whether a rate is needed.
 */
#include "warehouse/lists/listing.h"
#include "warehouse/lists/lists.h"

namespace selvane {
namespace {

using namespace stock;

const Text printName = "Informacje o obrotach towaru";
constexpr TitleStyle lineStyle{.height = 65, .drop = 65};

// It must stay above the two grids, which copy it while the constants of this file are initialised
// in the order of their definition.
const std::vector<Column> columns{
    {.from = 0, .to = 300, .caption = {"Numer", "dokumentu"}},
    {.from = 300, .to = 500, .caption = {"Data", "dokumentu"}},
    {.from = 500, .to = 800, .caption = {"Numer faktury/", "paragonu"}},
    {.from = 800, .to = 1000, .caption = {"Data faktury/", "paragonu"}},
    {.from = 1000, .to = 1500, .caption = {"Kontrahent"}},
    {.from = 1500, .to = 1700, .caption = {"Ilość"}, .align = Align::Right},
    {.from = 1700, .to = 1900, .caption = {"Cena"}, .align = Align::Right},
};
const Column rateColumn{.from = 1900, .to = 2100, .caption = {"Stawka VAT"}};

Grid gridOf(std::vector<Column> shown) {
    return {.captions = {.height = 80, .textHeight = 40, .depths = {{57}, {40, 80}}},
            .inset = {5, 5},
            .columns = std::move(shown)};
}

/// A company outside VAT has no column of rates.
const Grid withRates = gridOf([] {
    std::vector<Column> all = columns;
    all.push_back(rateColumn);
    return all;
}());
const Grid withoutRates = gridOf(columns);

/// The page that only the signature needs names no warehouse.
Text titleOf(const Record& goods, const std::optional<Text>& warehouse) {
    // With warehouse "01" and index "A5" the brackets hold "01 A5"; without a warehouse they hold
    // "A5".
    const Text code = warehouse ? *warehouse + " " + goods[INDEX].trimmed() : goods[INDEX].trimmed();
    return printName + " " + goods[NAZWA].trimmed() + " (" + code + ")";
}

/// The goods area is read as the title is printed.
Draw titleOfGoods(const Area& goods, std::optional<Text> warehouse) {
    // The closure owns its copies of the area and the warehouse, because it runs after this
    // function has returned.
    return [goods, warehouse = std::move(warehouse)](Page& page) {
        printTitle(page, titleOf(goods, warehouse), lineStyle);
    };
}

/// The row's rule is at its top.
Row turnoverRow(const Grid& grid, const Canvas& canvas, const Record& turnover) {
    Host& host = canvas.host();
    FunkcjeMagazynu& documents = host.FUNKCJEMAGAZYNU;
    // The two document numbers are asked for without passing the record, so this relies on the
    // record's area being selected, as RowMaker promises.
    std::vector<Cell> cells{documents.NumerDokumentu(),
                            host.DTOCDRUK(turnover[DATA_DOK]),
                            documents.NumerFaktury(),
                            host.DTOCDRUK(turnover[DATA_FAKT]),
                            host.KONTRAHENT.nazwaMozliwieKrotka(turnover[NAZWA_SKR]),
                            host.ZLOTYILOSC(turnover[ILOSC]),
                            host.ZLOTYCENA(turnover[CENA])};
    // Seven cells are ready here. The grid with rates has eight columns, so 8 > 7 adds the rate;
    // the other has seven and gets nothing more.
    if (grid.columns.size() > cells.size()) {
        // The rate's code goes with the document's date, not with today's.
        cells.emplace_back(documents.stawkaVAT(turnover[STAWKAVAT], {.date = turnover[DATA_DOK]}));
    }
    Row row = grid.row(canvas, std::move(cells));
    // The capture copies the old draw function before the new one replaces it. Reaching it through
    // the row instead would make the function call itself.
    row.draw = [&grid, cells = row.draw](Page& page) {
        grid.rule(page);
        cells(page);
    };
    return row;
}

}  // namespace

void DRUKUJMOBROTTOWAREM(Host& host, const ListWindow& window) {
    // The rows come from whichever area is selected at the moment of the call, so it is taken
    // before other work begins.
    const Area turnover = Area::selected(host);
    const Area goods = window.area(host);
    const Text period =
        "Od: " + host.DTOCDRUK(window["OdData"].date()) + "  do: " + host.DTOCDRUK(window["DoData"].date());
    // The grids live as long as the program, so the captions and the rows may keep references to
    // them.
    const Grid& grid = host.oFirma.CzyWVAT() ? withRates : withoutRates;
    // Just the top and the bottom are passed on. There is no rule after a row, because turnoverRow
    // draws one above each row itself.
    const Ruling ruling = grid.ruling();
    printListing(
        {.name = printName}, turnover,
        {.title = {titleOfGoods(goods, host[cDomyslnyMagazyn].trimmed()), titleLine(period, lineStyle), gap(35)},
         .tableHead = {captionsOf(grid)},
         .row = [&](const Canvas& canvas, const Record& record,
                    int /*number*/) { return turnoverRow(grid, canvas, record); },
         .layout = ListLayout{.threshold = 170, .ruling = {.top = ruling.top, .bottom = ruling.bottom}},
         .signaturePageTitle =
             Blocks{titleOfGoods(goods, std::nullopt), titleLine(period, {.height = 65, .drop = 80})}});
}

}  // namespace selvane
