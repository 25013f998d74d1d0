/*
 * Prints the receipts that a window lists, with their value, whether they are posted and whether
 * they are fiscal. The entry function gathers the criteria and passes them to printStatement with
 * the grid and receiptRow. A row mixes two sources: fields of the record it is given, and host
 * functions that work without one.
 */
#include "statements/frame.h"
#include "statements/statements.h"

namespace selvane {
namespace {

using namespace statements;

const Grid grid = statementGrid(
    lowCaptions,
    {
        {.from = 0, .to = 400, .caption = {"Paragon"}},
        {.from = 400, .to = 600, .caption = {"Data", "paragonu"}, .align = Align::Centre},
        {.from = 600, .to = 1200, .caption = {"Kontrahent"}, .fit = Fit::OneLine},
        {.from = 1200, .to = 1400, .caption = {"Wartość", "Paragonu"}, .align = Align::Right, .summed = true},
        {.from = 1400, .to = 1600, .caption = {"Dokument", "zaksięgowany"}, .align = Align::Centre},
        {.from = 1600, .to = 1800, .caption = {"Paragon", "fiskalny"}, .align = Align::Centre},
    });

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    // The criterion is worded from two filters: the sign, kept apart under "znak", and the value
    // at position 5. They are joined as sign, space, amount.
    const auto comparison = [&](const Input& value) {
        const Text amount = host.ZLOTY(value.number());  // before its sign: a wrong value is the error named
        return window["znak"][1].text() + " " + amount;
    };
    return Criteria(host, window)
        .text(1, "Numer paragonu zawiera")
        .text(2, "Kontrahent")
        .printDate(3, "Data paragonu od")
        .printDate(4, "Data paragonu do")
        .formatted(5, "Wartość paragonu", comparison)
        .lines();
}

Row receiptRow(const Canvas& canvas, const Record& receipt) {
    Host& host = canvas.host();
    // Number and date are asked of the host without naming a record, so the receipt must be the
    // current one. The last cell gets no amount, as its column is not summed.
    return grid.row(canvas, {host.FUNKCJEMAGAZYNU.NumerParagonu().trimmed(),
                             host.DTOCDRUK(host.FUNKCJEMAGAZYNU.DataParagonu()), contractorName(receipt),
                             money(host, receipt[WARTOSC_F]), postingState(receipt), yesOrNo(receipt[LFISK])});
}

}  // namespace

void DRUKUJMZESTAWIENIEPARAGONOW(Host& host, const ListWindow& window) {
    // The label of the sums ends at 1200, where the one summed column begins.
    printStatement(host, window,
                   {.title = "Zestawienie paragonów",
                    .criteria = criteria(host, window),
                    .grid = grid,
                    .row = receiptRow,
                    .sums = SumRow{.labelFrom = 800, .labelTo = 1200}});
}

}  // namespace selvane
