/*
 * Prints a table with a row per asset and, after the last, a closing row of four sums. One
 * constant Register holds the layout and the function that makes the cells. The run builds the
 * list and the page frame from it and passes the rows and the summary to a single page flow as two
 * sections. The two share the sums in the list's state, so the summary has to come second.
 */
#include "fixedassets/registers/columns.h"
#include "fixedassets/registers/filters.h"
#include "fixedassets/registers/register.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane {
namespace {

using namespace fixedassets;

constexpr Inset amountInset{0, 5};

std::vector<Column> columns() {
    Column initialValue = amountColumn(1700, 1880, {"Wartość", "początkowa"});
    // The initial value carries caption depths of its own, 60 and 100, where the grid has 70 and
    // 110 for two lines.
    initialValue.captionDepths = {60, 100};
    return {
        {.from = 0, .to = 50, .caption = {"L.p."}},
        {.from = 50, .to = 200, .caption = {"Data", "nabycia"}, .align = Align::Centre},
        {.from = 200, .to = 350, .caption = {"Data przyjęcia", "do użytkowania"}, .align = Align::Centre},
        {.from = 350, .to = 600, .caption = {"Numer dokumentu", "nabycia"}},
        {.from = 600, .to = 850, .caption = {"Numer", "inwentarzowy"}},
        wideDescription.column(),
        {.from = 1450, .to = 1700, .caption = {"Symbol klasyfikacji", "środków trwałych"}},
        initialValue,
        {.from = 1880, .to = 2060, .caption = {"Rodzaj", "amortyzacji"}, .align = Align::Centre},
        {.from = 2060, .to = 2160, .caption = {"Stawka", "%"}, .align = Align::Right, .inset = amountInset},
        {.from = 2160, .to = 2260, .caption = {"Wsp.", "przel."}, .align = Align::Right, .inset = amountInset},
        amountColumn(2260, 2440, {"Miesięczny odpis", "amortyzacyjny"}),
        amountColumn(2440, 2620, {"Wartość", "inwentarzowa"}),
        amountColumn(2620, 2800, {"Dotychczasowe", "umorzenie"}),
        {.from = 2800, .to = 2950, .caption = {"Data likwidacji", "lub zbycia"}, .align = Align::Centre},
    };
}

/// An asset without a value has no monthly write-off, and adds only its accumulated depreciation to the sums.
/// The inventory values are shown as the host works them out, but summed as value less depreciation.
std::vector<Cell> cells(const Canvas& canvas, const Record& asset, int number) {
    Host& host = canvas.host();
    const double accumulated = asset[UMORZENIE];
    const double value = host.application.wartoscPoczatkowaPelna(asset[NR_INWEN], asset[WART_POCZ]);
    const double inventoryValue = host.application.wartoscInwentarzowa(asset[NR_INWEN], asset[WART_POCZ], accumulated);
    // With a value of 1000 and depreciation of 400 the inventory column adds 600 to its sum,
    // whatever amount it shows. With a value of 0 it adds 0, and the 400 still goes into the
    // depreciation sum.
    const bool valued = !isZero(value);
    // Cells are matched to columns by position: these nine follow the identity cells, which fill
    // the six columns up to the description.
    return joined(identityCells(canvas, asset, number),
                  {asset[GR_RODZ].trimmed(), money(host, value), nearestMethodName(host, asset[AMORTYZ]),
                   host.ZLOTY(asset[ST_AMORT]), host.ZLOTY(asset[WSKAZNIK]), money(host, valued ? asset[MIES_OA] : 0),
                   Cell(host.ZLOTY(inventoryValue), valued ? value - accumulated : 0), money(host, accumulated),
                   DTOC(asset[DATA_LIK]).trimmed()});
}

// It lasts as long as the program, so the frame, rows and list of a run may refer to it. The least
// row height of 0 leaves the height to the cells.
const Register listing{.title = "Kartoteka Środków Trwałych rok ",
                       .criteriaCaption = "Kryterium: ",
                       .grid = registerGrid({{90}, {70, 110}}, 0, columns()),
                       .description = wideDescription,
                       .units = {.width = 150},
                       .cells = cells,
                       .threshold = 10};

/// Under the last row or, when that has ended too low, a little under the head of a page of its own.
Section summary(const RuledList& list) {
    // The sums are fetched when the section prints, not when it is made, so the rows before it are
    // already counted. The list must outlive the section.
    return keptWhole([](const Page& page) { return page.isAbove(100); },
                     [&list](Page& page) {
                         if (page.fresh()) page.y -= 10;
                         DRUKUJSTPODSUMOWANIE(page, list.state().sums.total());
                     });
}

}  // namespace

void DRUKUJSTNAGLOWEK(Page& page, const std::vector<Text>& criteria) {
    printRegisterHead(page, listing, criteria);
}

void DRUKUJSTPODSUMOWANIE(Page& page, const ColumnAmounts& sums) {
    const Grid& grid = listing.grid;
    for (const Column& column : grid.columns) {
        // True for the three columns between 1880 and 2260, which have no sums: method, rate and
        // factor. Their boxes are placed by page.y before printSumRow gets the page.
        const bool betweenSums = column.from >= 1880 && column.to <= 2260;
        if (betweenSums && grid.shows(page, column)) {
            page.greyBox({column.from, page.y - grid.textHeight}, {column.to, page.y});
        }
    }
    grid.printSumRow(page, {.labelFrom = 1450, .labelTo = 1700, .labelInset = {10, -10}}, "Podsumowanie", sums);
    page.y -= 10;
}

void DRUKUJST(Host& host, const ListWindow& window) {
    const std::vector<Text> criteria = tickedFilters(host, window, MethodFilter::Present);
    printRun(host, {.name = "Kartoteka środków trwałych", .field = wideLandscape}, [&](Page& page) {
        // The rows and the list keep references to the assets, so the area is declared first and
        // outlives them.
        const ListedArea assets(window.area(host));
        RuledList list(registerRows(page, listing, assets), registerList(listing, assets));
        PageFrame frame = registerFrame(listing, criteria);
        frame.rewind = bookmarkIn(list);
        PageFlow(page, frame).print({list.section(), summary(list)});
        // The frame signs off a page before a break; no break follows the last page, so it is
        // signed here.
        signOff(page);
    });
}

}  // namespace selvane
