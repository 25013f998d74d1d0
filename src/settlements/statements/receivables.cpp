/*
 * Prints the debts of contractors, a row for each record of the window's area, with sums at the
 * foot. The sentence about the debt limits is worked out once before the run, and printHead puts
 * it between the heading and the captions.
 */
#include "layout/print_run.h"
#include "settlements/frame.h"
#include "settlements/settlements.h"

namespace selvane {
namespace {

using namespace settlements;

const Grid grid{.captions = {.height = 80, .textHeight = 41, .depths = {{60}, {40, 80}}},
                .columns = {
                    {.from = 0, .to = 800, .caption = {"Kontrahent"}, .fit = Fit::Wrapped, .inset = Inset{5, -5}},
                    {.from = 800, .to = 900, .caption = {"Waluta"}},
                    summedColumn(900, 1300, {"Suma kwot", "do zapłaty"}),
                    summedColumn(1300, 1700, {"Dotychczas", "zapłacono"}),
                    summedColumn(1700, 2100, {"Pozostało", "do zapłaty"}),
                }};

/// "" without a limit.
Text debtLimits(Host& host, const ListWindow& window) {
    const auto amount = [&](const Input& limit) { return host.ZLOTY(limit.number()); };
    // Each limit brings its own leading space and the two are joined without a separator, so they
    // read " od ... do ..." and fit directly after "zadłużeniu".
    const Text limits =
        AJOIN(Criteria(host, window).formatted(1, " od ", amount).formatted(2, " do ", amount).sentences(), "");
    return limits.empty() ? Text() : "Dla kontrahentów o łącznym zadłużeniu" + limits + ".";
}

void printHead(Page& page, const Text& title, const Text& limits) {
    printListHead(page, withBookYear(page.host(), title));
    // Without a limit the 80 units for the sentence are not taken, and the captions follow the
    // heading directly.
    if (!limits.empty()) {
        page.text({0, page.y - 60, 2100, 50}, limits);
        page.y -= 80;
    }
    printCaptions(page, grid);
}

/// The rows carry no exchange rate, so the sums take the amounts of all currencies as they stand.
Row debtRow(const Page& page, const Record& debt) {
    Host& host = page.host();
    return grid.row(page, {host.KONTRAHENT.nazwa(debt[NAZWA_SKR]), debt[WALUTA], money(host, debt[BRUTTO]),
                           money(host, debt[WARTOSC_Z]), money(host, debt[DO_ZAPLATY])});
}

void printFoot(Page& page, const ListState& list) {
    const auto printRow = [&](const Text& label, const ColumnAmounts& sums) {
        // The currency column from 800 to 900 is greyed, as a sum over several currencies has no
        // single one to name.
        page.greyBox({800, page.y - grid.textHeight}, {900, page.y});
        grid.printSumRow(page, {.labelFrom = 0, .labelTo = 800}, label, sums);
    };
    // The flag is false when no rows follow and nothing was carried over, as on a list of one
    // page.
    printSumRows(list.sums, list.more || list.sums.carried.anyNonZero(), printRow);
}

}  // namespace

void DRUKUJROZLICZENIEZESTAWIENIENALEZNOSCI(Host& host, const ListWindow& window, const Text& title) {
    const Text limits = debtLimits(host, window);
    printRun(host, {.name = title}, [&](Page& page) {
        const ListedArea debts(window.area(host));
        printPages(page, [&](Page& top) { printHead(top, title, limits); },
                   rowsOf(debts, [&](const Record& debt, int /*number*/) { return debtRow(page, debt); }),
                   {.threshold = 360, .ruling = grid.ruling(), .foot = printFoot});
    });
}

}  // namespace selvane
