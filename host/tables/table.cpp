#include "host/tables/table.h"

#include <algorithm>

#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin::db {

Table::Table(std::string origin, Schema schema, std::string records, std::unique_ptr<Storage> storage)
    : origin_(std::move(origin)),
      schema_(std::move(schema)),
      records_(std::move(records)),
      size_(static_cast<int>(records_.size() / schema_.recordSize())),
      storage_(std::move(storage)) {
    records_.append(schema_.recordSize(), ' ');
}

void Table::fail(const std::string& reason, int record, int column) const {
    std::string place = origin_;
    if (record != 0) place += ", record " + std::to_string(record);
    if (column != Schema::none) place += ", field " + schema_[column].name;
    throw Error(place + ": " + reason);
}

/// Runs an action whose errors give a bare reason, and adds the place to them.
template <class Action>
auto Table::at(int record, int column, Action action) const {
    try {
        return action();
    } catch (const Error& error) {
        fail(error.what(), record, column);
    }
}

int Table::columnOf(Name field) const {
    const int column = schema_.find(field);
    if (column == Schema::none) fail("there is no field " + excerpt(field.str()));
    return column;
}

ColumnList Table::columnsOf(const std::vector<std::string>& fields) const {
    ColumnList columns;
    for (const std::string& field : fields) columns.push_back(columnOf(field));
    return columns;
}

Value Table::get(int record, int column) const {
    return at(record, column, [&]() -> Value {
        const Column& field = schema_[column];
        const std::string_view cell = field.cellIn(bytesOf(record));
        if (field.type != ColumnType::Memo) return field.read(cell);
        return record > size_ ? Text() : storage_->memo(cell);
    });
}

std::string Table::cellFor(int record, int column, const Value& value) {
    return at(record, column, [&] {
        const Column& field = schema_[column];
        return field.type == ColumnType::Memo ? storage_->addMemo(value.text()) : field.cellFor(value);
    });
}

void Table::append(std::span<const Condition> values) {
    if (!storage_->canGrow()) fail("records are never added to a DBF file");
    const int record = size_ + 1;
    std::string bytes(schema_.recordSize(), ' ');
    for (const auto& [name, value] : values) {
        const int column = columnOf(name);
        const Column& field = schema_[column];
        if (field.type == ColumnType::Text && value.is(Value::Kind::Text) &&
            value.text().trimmedRight().size() > field.width) {
            fail("the text is longer than the field's " + std::to_string(field.width) + " characters", record, column);
        }
        bytes.replace(field.offset, field.width, cellFor(record, column, value));
    }
    records_.insert(offsetOf(record), bytes);
    ++size_;
    orders_.clear();
    lookups_.clear();
    ++revision_;
}

bool Table::lock(int record) {
    if (!isLive(record) || locked_.contains(record)) return false;
    std::string bytes(bytesOf(record));
    if (!at(record, Schema::none, [&] { return storage_->lock(record, bytes); })) return false;
    if (bytes.front() == deletionMark) {
        storage_->unlock(record);
        return false;
    }
    adopt(record, bytes);
    locked_.insert(record);
    return true;
}

void Table::unlock(int record) noexcept {
    if (locked_.erase(record) > 0) storage_->unlock(record);
}

void Table::put(int record, int column, const Value& value) {
    const Column& field = schema_[column];
    const std::string cell = cellFor(record, column, value);
    at(record, column, [&] { storage_->write(record, field.offset, cell); });
    adopt(record, std::string(bytesOf(record)).replace(field.offset, field.width, cell));
}

void Table::adopt(int record, std::string_view bytes) {
    for (int column = 0; column < std::ssize(schema_.columns()); ++column) {
        if (schema_[column].cellIn(bytes) != schema_[column].cellIn(bytesOf(record))) dropIndexesOn(column);
    }
    records_.replace(offsetOf(record), bytes.size(), bytes);
}

void Table::dropIndexesOn(int column) {
    const auto hasColumn = [column](const ColumnList& list) { return std::ranges::count(list, column) > 0; };
    const auto isStale = [&](const auto& entry) { return hasColumn(entry.first); };
    if (hasColumn(orderColumns(1))) lookups_.clear();  // their matches stand in the first order
    if (std::erase_if(orders_, isStale) + std::erase_if(lookups_, isStale) > 0) ++revision_;
}

ColumnList Table::orderColumns(int order) const {
    if (order < 1 || order > std::ssize(orderColumns_)) return {};
    return orderColumns_[static_cast<std::size_t>(order - 1)];
}

std::string Table::keyOfRecord(int record, const ColumnList& columns) const {
    std::string key;
    for (const int column : columns) {
        const Column& field = schema_[column];
        key += at(record, column, [&] { return field.keyOfCell(field.cellIn(bytesOf(record))); });
    }
    return key;
}

std::string Table::keyOfValue(int column, const Value& value) const {
    return at(0, column, [&] { return schema_[column].keyOfValue(value); });
}

Text Table::seekText(const std::vector<Value>& values) const {
    const ColumnList columns = orderColumns(1);
    if (values.size() > columns.size()) fail("there is no first order of " + std::to_string(values.size()) + " fields");
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += at(0, columns[i], [&] { return schema_[columns[i]].cellFor(values[i]); });
    }
    return Text::fromBytes(std::move(text));
}

std::shared_ptr<const Order> Table::order(const ColumnList& columns) {
    auto& order = orders_[columns];
    if (!order) order = std::make_shared<const Order>(*this, columns);
    return order;
}

std::shared_ptr<const Lookup> Table::lookup(const ColumnList& columns) {
    auto& lookup = lookups_[columns];
    if (!lookup) lookup = std::make_shared<const Lookup>(*this, columns, *order(orderColumns(1)));
    return lookup;
}

}  // namespace selvane::standin::db
