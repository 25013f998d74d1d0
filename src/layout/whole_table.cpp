/*
 * Prints a table straight down the page, from our own rows or the printer library's, leaving
 * `page.y` at the end of what was printed.
 */
#include "layout/whole_table.h"

namespace selvane {

void printWholeTable(Page& page, const Grid& grid, std::vector<std::vector<Cell>> rows) {
    const Ruling ruling = grid.ruling();
    ruling.top(page);
    for (std::vector<Cell>& cells : rows) {
        const Row row = grid.row(page, std::move(cells));
        row.draw(page);
        // Lowered before `afterRow`, which finds the row's end from the page.
        page.y -= row.height;
        ruling.afterRow(page);
    }
    ruling.bottom(page);
}

void printWholeTable(Page& page, DRUKARKATABELA& table, double textHeight) {
    page.y = table.DrukujNaglowek(0, page.y, textHeight);
    for (int row = 1; row <= table.rowCount(); ++row) page.y = table.DrukujWiersz(row, 0, page.y, textHeight);
}

}  // namespace selvane
