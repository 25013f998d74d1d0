#pragma once

#include <vector>

#include "host/tables/column.h"

namespace selvane::standin::db {

/// Columns by their position in the schema, counted from 0.
using ColumnList = std::vector<int>;

/// The fields of a table, laid out one after the other behind the byte that marks a deleted record.
class Schema {
public:
    static constexpr int none = -1;

    /// Sets the offsets. Throws Error when two fields have one name.
    explicit Schema(std::vector<Column> columns);
    // Not copied, because the slots' names point into the columns.
    Schema(Schema&&) = default;
    Schema& operator=(Schema&&) = default;

    int find(Name field) const { return slots_[slotOf(field)].column; }
    const Column& operator[](int column) const { return columns_[static_cast<std::size_t>(column)]; }
    const std::vector<Column>& columns() const { return columns_; }
    std::size_t recordSize() const { return recordSize_; }

private:
    struct Slot {
        Name name;
        int column = none;
    };

    /// Every read of a field comes through here, hence a flat table on the hash that a Name already carries.
    std::size_t slotOf(Name field) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = field.hash() & mask;
        while (slots_[slot].column != none && !sameName(slots_[slot].name, field)) slot = (slot + 1) & mask;
        return slot;
    }
    /// Printouts mostly spell a field as its table does, and bytes compare faster than letters without case.
    static bool sameName(Name a, Name b) { return a.hash() == b.hash() && (a.spelling() == b.spelling() || a == b); }

    std::vector<Column> columns_;
    std::vector<Slot> slots_;
    std::size_t recordSize_ = 1;
};

}  // namespace selvane::standin::db
