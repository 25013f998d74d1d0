/*
 * Prints the offers that a window lists as a grid with a row of sums. The entry function turns the
 * window's filters into criteria and hands them to printStatement with the title, the grid and
 * offerRow, a callback that makes one row from one record. The grid is shared: it is given to the
 * statement and also builds the cells of the rows, so a change of columns affects both.
 */
#include "statements/frame.h"
#include "statements/statements.h"

namespace selvane {
namespace {

using namespace statements;

// The due date and the last column's texts keep to the left part of their columns.
const Grid grid = statementGrid(
    tallCaptions,
    {
        {.from = 0, .to = 200, .caption = {"Numer", "oferty"}, .align = Align::Right},
        {.from = 200, .to = 400, .caption = {"Data", "oferty"}, .align = Align::Centre},
        {.from = 400, .to = 1200, .caption = {"Kontrahent"}, .fit = Fit::OneLine},
        {.from = 1200, .to = 1600, .caption = {"Termin", "realizacji"}, .align = Align::Centre, .inset = Inset{5, 205}},
        {.from = 1600, .to = 1800, .caption = {"Wartość", "oferty"}, .align = Align::Right, .summed = true},
        {.from = 1800, .to = 2100, .caption = {"Zrealizowano"}, .inset = Inset{5, 155}, .summed = true},
    });

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    return Criteria(host, window)
        .text(1, "Symbol")
        .text(2, "Kontrahent")
        .either(3, "Oferty zrealizowane", "Oferty nie zrealizowane")
        .printDate(4, "Data oferty od")
        .printDate(5, "Data oferty do")
        .printDate(6, "Termin realizacji od")
        .printDate(7, "Termin realizacji do")
        .lines();
}

Row offerRow(const Canvas& canvas, const Record& offer) {
    Host& host = canvas.host();
    // The cells stand in the order of the grid's six columns. The last cell gets the value beside
    // the flag, since its column is marked as summed.
    return grid.row(
        canvas, {listNumber(offer), host.DTOCDRUK(offer[DATA_DOK]), contractorName(offer), host.DTOCDRUK(offer[TERMIN]),
                 money(host, offer[WARTOSC_D]), yesOrNo(offer[ZREALIZ], offer[WARTOSC_D])});
}

}  // namespace

void DRUKUJMZESTAWIENIEOFERT(Host& host, const ListWindow& window) {
    // The label of the sums ends at 1600, where the first summed column begins.
    printStatement(host, window,
                   {.title = "Zestawienie ofert",
                    .criteria = criteria(host, window),
                    .grid = grid,
                    .row = offerRow,
                    .sums = SumRow{.labelFrom = 1200, .labelTo = 1600}});
}

}  // namespace selvane
