/*
 * Prints table A1 as two registers over the same assets, which share the columns up to 1450 and
 * differ to the right of it. A common function builds the shared layout, and each part then adds
 * its cells and its own rules for units, totals or ruling. In a full run part A goes first, and
 * part B starts on a new page with the page number set back. Each part opens the window's area and
 * reads the criteria for itself.
 */
#include "fixedassets/registers/columns.h"
#include "fixedassets/registers/filters.h"
#include "fixedassets/registers/register.h"
#include "layout/print_run.h"

namespace selvane {
namespace {

using namespace fixedassets;

/// The two parts have the same left half.
Register part(const Text& pageSuffix, const std::vector<Column>& rightHalf) {
    const std::vector<Column> leftHalf{
        rowNumberColumn(),
        {.from = 50, .to = 200, .caption = {"Data", "nabycia"}, .align = Align::Centre},
        {.from = 200, .to = 350, .caption = {"Data", "przekazania", "do użytkowania"}, .align = Align::Centre},
        {.from = 350, .to = 600, .caption = {"Numer", "dokumentu", "nabycia"}},
        {.from = 600, .to = 850, .caption = {"Numer", "inwentarzowy"}},
        wideDescription.column(),
    };
    // The cells are still null here, so a part must set them before it prints rows. Its right half
    // has to start at 1450, where the description ends.
    return {.title = "Ewidencja Środków Trwałych - rok ",
            .pageSuffix = pageSuffix,
            .grid = registerGrid({{98}, {75, 124}, {50, 98, 146}}, 70, joined(leftHalf, rightHalf)),
            .description = wideDescription,
            .threshold = 120,
            .blankRowWhenEmpty = true};
}

std::vector<Column> valueColumns() {
    // The negative first inset starts the text box 50 to the left of the column, at 2150 for the
    // one from 2200, which gives long amounts more room.
    constexpr Inset reachingLeft{-50, 5};
    return {
        {.from = 1450, .to = 1750, .caption = {"Symbol klasyfikacji", "środka trwałego"}},
        amountColumn(1750, 1900, {"Wartość", "początkowa"}),
        amountColumn(1900, 2050, {"Wartość", "inwentarzowa"}),
        {.from = 2050, .to = 2200, .caption = {"Stawka", "amortyzacyjna"}, .align = Align::Right, .inset = Inset{0, 5}},
        amountColumn(2200, 2350, {"Odpis", "amortyzacyjny", "w roku"}, reachingLeft),
        amountColumn(2350, 2500, {"Dotychczasowe", "odpisy", "amortyzacyjne"}, reachingLeft),
        amountColumn(2500, 2650, {"Wartość", "ulepszenia", "w roku"}, reachingLeft),
        {.from = 2650, .to = 2800, .caption = {"Zaktualizowana", "wartość", "początkowa"}},
        {.from = 2800, .to = 2950, .caption = {"Zaktualizowana", "kwota odpisów", "amortyzacyjnych"}},
    };
}

/// The host keeps no revalued amounts, so the last two columns stay empty.
std::vector<Cell> valueCells(const Canvas& canvas, const Record& asset, int number) {
    Host& host = canvas.host();
    // Nine cells for the nine value columns. The two empty ones hold the places of the revalued
    // amounts and keep the row as long as the columns.
    return joined(identityCells(canvas, asset, number),
                  {asset[GR_RODZ].trimmed(), money(host, asset[WART_POCZ]), moneyOrBlank(host, asset[WART_INWEN]),
                   rateCell(host, asset), moneyOrBlank(host, asset[ODPIS_ROCZ]), moneyOrBlank(host, asset[UMORZENIE]),
                   moneyOrBlank(host, asset[ULEPSZENIE]), Cell(), Cell()});
}

Register partA() {
    Register values = part("a", valueColumns());
    // These two columns aren't summed, so the unit row would leave them without a unit. They are
    // named by their left edges, which must equal those in valueColumns() exactly.
    values.units = {.alsoAt = {2650, 2800}};
    values.cells = valueCells;
    // The row of totals starts 15 lower than the last row ends, with its label on the left sheet
    // only.
    values.totals = TotalsRow{.gapAbove = 15};
    return values;
}

std::vector<Column> liquidationColumns() {
    return {
        {.from = 1450, .to = 1600, .caption = {"Data", "likwidacji", "lub zbycia"}, .align = Align::Centre},
        {.from = 1600, .to = 2950, .caption = {"Podstawa", "likwidacji"}, .fit = Fit::TwoLines},
    };
}

std::vector<Cell> liquidationCells(const Canvas& canvas, const Record& asset, int number) {
    // The basis of a liquidation is free text, and its column, 1350 wide, is set to fit it in two
    // lines.
    return joined(identityCells(canvas, asset, number), {dateIfAny(asset[DATA_LIK]), asset[PODSTAWA].trimmed()});
}

Register partB() {
    Register liquidations = part("b", liquidationColumns());
    liquidations.cells = liquidationCells;
    // When a row moves to the next page while y is above the threshold of 120, the rules are drawn
    // down to 0. There are no totals, so nothing is printed under them.
    liquidations.rulesFillPage = true;
    return liquidations;
}

}  // namespace

void DRUKUJTABELEA1NAGLOWEK(Page& page, const std::vector<Text>& criteria, PageLine line) {
    printRegisterHead(page, partA(), criteria, line);
}

void DRUKUJTABELEA1NAGLOWEKB(Page& page, const std::vector<Text>& criteria, PageLine line) {
    printRegisterHead(page, partB(), criteria, line);
}

void DRUKUJTABELEA1A(Page& page, const ListWindow& window) {
    printRegister(page, partA(), window, windowCriteria(window));
}

void DRUKUJTABELEA1B(Page& page, const ListWindow& window) {
    printRegister(page, partB(), window, windowCriteria(window));
}

void DRUKUJTABELEA1(Host& host, const ListWindow& window) {
    printRun(host, {.name = "Ewidencja środków trwałych", .field = wideLandscape}, [&](Page& page) {
        DRUKUJTABELEA1A(page, window);
        // The printer library is told that the count starts again, and part B numbers its pages as part A did.
        page.startPage(1);
        // Set after the new page is started and before part B prints its first head, which takes
        // the number from here. If the run began at 5, that head shows 5 with part B's suffix.
        page.number = host[DrukarkaPoczatkowa];
        DRUKUJTABELEA1B(page, window);
    });
}

}  // namespace selvane
