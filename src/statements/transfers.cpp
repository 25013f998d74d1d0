/*
 * Prints the transfers between warehouses that a window lists, with their value and its sum. The
 * entry function passes criteria, grid and row callback to printStatement. transferRow builds its
 * four cells through the same grid, in the order of the columns.
 */
#include "statements/frame.h"
#include "statements/statements.h"

namespace selvane {
namespace {

using namespace statements;

const Grid grid = statementGrid(
    lowCaptions,
    {
        {.from = 0, .to = 300, .caption = {"Numer", "dokumentu"}},
        {.from = 300, .to = 500, .caption = {"Data", "dokumentu"}, .align = Align::Centre},
        {.from = 500, .to = 1800, .caption = {"Kontrahent"}, .fit = Fit::OneLine},
        {.from = 1800, .to = 2100, .caption = {"Wartość", "dokumentu"}, .align = Align::Right, .summed = true},
    });

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    return Criteria(host, window)
        .text(1, "Symbol dokumentu")
        .text(2, "Kontrahent")
        .printDate(3, "Data dokumentu od")
        .printDate(4, "Data dokumentu do")
        .lines();
}

Row transferRow(const Canvas& canvas, const Record& transfer) {
    Host& host = canvas.host();
    // The number is that of the host's current document, so the record passed in must be that
    // document.
    return grid.row(canvas, {host.FUNKCJEMAGAZYNU.NumerDokumentu(), host.DTOCDRUK(transfer[DATA_DOK]),
                             contractorName(transfer), money(host, transfer[WARTOSC_D])});
}

}  // namespace

void DRUKUJMZESTAWIENIEPRZESUNIEC(Host& host, const ListWindow& window) {
    // The label of the sums lies in the right end of the wide contractor column and stops at 1800,
    // where the summed column begins.
    printStatement(host, window,
                   {.title = "Zestawienie przesunięć międzymagazynowych",
                    .criteria = criteria(host, window),
                    .grid = grid,
                    .row = transferRow,
                    .sums = SumRow{.labelFrom = 1400, .labelTo = 1800, .labelInset = {5, 5}}});
}

}  // namespace selvane
