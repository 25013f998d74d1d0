/*
 * Adapts tables to `printList`. Both `printTable` overloads build a `RowSource` and hand it to
 * `printRows`, which adds the table's head, sums and page-break call to the frame. The first walks
 * a table that is already filled; the second refills a one-row table for each record.
 */
#include "layout/paged_table.h"

#include <memory>
#include <utility>

namespace selvane {

Row tableRow(DRUKARKATABELA& table, int row, double textHeight) {
    // The height is taken now, but drawing and adding up happen later through the reference, so
    // the table must outlive the row.
    return {.height = table.rowHeight(row, textHeight),
            .draw = [&table, row, textHeight](Page& page) { table.DrukujWiersz(row, 0, page.y, textHeight); },
            .placed = [&table, row] { table.DrukujSumyDodaj(row); }};
}

namespace {

void printRows(Page& page, const PageFrame& frame, DRUKARKATABELA& table, RowSource rows, const PagedTable& layout) {
    const auto head = [&](Page& top) {
        if (frame.head) frame.head(top);
        top.y = table.DrukujNaglowek(0, top.y, layout.headTextHeight) - layout.gap;
    };
    const auto beforeBreak = [&](Page& full) {
        table.DrukujSumyNastepnaStrona();
        if (frame.beforeBreak) frame.beforeBreak(full);
    };
    const auto sums = [&](Page& foot, const ListState& /*list*/) {
        // Without a text height for the sums, y stays put and the foot measures as nothing.
        if (layout.sumsTextHeight) foot.y = table.DrukujSumy(0, foot.y - layout.gap, *layout.sumsTextHeight);
    };

    table.DrukujSumyWyczysc();
    printList(page, {head, beforeBreak}, std::move(rows),
              {.threshold = layout.threshold, .foot = sums, .whenEmpty = layout.whenEmpty});
}

}  // namespace

void printTable(Page& page, const PageFrame& frame, DRUKARKATABELA& table, const PagedTable& layout) {
    const auto row = [&](std::size_t /*index*/, int number) { return tableRow(table, number, layout.rowTextHeight); };
    printRows(page, frame, table, rowsOf(static_cast<std::size_t>(table.rowCount()), row), layout);
}

void printTable(Page& page, const PageFrame& frame, Table& table, const Area& area, const TableCells& cells,
                const PagedTable& layout) {
    // The row that the table holds, by the count of rows made: a row is drawn just after it is made, but one made
    // earlier puts its cells back first.
    const auto made = std::make_shared<int>(0);
    const auto row = [&, made](const Record& record, int number) -> std::optional<Row> {
        // Shared, so that the row's draw and placed take the cells without copying them.
        const auto kept = std::make_shared<const std::vector<TableCell>>(cells(record, number, page.counting));
        // Each row takes the next serial. If rows 1 and 2 have been made and row 1 is then drawn,
        // `made` is 2, so row 1 puts its own cells back and sets `made` to 1.
        const auto hold = [&table, made, serial = ++*made, kept] {
            if (*made == serial && table->rowCount() == 1) return;
            table.clear();
            table.addRow(*kept);
            *made = serial;
        };
        // `made` already equals the new serial here, so without this `hold` would find one row in
        // the table, take it for its own and keep the previous record's cells.
        table.clear();
        hold();
        // The table's row is 1 whatever the record's number, as it holds no other.
        Row measured = tableRow(*table, 1, layout.rowTextHeight);
        return Row{.height = measured.height,
                   .draw =
                       [hold, draw = std::move(measured.draw)](Page& at) {
                           hold();
                           draw(at);
                       },
                   .placed =
                       [hold, add = std::move(measured.placed)] {
                           hold();
                           add();
                       }};
    };
    table.clear();
    printRows(page, frame, *table, rowsOf(area, row), layout);
    table.clear();
}

}  // namespace selvane
