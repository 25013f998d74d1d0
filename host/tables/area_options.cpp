/*
 * Reads fields of one record by name through its table, which must outlive the row.
 */
#include "host/tables/area_options.h"

#include "host/tables/table.h"

namespace selvane::standin {

Value StoredRow::get(Name field) const {
    return table_.get(record_, table_.columnOf(field));
}

bool StoredRow::has(Name field) const {
    return table_.schema().find(field) != db::Schema::none;
}

}  // namespace selvane::standin
