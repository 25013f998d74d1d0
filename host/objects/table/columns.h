#pragma once

#include <vector>

#include "platform/lumbrant.h"

namespace selvane::standin {

/// A printed column, from one rule to the next.
struct Column {
    ColumnId upper;
    ColumnId lower;   ///< Of a stacked pair.
    double from = 0;  ///< The edges, as shares of the table's width.
    double to = 0;
};

/// The cells of a table's head, and the columns that they make.
class TableColumns {
public:
    ColumnId add(const TableColumn& cell);

    bool has(ColumnId id) const { return id && index(id) < cells_.size(); }
    std::size_t size() const { return cells_.size(); }
    const TableColumn& operator[](ColumnId id) const { return cells_[index(id)]; }
    static std::size_t index(ColumnId id) { return static_cast<std::size_t>(id.number - 1); }

    const std::vector<Column>& printed() const { return printed_; }
    /// Null for a cell that is absent or omitted.
    const Column* find(ColumnId id) const;

private:
    std::vector<Column> pairUp() const;
    void layOut();

    std::vector<TableColumn> cells_;
    std::vector<Column> printed_;
};

}  // namespace selvane::standin
