/*
 * Lays a table's fields out in order and enters their names in the hash slots that lookups probe.
 */
#include "host/tables/schema.h"

#include <bit>

#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin::db {

// More than four slots a field, so a probe always meets a free one: 10 fields get 64.
Schema::Schema(std::vector<Column> columns)
    : columns_(std::move(columns)), slots_(std::bit_ceil(4 * columns_.size() + 1)) {
    int position = 0;
    for (Column& column : columns_) {
        Slot& slot = slots_[slotOf(column.name)];
        if (slot.column != none) throw Error("there are two fields " + excerpt(column.name));
        slot = {column.name, position++};
        column.offset = recordSize_;
        recordSize_ += column.width;
    }
}

}  // namespace selvane::standin::db
