/*
 * Prints the totals of the three ABC classes on a single page. The caller passes counts, values
 * and shares ready-made; readClassSums builds them from the host's rows, and the print function
 * draws the first three. Both refuse fewer than three classes and ignore extra ones. The classes
 * appear in the order given, without sorting.
 */
#include "layout/signature.h"
#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

constexpr int classCount = 3;

// A caption of one line has its depth at 60, which leaves 20 above and below a text 40 high in the
// band of 80. Two lines at 40 and 80 fill the band.
const Grid grid{.captions = {.height = 80, .textHeight = 40, .depths = {{60}, {40, 80}}},
                .textHeight = 45,
                .inset = {0, 10},
                .columns = {
                    {.from = 0, .to = 100, .caption = {"Klasa"}, .align = Align::Centre, .inset = Inset{}},
                    {.from = 100, .to = 400, .caption = {"Liczebność"}, .align = Align::Right},
                    {.from = 400, .to = 700, .caption = {"Udział", "liczebności"}, .align = Align::Right},
                    {.from = 700, .to = 1000, .caption = {"Wartość"}, .align = Align::Right},
                    {.from = 1000, .to = 1300, .caption = {"Udział", "wartości"}, .align = Align::Right},
                }};

// The share is a percentage already: 25 prints as 25 with two decimals, not as 2500%.
Text percent(double share) {
    return decimalText(share, 2) + "%";
}

void printClass(Page& page, const ClassSums& sums) {
    const Row row = grid.row(page, {sums.name.trimmed(), decimalText(sums.items, 0), percent(sums.itemsShare),
                                    page.host().ZLOTYCENA(sums.value), percent(sums.valueShare)});
    row.draw(page);
    // Drawing leaves the page's position to the caller, so the row's height is taken off here. The
    // ruling's afterRow then works from under the row.
    page.y -= row.height;
}

/// One page, which always has room for everything: no page break.
void printClasses(Page& page, const std::vector<ClassSums>& classes, const Text& title) {
    printCompanyHeader(page);
    printTitle(page, title, {.height = 60, .drop = 70});
    grid.printCaptions(page);
    const Ruling ruling = grid.ruling();
    // With no list to drive the ruling, its three steps are called by hand: top before the first
    // row, afterRow below each one, bottom at the end.
    ruling.top(page);
    for (const ClassSums& sums : classes) {
        printClass(page, sums);
        ruling.afterRow(page);
    }
    ruling.bottom(page);
    page.y -= 220;
    printSignatureLine(page, {0, page.y}, page.host()[cDrukarkaPodpis], "(sporządził)");
    signOff(page);
}

ClassSums readClass(const Input& row) {
    // Elements count from 1, so a size of at least 5 covers row[1] to row[5]. Further elements are
    // ignored.
    if (row.size() < 5) row.reject("a class needs five elements: class, items, their share, value, its share");
    return {row[1].text(), row[2].number(), row[3].number(), row[4].number(), row[5].number()};
}

}  // namespace

std::vector<ClassSums> readClassSums(const Input& rows) {
    if (rows.size() < classCount) rows.reject("expected the rows of three classes");
    std::vector<ClassSums> classes;
    // Rows count from 1 as well. Of five rows, the first three are read.
    for (int row = 1; row <= classCount; ++row) classes.push_back(readClass(rows[row]));
    return classes;
}

void DRUKUJMRAPORTABCSUMY(Host& host, const std::vector<ClassSums>& classes, const ListWindow& window) {
    // This check must come before the copy below, since begin() + classCount would run past the
    // end of a shorter vector.
    if (classes.size() < classCount) throw Error("the sums of the ABC classification need three classes");
    const Text title = "Sumy klasyfikacji ABC sprzedaży " + warehousePeriod(host, window);
    const std::vector<ClassSums> shown(classes.begin(), classes.begin() + classCount);
    printRun(host, {.name = "Sumy klasyfikacja ABC sprzedaży"}, [&](Page& page) { printClasses(page, shown, title); });
}

}  // namespace selvane
