#include "layout/paged_table.h"

namespace selvane {

Row tableRow(DRUKARKATABELA& table, int row, double textHeight) {
    const auto draw = [&table, row, textHeight](Page& page) {
        table.DrukujWiersz(row, 0, page.y, textHeight);
        table.DrukujSumyDodaj(row);
    };
    return {.height = table.rowHeight(row, textHeight), .draw = draw};
}

void printTable(Page& page, const PageFrame& frame, DRUKARKATABELA& table, const PagedTable& layout) {
    const auto head = [&](Page& top) {
        if (frame.head) frame.head(top);
        top.y = table.DrukujNaglowek(0, top.y, layout.headTextHeight) - layout.gap;
    };
    const auto beforeBreak = [&](Page& full) {
        table.DrukujSumyNastepnaStrona();
        if (frame.beforeBreak) frame.beforeBreak(full);
    };
    const auto row = [&](std::size_t /*index*/, int number) { return tableRow(table, number, layout.rowTextHeight); };
    const auto sums = [&](Page& foot, const ListState& /*list*/) {
        if (layout.sumsTextHeight) foot.y = table.DrukujSumy(0, foot.y - layout.gap, *layout.sumsTextHeight);
    };

    table.DrukujSumyWyczysc();
    printList(page, {head, beforeBreak}, rowsOf(static_cast<std::size_t>(table.rowCount()), row),
              {.threshold = layout.threshold, .foot = sums, .whenEmpty = layout.whenEmpty});
}

}  // namespace selvane
