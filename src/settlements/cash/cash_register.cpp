/*
 * Prints the cash register, from the criteria of the list window to one call of printRegister.
 * Whether the criteria cover a single day is worked out once and then decides both the caption of
 * the second column and what its cells show, so the two agree.
 */
#include "settlements/cash/register.h"
#include "settlements/settlements.h"

namespace selvane {
namespace {

using namespace settlements;

constexpr int symbolCriterion = 1;
constexpr int firstDateCriterion = 2;

// Built for each print, as one caption depends on the dates. The eight columns must match the
// values returned by cells in number and order.
Grid gridWith(const Text& whenCaption) {
    return {.captions = {.height = 60, .textHeight = 31, .depths = {{45}, {30, 60}}},
            .textHeight = 35,
            .columns = {
                {.from = 0, .to = 300, .caption = {"Numer", "dokumentu"}},
                {.from = 300, .to = 475, .caption = {whenCaption, "operacji"}, .align = Align::Centre},
                summedColumn(475, 650, {"Przychód"}),
                summedColumn(650, 825, {"Rozchód"}),
                summedColumn(825, 1000, {"Saldo"}),
                wrappedColumn(1000, 1400, "Opis", {2, 2}),
                wrappedColumn(1400, 1800, "Zapłata za dokument", {2, 2}),
                wrappedColumn(1800, 2100, "Kontrahent", {2, 12}),
            }};
}

Criteria criteriaOf(Host& host, const ListWindow& window) {
    Criteria criteria(host, window);
    if (criteria.ticked(symbolCriterion)) {
        const Text symbol = nameAt(criteria.filter(symbolCriterion), {"BO", "KP", "KW"});
        // An empty name adds no line to the criteria.
        if (!symbol.empty()) criteria.add("Symbol", symbol);
    }
    addDocumentDates(criteria, firstDateCriterion);
    return criteria;
}

Cell symbolAndNumber(const Record& operation) {
    const Text symbol = operation[SYMBOL].trimmed();
    // The lambda holds its own copies of both texts, so drawing does not read the record again.
    // Symbol and number share one box, the number aligned to its right edge.
    return drawnCell(0, [symbol, number = cashNumber(operation)](const Canvas& canvas, TextBox box) {
        canvas.text(box, symbol);
        canvas.text(box, number, rightAligned);
    });
}

/// The register of a single day tells the time in place of the date.
std::vector<Cell> cells(bool oneDay, const Record& operation) {
    Host& host = operation.host();
    // STR pads with a blank and STRZERO with a zero: hour 9 and minute 5 give " 9: 05".
    const Text when =
        oneDay ? STR(operation[GODZINA], 2) + ": " + STRZERO(operation[MINUTA], 2) : host.DTOCDRUK(operation[DATA]);
    return {symbolAndNumber(operation), when,
            incomeCell(operation),      expenseCell(operation),
            balanceCell(operation),     operation[OPIS],
            operation[NUMER_DOK],       host.KONTRAHENT.nazwa(operation[NAZWA_SKR])};
}

}  // namespace

void DRUKUJROZLICZENIEKASA(Host& host, const ListWindow& window) {
    const Criteria criteria = criteriaOf(host, window);
    const bool oneDay = isOneDay(criteria, firstDateCriterion);
    const Text title = withBookYear(host, "Kasa");
    printRegister(host, window,
                  {.printName = title,
                   .title = title,
                   .criteria = criteria.lines(),
                   .filtered = criteria.ticked(symbolCriterion),
                   .grid = gridWith(oneDay ? "Godzina" : "Data"),
                   .cells = std::bind_front(cells, oneDay),
                   .threshold = 280,
                   .sums = {.labelFrom = 0, .labelTo = 475, .height = 40}});
}

}  // namespace selvane
