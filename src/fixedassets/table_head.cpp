/*
 * Prints the title, the criteria and the row of units for wide tables, lowering y by fixed steps
 * so that the next part starts below.
 */
#include "fixedassets/table_head.h"

#include <algorithm>

#include "layout/split_sheets.h"

namespace selvane::fixedassets {

void printWideTitle(Page& page, const Text& title) {
    printAcrossSplit(page, textSplitX, 0, 80, title);
    page.y -= 100;
}

void printWideCriteria(Page& page, const Text& caption, const std::vector<Text>& lines) {
    if (std::ranges::all_of(lines, &Text::blank)) return;
    // The caption doesn't lower y, so the first line stands beside it, at 400. Two lines take 2 *
    // 50 + 60 = 160 in all.
    printAcrossSplit(page, textSplitX, 0, 50, caption);
    for (const Text& line : lines) {
        if (line.blank()) continue;
        printAcrossSplit(page, textSplitX, 400, 50, line);
        page.y -= 50;
    }
    page.y -= 60;
}

void printUnitRow(Page& page, const Grid& grid, const UnitRow& units) {
    for (const Column& column : grid.columns) {
        if (!grid.shows(page, column)) continue;
        page.greyBox({column.from, page.y - 30}, {column.to, page.y});
        // The edges are compared exactly, so alsoAt must repeat a column's own from.
        if (column.summed || std::ranges::count(units.alsoAt, column.from) > 0) {
            page.text(page.lineBox(column.from, units.width.value_or(column.to - column.from), 31), "zł,gr",
                      rightAligned);
        }
    }
    page.y -= 30;
}

}  // namespace selvane::fixedassets
