/*
 * Prints the stocktaking sheet of the area that is selected when the call comes. The print run
 * hands printStocktaking a row maker, captioned rules and a sum row. The row maker belongs to a
 * GoodsBlocks object, which remembers the index of the last row placed and compares the next
 * record with it to decide whether a new block opens. Records of one item must therefore follow
 * one another, or the item is named again.
 */
#include "common/lookups.h"
#include "warehouse/lists/lists.h"
#include "warehouse/lists/stocktaking.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Spis z natury";

const Grid grid{.captions = {.height = 40, .textHeight = 40, .depths = {{40}}},
                .inset = {5, 5},
                .columns = {
                    {.from = 0, .to = 100, .caption = {"L.p."}, .inset = Inset{0, 10}},
                    {.from = 100, .to = 450, .caption = {"Indeks"}, .inset = Inset{0, 10}},
                    {.from = 450, .to = 1150, .caption = {"Nazwa"}, .fit = Fit::Wrapped},
                    {.from = 1150, .to = 1350, .caption = {"J.m."}},
                    {.from = 1350, .to = 1600, .caption = {"Ilość"}, .align = Align::Right},
                    {.from = 1600, .to = 1850, .caption = {"Cena"}, .align = Align::Right},
                    {.from = 1850, .to = 2100, .caption = {"Wartość"}, .align = Align::Right, .summed = true},
                }};

/// The label fills its box and the amount ends 10 short of the table's edge, unlike the rows' values.
const SumRow sums{
    .labelFrom = 1600, .labelTo = 1850, .labelInset = {0, 0}, .labelAlign = Align::Centre, .amountInset = Inset{0, 10}};

/// The records of one goods item make a block, which names the item once and leaves its columns open. The block
/// goes on over the rows that are not printed, and on the next page.
class GoodsBlocks {
public:
    std::optional<Row> row(const Canvas& canvas, const Record& record, int number) {
        Host& host = canvas.host();
        // Leaving here keeps the remembered index as it was, so a block carries on across a record
        // that is not printed.
        if (!isCounted(host, record)) return std::nullopt;
        const Text index = record[INDEX];
        const bool opens = !lastIndex_ || !sameKey(*lastIndex_, index);
        // The product is rounded before it becomes a cell: 3 pieces at 1.111 go in as 3.33, not
        // 3.333.
        const double value = ZAOKRAGLIJ(record[CENA] * record[ILOSC], 2);
        Row row = grid.row(
            canvas, {rowNumber(host, number), opens ? index.trimmed() : Text(),
                     opens ? record[NAZWA].trimmed() : Text(), goodsField(host, record[MAGAZYN], index, JM).trimmed(),
                     host.formats.ZLOTYILOSCMP(record[ILOSC]), host.ZLOTYCENA(record[CENA]), money(host, value)});
        // The decision is copied into the drawing, which thus does not depend on what the
        // remembered index is by then.
        row.draw = [opens, cells = row.draw](Page& page) {
            ruleAbove(page, opens);
            cells(page);
        };
        // The index is stored on placing, not on making. Otherwise a row made a second time would
        // find its own index and lose its name.
        row.placed = [this, index] { lastIndex_ = index; };
        return row;
    }

private:
    // The hairlines leave 100 to 1150 open, which are the index and name columns of the grid. If
    // those columns move, these numbers must move with them.
    static void ruleAbove(const Page& page, bool opens) {
        if (opens) return page.rule(page.y, 0, 2100);
        page.rule(page.y, 0, 100, Stroke::Hairline);
        page.rule(page.y, 1150, 2100, Stroke::Hairline);
    }

    // Empty until a row is placed, so the first printed record opens a block.
    std::optional<Text> lastIndex_;
};

Text subtitle(Host& host, const ListWindow& window) {
    const Text warehouse = stocktakingWarehouse(host, window);
    // With no warehouse text the line would begin with the blank before "na dzień", so it is
    // trimmed before the brackets go round it.
    return "[" + (warehouse + " na dzień " + DTOC(window["dData"].date()) + " " + stocktakingPrices(window)).trimmed() +
           "]";
}

}  // namespace

void DRUKUJMARKUSZ(Host& host, const ListWindow& window) {
    // The area comes from the host's selection and not from the window, so the caller has to
    // select it first.
    const Area sheet = Area::selected(host);
    const Blocks heads{titleLine(title, {.height = 65, .drop = 70}),
                       titleLine(subtitle(host, window), {.height = 65, .drop = 100})};
    printRun(host, {.name = title}, [&](Page& page) {
        // A new object for each call of this function: no pass inherits an index from the one
        // before. The row maker holds its address, so it must outlive the printing below.
        GoodsBlocks blocks;
        printStocktaking(page, sheet,
                         {.head = heads,
                          .row = std::bind_front(&GoodsBlocks::row, &blocks),
                          .layout = {.threshold = 230,
                                     .ruling = captionedRuling(grid, false),
                                     .foot = ValueSums{.grid = grid, .layout = sums},
                                     .whenEmpty = WhenEmpty::EmptyTable},
                          .closing = "Spis zakończono na pozycji "});
    });
}

}  // namespace selvane
