/*
 * Prints a stocktaking sheet from the selected area, either with quantities and values or as a
 * form to fill in. The choices are gathered once in a `Count`, which is bound into the callbacks
 * for the rows and the sums. Rows, ruling and sums all take their grid from it, so the cells agree
 * with the columns in number and place.
 */
#include "common/lookups.h"
#include "warehouse/lists/lists.h"
#include "warehouse/lists/stocktaking.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Arkusz spisowy";
const Text question =
    "Czy pominąć niezmienione pozycje zerowe?\r\n"
    "Jeśli wybierzesz \"Tak\" pominięte będą pozycje, które miały stan 0 i stwierdzono stan 0";

// With quantities there are eight columns up to x 2100. Without them there are seven up to 1950,
// and the quantity column is 350 wide instead of 250, which gives more room for writing.
std::vector<Column> columnsOf(bool withQuantities) {
    std::vector<Column> columns{
        {.from = 0, .to = 80, .caption = {"L.p."}, .inset = Inset{0, 5}},
        {.from = 80, .to = 180, .caption = {"Magazyn"}},
        {.from = 180, .to = 480, .caption = {"Indeks"}},
        {.from = 480, .to = 1100, .caption = {"Nazwa"}, .fit = Fit::Wrapped},
        {.from = 1100, .to = 1350, .caption = {"J.m."}, .inset = Inset{5, 55}},
        {.from = 1350, .to = 1600, .caption = {"Cena"}, .align = Align::Right},
        {.from = 1600, .to = withQuantities ? 1850.0 : 1950.0, .caption = {"Ilość"}, .align = Align::Right},
    };
    if (withQuantities) {
        columns.push_back({.from = 1850, .to = 2100, .caption = {"Wartość"}, .align = Align::Right, .summed = true});
    }
    return columns;
}

Grid gridOf(bool withQuantities) {
    return {.captions = {.height = 40, .textHeight = 40, .depths = {{40}}},
            .inset = {5, 5},
            .columns = columnsOf(withQuantities)};
}

/// Without the counted quantities the sheet is a form to fill in: it has no values.
const Grid valuedGrid = gridOf(true);
const Grid blankGrid = gridOf(false);

// The label fills the quantity column of the sheet with values, directly left of the summed one.
const SumRow sums{.labelFrom = 1600, .labelTo = 1850, .labelInset = {5, 5}, .labelAlign = Align::Centre};

/// What the user has chosen for a count.
struct Count {
    bool withQuantities = false;
    bool skipUnchangedZeros = false;

    const Grid& grid() const { return withQuantities ? valuedGrid : blankGrid; }
};

/// A row left out takes no number.
std::optional<Row> countRow(const Count& count, const Canvas& canvas, const Record& record, int number) {
    // Both quantities must be 0: a record with 0 in one and 3 in the other is still listed.
    if (count.skipUnchangedZeros && record[ILOSC_S] == 0 && record[ILOSC] == 0) return std::nullopt;
    Host& host = canvas.host();
    // The cells follow the order of `columnsOf`. The unit is looked up by warehouse and index as
    // stored, untrimmed. On a blank sheet the quantity is an empty text and not left out, so that
    // the row still has its seven cells.
    std::vector<Cell> cells{rowNumber(host, number),
                            record[MAGAZYN].trimmed(),
                            record[INDEX].trimmed(),
                            record[NAZWA].trimmed(),
                            goodsField(host, record[MAGAZYN], record[INDEX], JM).trimmed(),
                            host.ZLOTYCENA(record[CENA_S]),
                            count.withQuantities ? host.formats.ZLOTYILOSCMP(record[ILOSC_S]) : Text()};
    // The eighth cell, only for the grid that has its column. Rounding is done row by row: 3 at
    // 1.111 gives 3.33, so three such rows come to 9.99, where the unrounded products would give
    // 10.00.
    if (count.withQuantities) cells.push_back(money(host, ZAOKRAGLIJ(record[ILOSC_S] * record[CENA_S], 2)));
    return count.grid().row(canvas, std::move(cells));
}

/// Only a sheet with values has sums, and only once it has rows.
void printSums(const Count& count, Page& page, const ListState& list) {
    if (count.withQuantities && list.rowsPrinted > 0) ValueSums{.grid = count.grid(), .layout = sums}(page, list);
}

}  // namespace

void DRUKUJMREMANENT(Host& host, bool lDrukujIlosci) {
    const Area sheet = Area::selected(host);
    // The user is asked before the run begins, so one answer holds for all its passes. The
    // callbacks refer to `count` through `std::cref`, and it must therefore live until the run has
    // ended.
    const Count count{.withQuantities = lDrukujIlosci, .skipUnchangedZeros = host.messages.PYTANIE(question)};
    printRun(host, {.name = title}, [&](Page& page) {
        printStocktaking(page, sheet,
                         {.head = {titleLine(title, {.height = 65, .drop = 100})},
                          .row = std::bind_front(countRow, std::cref(count)),
                          .layout = {.threshold = 270,
                                     .ruling = captionedRuling(count.grid(), true),
                                     .foot = std::bind_front(printSums, std::cref(count)),
                                     .whenEmpty = WhenEmpty::EmptyTable},
                          .closing = "Spis zakończono na pozycji "});
    });
}

}  // namespace selvane
