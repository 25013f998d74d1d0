/*
 * Prints the bank register. It collects the criteria for the document dates and then hands
 * printRegister, in one call, a fixed grid, the function that turns an operation into cells, and
 * the place of the sums.
 */
#include "settlements/cash/register.h"
#include "settlements/settlements.h"

namespace selvane {
namespace {

using namespace settlements;

const Grid grid{.captions = {.height = 70, .textHeight = 36, .depths = {{52}, {35, 70}}},
                .textHeight = 40,
                .columns = {
                    {.from = 0, .to = 200, .caption = {"Data", "operacji"}, .align = Align::Centre},
                    wrappedColumn(200, 900, "Opis", {2, 2}),
                    summedColumn(900, 1100, {"Przychód"}),
                    summedColumn(1100, 1300, {"Koszt"}),
                    summedColumn(1300, 1500, {"Saldo"}),
                    wrappedColumn(1500, 1800, "Zapłata za dokument", {2, 12}),
                    wrappedColumn(1800, 2100, "Kontrahent", {2, 12}),
                }};

// One cell for each of the seven columns of the grid, in the same order; a column added there
// needs a cell at the same place here.
std::vector<Cell> cells(const Record& operation) {
    Host& host = operation.host();
    return {host.DTOCDRUK(operation[DATA]),
            operation[OPIS],
            incomeCell(operation),
            expenseCell(operation),
            balanceCell(operation),
            operation[NUMER_DOK],
            host.KONTRAHENT.nazwa(operation[NAZWA_SKR])};
}

}  // namespace

void DRUKUJROZLICZENIEBANKI(Host& host, const ListWindow& window) {
    Criteria criteria(host, window);
    // The dates start at filter 1 here, while the cash register has its symbol there and its dates
    // from 2.
    addDocumentDates(criteria, 1);
    printRegister(host, window,
                  {.printName = "Bank",
                   .title = withBookYear(host, "Bank"),
                   .criteria = criteria.lines(),
                   .grid = grid,
                   .cells = cells,
                   .threshold = 320,
                   .sums = {.labelFrom = 200, .labelTo = 900, .labelInset = {10, -90}, .height = 45},
                   .ruleUnderOpeningBalance = true});
}

}  // namespace selvane
