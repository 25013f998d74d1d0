/*
 * Prints the payments statement: invoices with their value, the amount paid so far and the due
 * date. The entry function gives printStatement the criteria, the grid, paymentRow for the rows
 * and a closing step of its own. That step looks at the height left on the page and may print
 * nothing.
 */
#include "statements/frame.h"
#include "statements/statements.h"

namespace selvane {
namespace {

using namespace statements;

const Grid grid = statementGrid(
    lowCaptions,
    {
        {.from = 0, .to = 400, .caption = {"Numer", "faktury"}},
        {.from = 400, .to = 800, .caption = {"Numer", "dokumentu"}},
        {.from = 800, .to = 1400, .caption = {"Kontrahent"}, .fit = Fit::OneLine},
        {.from = 1400, .to = 1600, .caption = {"Wartość", "faktury"}, .align = Align::Right, .summed = true},
        {.from = 1600, .to = 1800, .caption = {"Dotychczas", "zapłacono"}, .align = Align::Right, .summed = true},
        {.from = 1800, .to = 2000, .caption = {"Termin", "zapłaty"}, .align = Align::Centre},
    });

// States other than 1 and 2 share the last text, so a new state needs a branch of its own here.
Text paymentState(int state) {
    if (state == 1) return "Zapłacone";
    return state == 2 ? "Niezapłacone" : "Niezapłacone w terminie";
}

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    return Criteria(host, window)
        .number(1, "Rok")
        .text(2, "Symbol dokumentu")
        .text(3, "Kontrahent")
        .choice(4, paymentState)
        .printDate(5, "Data od")
        .printDate(6, "Data do")
        .formatted(7, "Typ dokumentu", [](const Input& type) { return type.number() == 1 ? "sprzedaż" : "zakupy"; })
        .lines();
}

Row paymentRow(const Canvas& canvas, const Record& document) {
    Host& host = canvas.host();
    // NumerDokumentu gets no record and goes by the host's own state, so the row has to be made
    // while its document is the current one.
    return grid.row(
        canvas, {document[FAKTURA].trimmed(), host.FUNKCJEMAGAZYNU.NumerDokumentu(), contractorName(document),
                 money(host, document[WARTOSC_F]), money(host, document[WARTOSC_Z]), host.DTOCDRUK(document[TERMIN])});
}

/// This statement would rather go unsigned than take another page.
void printClosingIfRoom(Page& page, const Text& title) {
    // y falls towards the foot of the page. At 351 the closing is printed, at 350 it is left out.
    if (page.y > 350) printClosing(page, title);
}

}  // namespace

void DRUKUJMZESTAWIENIEZAPLAT(Host& host, const ListWindow& window) {
    // The label of the sums ends at 1400, where the first summed column begins.
    printStatement(host, window,
                   {.title = "Zestawienie zapłat",
                    .criteria = criteria(host, window),
                    .grid = grid,
                    .row = paymentRow,
                    .sums = SumRow{.labelFrom = 1000, .labelTo = 1400},
                    .closing = printClosingIfRoom});
}

}  // namespace selvane
