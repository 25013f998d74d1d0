/*
 * Prints the orders that a window lists, with the days left until each open order is due. The
 * entry function passes printStatement the criteria, the grid and orderRow, which turns a record
 * into nine cells in the order of the grid's columns. Three columns are summed: the value, and the
 * two flags for done and reserved, whose cells get the same value.
 */
#include "statements/frame.h"
#include "statements/statements.h"

namespace selvane {
namespace {

using namespace statements;

// The caption at 1000 has three lines, so the height of the captions must leave room for three.
const Grid grid = statementGrid(
    tallCaptions,
    {
        {.from = 0, .to = 200, .caption = {"Numer", "zamówienia"}, .align = Align::Right},
        {.from = 200, .to = 400, .caption = {"Data", "zamówienia"}, .align = Align::Centre},
        {.from = 400, .to = 1000, .caption = {"Kontrahent"}, .fit = Fit::OneLine},
        {.from = 1000, .to = 1200, .caption = {"Numer", "zamówienia", "kontrahenta"}},
        {.from = 1200, .to = 1400, .caption = {"Termin", "realizacji"}, .align = Align::Centre},
        {.from = 1400, .to = 1600, .caption = {"Pozostało do", "realizacji dni"}, .align = Align::Right},
        {.from = 1600, .to = 1800, .caption = {"Wartość", "zamówienia"}, .align = Align::Right, .summed = true},
        {.from = 1800, .to = 1950, .caption = {"Zrealizowano"}, .summed = true},
        {.from = 1950, .to = 2100, .caption = {"Zarezerwowano"}, .summed = true},
    });

// The numbers are positions of filters in the window, so they must change with it; the order of
// the calls is that of the lines.
std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    return Criteria(host, window)
        .text(1, "Symbol")
        .text(2, "Kontrahent")
        .either(3, "Zamówienia zarezerwowane", "Zamówienia nie zarezerwowane")
        .either(4, "Zamówienia zrealizowane", "Zamówienia nie zrealizowane")
        .printDate(5, "Data zamówienia od")
        .printDate(6, "Data zamówienia do")
        .printDate(7, "Termin realizacji od")
        .printDate(8, "Termin realizacji do")
        .lines();
}

/// Each field is read once: the row needs some of them twice, and every read goes to the table.
Row orderRow(const Canvas& canvas, const Record& order) {
    Host& host = canvas.host();
    const double value = order[WARTOSC_D];
    const bool done = order[ZREALIZ];
    const Date due = order[TERMIN];
    const Date today = host.DATE();
    // An order that is done or past its date leaves the cell blank, so no negative number is
    // printed. An open order due on the 10th gives "3" on the 7th and "0" on the 10th itself.
    const Text daysLeft = !done && due >= today ? STRTRIM(due - today) : Text();
    return grid.row(canvas, {listNumber(order), host.DTOCDRUK(order[DATA_DOK]), contractorName(order),
                             order[NR_ZAM_K].trimmed(), host.DTOCDRUK(due), daysLeft, money(host, value),
                             yesOrNo(done, value), yesOrNo(order[ZAREZERW], value)});
}

}  // namespace

void DRUKUJMZESTAWIENIEZAMOWIEN(Host& host, const ListWindow& window) {
    // The label spans the two columns before 1600, where the first summed column begins.
    printStatement(host, window,
                   {.title = "Zestawienie zamówień",
                    .criteria = criteria(host, window),
                    .grid = grid,
                    .row = orderRow,
                    .sums = SumRow{.labelFrom = 1200, .labelTo = 1600}});
}

}  // namespace selvane
