/*
 * Makes row cursors over an area's records or over a plain index. The closures of one source share
 * its position, so `advance` moves what `row` and `atEnd` see, and a bookmark brings it back.
 */
#include "layout/row.h"

namespace selvane {

RowSource rowsOf(const Area& area, std::function<std::optional<Row>(const Record&, int)> makeRow) {
    // An area numbered 0 is not moved.
    if (area.number() != 0) area.goTop();
    return {
        .atEnd = [area] { return area.atEnd(); },
        .row =
            [area, makeRow = std::move(makeRow)](int number) {
                area.select();
                return makeRow(area, number);
            },
        .advance = [area] { area.skip(); },
        .bookmark = [area] { return [area, position = area.position()] { area.goTo(position); }; },
    };
}

RowSource rowsOf(std::size_t count, std::function<std::optional<Row>(std::size_t, int)> makeRow) {
    // Held by shared pointer, so copies of the source still move one cursor. The index counts
    // passed-over items, the row number does not.
    const auto index = std::make_shared<std::size_t>(0);
    return {
        .atEnd = [index, count] { return *index >= count; },
        .row = [index, makeRow = std::move(makeRow)](int number) { return makeRow(*index, number); },
        .advance = [index] { ++*index; },
        .bookmark = [index] { return [index, saved = *index] { *index = saved; }; },
    };
}

}  // namespace selvane
