#pragma once

#include "layout/page_flow.h"
#include "layout/sums.h"

namespace selvane {

/// A row of a list, measured but not yet drawn.
struct Row {
    double height = 0;
    /// Draws from the page's y. The list then puts y at the row's lower edge, wherever this has left it. It must do
    /// nothing but draw: a counting pass places the row without it.
    Draw draw;
    ColumnAmounts amounts;
    /// Runs each time the row is placed, on each sheet of a split page and in every pass, for sums and whatever else
    /// a printout keeps outside the list (which rewinds them with its own for the second sheet). A row that waits for
    /// the next page is not placed.
    std::function<void()> placed;
    /// What follows the row and may run on over pages, such as its remarks.
    Section tail;
};

/// The rules of a table on one page; any of them may be left out.
struct Ruling {
    Draw top;
    Draw afterRow;
    Draw bottom;
};

/// A cursor over whatever a list prints.
struct RowSource {
    std::function<bool()> atEnd;
    /// The present item's row, given the number that it will have; nothing for an item that is passed over.
    /// It may be asked for more than once, so it must change nothing.
    std::function<std::optional<Row>(int number)> row;
    std::function<void()> advance;
    Bookmark bookmark;
};

/// The records of an area from its first. The area is selected whenever `makeRow` runs.
RowSource rowsOf(const Area& area, std::function<std::optional<Row>(const Record&, int number)> makeRow);

/// `count` items, by their index from 0.
RowSource rowsOf(std::size_t count, std::function<std::optional<Row>(std::size_t index, int number)> makeRow);

}  // namespace selvane
