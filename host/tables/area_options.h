#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/typed_names.h"

namespace selvane::standin {

namespace db {
class Table;
}

/// One record of a table, as a filter sees it.
class StoredRow {
public:
    StoredRow(const db::Table& table, int record) : table_(table), record_(record) {}

    /// Throws Error for an unknown field.
    Value get(Name field) const;
    bool has(Name field) const;
    int number() const { return record_; }

    template <class T>
    T operator[](const Field<T>& field) const {
        return Input::read<T>(get(field.name), field.name);
    }

private:
    const db::Table& table_;
    int record_;
};

/// Which records an area shows, and in which order.
struct AreaOptions {
    /// One of the table's orders, counted from 1. 0, and an order that the table lacks, give the physical order.
    int order = 1;
    /// Asked whenever the area moves, so it sees what has been written meanwhile.
    std::function<bool(const StoredRow&)> filter;
    /// Fields to sort by, in place of `order`. Equal records keep their physical order.
    std::vector<std::string> sortBy;
    /// Equality tests, answered from an index as those of a query are.
    std::vector<Condition> where;
    /// Of an area whose order starts with this field, only the records whose field lies from `from` to `to`, both
    /// included: found in the order's keys, so that the others are never read. It narrows what `filter` then sees,
    /// and is not asked for an area in any other order.
    struct Range {
        std::string field;
        Value from;
        Value to;
    };
    std::optional<Range> within;
};

}  // namespace selvane::standin
