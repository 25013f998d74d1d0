/*
 * Prints the production documents of a window as a plain list of number, date and contractor.
 * Criteria, grid and row callback go to printStatement together, and the callback fills the same
 * grid that the statement is given.
 */
#include "statements/frame.h"
#include "statements/statements.h"

namespace selvane {
namespace {

using namespace statements;

const Grid grid =
    statementGrid(lowCaptions, {
                                   {.from = 0, .to = 300, .caption = {"Numer", "dokumentu"}},
                                   {.from = 300, .to = 500, .caption = {"Data", "dokumentu"}, .align = Align::Centre},
                                   {.from = 500, .to = 2100, .caption = {"Kontrahent"}, .fit = Fit::OneLine},
                               });

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    return Criteria(host, window)
        .text(1, "Kontrahent")
        .printDate(2, "Data dokumentu od")
        .printDate(3, "Data dokumentu do")
        .lines();
}

Row productionRow(const Canvas& canvas, const Record& document) {
    Host& host = canvas.host();
    // The number comes from the host's current document, while the date and contractor come from
    // the record; both must be the same document when the row is made.
    return grid.row(
        canvas, {host.FUNKCJEMAGAZYNU.NumerDokumentu(), host.DTOCDRUK(document[DATA_DOK]), contractorName(document)});
}

}  // namespace

void DRUKUJMZESTAWIENIEPRODUKCJI(Host& host, const ListWindow& window) {
    // No column is marked as summed, so no sums row is given; a column with amounts would need
    // both.
    printStatement(host, window,
                   {.title = "Zestawienie dokumentów produkcji",
                    .criteria = criteria(host, window),
                    .grid = grid,
                    .row = productionRow,
                    .threshold = 100});
}

}  // namespace selvane
