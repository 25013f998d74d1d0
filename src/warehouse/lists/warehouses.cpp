/*
 * Prints the warehouses of the window's area as a list of two columns. One grid supplies the
 * caption and another the rows, and printListing puts them together with the title and the
 * signature.
 */
#include "warehouse/lists/listing.h"
#include "warehouse/lists/lists.h"

namespace selvane {
namespace {

using namespace stock;

/// One caption stands over both columns.
const Grid band{.captions = {.height = 50, .textHeight = 50},
                .columns = {{.from = 0, .to = 1300, .caption = {"Magazyny"}}}};

// These columns have no captions of their own. Together they must span 0 to 1300, as the band
// above them does.
const Grid grid{.rowHeight = 50,
                .inset = {10, 10},
                .columns = {
                    {.from = 0, .to = 100, .fit = Fit::OneLine},
                    {.from = 100, .to = 1300, .fit = Fit::OneLine},
                }};

/// The texts are lower than the row, and stand on its lower edge.
Row warehouseRow(const Canvas& canvas, const Record& warehouse, int /*number*/) {
    Row row = grid.row(canvas, {warehouse[MAGAZYN].trimmed(), warehouse[OPIS].trimmed()});
    // The gap is printed before the cells and pushes them down: texts 40 high, for instance, would
    // start 10 below the row's top.
    row.draw = [cells = row.draw](Page& page) { printBlocks(page, {gap(grid.rowHeight - grid.textHeight), cells}); };
    return row;
}

}  // namespace

void DRUKUJMMAGAZYNY(Host& host, const ListWindow& window) {
    const Draw title = titleLine("Moduł Magazyn");
    printListing({.name = "Magazyny"}, window.area(host),
                 {.title = {title},
                  .tableHead = {captionsOf(band)},
                  .row = warehouseRow,
                  .layout = ListLayout{.threshold = 160, .ruling = grid.ruling()},
                  .signaturePageTitle = Blocks{title, captionsOf(band)}});
}

}  // namespace selvane
