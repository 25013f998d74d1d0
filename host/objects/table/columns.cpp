/*
 * Turns the head cells of a table into printed columns, whose edges are shares from 0 to 1. Adding
 * a cell makes the whole list anew: second-row cells are paired with the columns above them,
 * omitted and zero-width columns drop out, and the rest divide the width. Pointers into the list
 * hold only until the next cell is added.
 */
#include "host/objects/table/columns.h"

#include <algorithm>

#include "platform/error.h"

namespace selvane::standin {

ColumnId TableColumns::add(const TableColumn& cell) {
    if (cell.width < 0) throw Error("table column \"" + cell.title.utf8() + "\": the width is negative");
    cells_.push_back(cell);
    layOut();
    return {static_cast<int>(cells_.size())};
}

const Column* TableColumns::find(ColumnId id) const {
    // An unset id would otherwise match the unset lower id of an unpaired column.
    if (!id) return nullptr;
    const auto found = std::ranges::find_if(printed_, [id](const Column& column) {
        return column.upper.number == id.number || column.lower.number == id.number;
    });
    return found == printed_.end() ? nullptr : &*found;
}

std::vector<Column> TableColumns::pairUp() const {
    const auto inFirstRow = [](const TableColumn& cell) { return cell.headRow == 1; };
    std::vector<Column> columns;
    for (auto cell = cells_.begin(); cell != cells_.end(); ++cell) {
        const ColumnId id{static_cast<int>(cell - cells_.begin()) + 1};
        if (inFirstRow(*cell)) {
            columns.push_back({.upper = id});
            continue;
        }
        // A run of second-row cells lies under the last columns so far: after A, B and C, the
        // cells d and e count 2 and 1 from the end, and so go under B and C.
        const auto restOfRun = std::find_if(cell, cells_.end(), inFirstRow) - cell;
        if (restOfRun > std::ssize(columns)) {
            throw Error("table column \"" + cell->title.utf8() + "\": there is no cell of head row 1 above it");
        }
        if (cell->rowSpan > 0 && !cell->omitted) (columns.end() - restOfRun)->lower = id;
    }
    return columns;
}

void TableColumns::layOut() {
    printed_ = pairUp();
    // An upper cell that drops out takes its lower cell along. The widths that stay are above 0,
    // so the total is never 0 where it divides.
    std::erase_if(printed_, [this](const Column& column) {
        return (*this)[column.upper].omitted || (*this)[column.upper].width == 0;
    });

    double total = 0;
    for (const Column& column : printed_) total += (*this)[column.upper].width;
    double edge = 0;
    for (Column& column : printed_) {
        column.from = edge / total;
        edge += (*this)[column.upper].width;
        column.to = edge / total;
    }
}

}  // namespace selvane::standin
