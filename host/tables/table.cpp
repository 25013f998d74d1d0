#include "host/tables/table.h"

#include <algorithm>
#include <utility>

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

Table::Table(std::string origin, Schema schema, InStorage records, std::unique_ptr<Storage> storage)
    : origin_(std::move(origin)),
      schema_(std::move(schema)),
      records_(schema_.recordSize(), ' '),
      size_(records.records),
      stored_(records.records),
      storage_(std::move(storage)),
      inStorage_(true) {}

std::string Table::placeOf(int record, int column) const {
    std::string place = origin_;
    if (record != 0) place += ", record " + std::to_string(record);
    if (column != Schema::none) place += ", field " + schema_[column].name;
    return place;
}

/// Runs an action whose errors give a bare reason, and adds the place to them.
template <class Action>
auto Table::at(int record, int column, Action action) const {
    try {
        return action();
    } catch (const TableChanged& error) {
        fail(error.what());  // whichever record was asked for, another has changed
    } catch (const DamagedRecord& error) {
        fail(error.what(), record);
    } catch (const Error& error) {
        fail(error.what(), record, column);
    }
}

HeldRecord Table::bytesOf(int record) const {
    if (inFile(record)) {
        const auto adopted = adopted_.find(record);
        return adopted != adopted_.end() ? HeldRecord(adopted->second, rewrites_) : storage_->record(record);
    }
    return {std::string_view(records_).substr(offsetOf(std::min(record, size_ + 1)), schema_.recordSize()), rewrites_};
}

bool Table::isLive(int record) const {
    if (record < 1 || record > size_) return false;
    return at(record, Schema::none, [&] { return bytesOf(record).bytesNow().front() != deletionMark; });
}

void Table::check(bool toLock) const {
    at(0, Schema::none, [&] { storage_->check(toLock); });
}

void Table::watchFields() const {
    if (!asked_) asked_ = std::make_unique<std::vector<bool>>(schema_.columns().size());
}

std::vector<std::string> Table::fieldsAsked() const {
    std::vector<std::string> fields;
    for (std::size_t column = 0; asked_ && column < asked_->size(); ++column) {
        if ((*asked_)[column]) fields.push_back(schema_.columns()[column].name);
    }
    return fields;
}

void Table::failForField(Name field) const {
    fail("there is no field " + excerpt(field.str()));
}

ColumnList Table::columnsOf(const std::vector<std::string>& fields) const {
    ColumnList columns;
    for (const std::string& field : fields) columns.push_back(columnOf(field));
    return columns;
}

Value Table::get(int record, int column) const {
    return at(record, column, [&]() -> Value {
        const Column& field = schema_[column];
        const std::string_view cell = field.cellIn(bytesOf(record).bytesNow());
        if (field.type != ColumnType::Memo) return field.read(cell);
        if (inFile(record)) return storage_->memo(cell);
        const auto held = heldMemos_.find({record, column});
        return held == heldMemos_.end() ? Text() : held->second;
    });
}

std::string Table::cellFor(int record, int column, const Value& value) {
    return at(record, column, [&] {
        const Column& field = schema_[column];
        if (field.type != ColumnType::Memo) return field.cellFor(value);
        // The table keeps the memos of the records that it holds itself; the cell is left blank.
        return inFile(record) ? storage_->addMemo(value.text()) : std::string(field.width, ' ');
    });
}

void Table::append(std::span<const Condition> values) {
    // The record is the table's alone, even where the others are a file's, which it never reaches.
    const int record = size_ + 1;
    std::string bytes(schema_.recordSize(), ' ');
    std::vector<std::pair<int, Text>> memos;
    for (const auto& [name, value] : values) {
        const int column = columnOf(name);
        const Column& field = schema_[column];
        if (field.type == ColumnType::Text && value.is(Value::Kind::Text) &&
            value.text().trimmedRight().size() > field.width) {
            fail("the text is longer than the field's " + std::to_string(field.width) + " characters", record, column);
        }
        bytes.replace(field.offset, field.width, cellFor(record, column, value));
        if (field.type == ColumnType::Memo) memos.emplace_back(column, value.text());
    }
    for (auto& [column, text] : memos) heldMemos_[{record, column}] = std::move(text);
    records_.insert(offsetOf(record), bytes);
    ++size_;
    ++changes_;
    ++rewrites_;
    orders_.clear();
    questions_.dropIndexes();
    ++revision_;
}

bool Table::lock(int record) {
    check(true);
    if (!isLive(record) || locked_.contains(record)) return false;
    if (!inFile(record)) {
        // Nobody else sees the records that the table holds itself.
        locked_.insert(record);
        return true;
    }
    const std::string seen(bytesOf(record).bytesNow());
    std::string now = seen;
    if (!at(record, Schema::none, [&] { return storage_->lock(record, now); })) return false;
    // The job goes on from what it has read, in this pass and in those before: a record that is no longer that would
    // mix two states of the table.
    if (now != seen) {
        storage_->unlock(record);
        fail(now.front() == deletionMark ? "deleted while it was printed; print again"
                                         : "changed while it was printed; print again",
             record);
    }
    locked_.insert(record);
    return true;
}

void Table::unlock(int record) noexcept {
    heldChanges_.erase(record);
    if (locked_.erase(record) > 0 && inFile(record)) storage_->unlock(record);
}

void Table::release(int record) {
    try {
        writeHeld(record, heldColumn_);
    } catch (...) {
        unlock(record);
        throw;
    }
    unlock(record);
}

void Table::put(int record, int column, const Value& value) {
    const Column& field = schema_[column];
    const std::string cell = cellFor(record, column, value);
    if (inFile(record)) {
        std::vector<CellChange>& changes = heldChanges_[record];
        changes.push_back({field.offset, cell});
        // A failure is of the field whose change was held, which the write begins with.
        if (column != heldColumn_) writeHeld(record, changes.size() > 1 ? heldColumn_ : column);
    } else if (field.type == ColumnType::Memo) {
        heldMemos_[{record, column}] = value.text();
    }
    adopt(record, std::string(bytesOf(record).bytesNow()).replace(field.offset, field.width, cell));
}

/// `column` is the field that an error names.
void Table::writeHeld(int record, int column) {
    const auto held = heldChanges_.find(record);
    if (held == heldChanges_.end()) return;
    const std::vector<CellChange> changes = std::move(held->second);
    heldChanges_.erase(held);
    at(record, column, [&] { storage_->write(record, changes); });
}

void Table::adopt(int record, std::string_view bytes) {
    const std::string before(bytesOf(record).bytesNow());
    for (int column = 0; column < std::ssize(schema_.columns()); ++column) {
        if (schema_[column].cellIn(bytes) != schema_[column].cellIn(before)) dropIndexesOn(column);
    }
    if (bytes != before) ++changes_;
    ++rewrites_;
    if (inFile(record)) {
        adopted_[record] = std::string(bytes);
    } else {
        records_.replace(offsetOf(record), bytes.size(), bytes);
    }
}

void Table::dropIndexesOn(int column) {
    const auto isStale = [column](const auto& entry) { return std::ranges::count(entry.first, column) > 0; };
    const std::size_t dropped = std::erase_if(orders_, isStale) + questions_.dropIndexesOn(column);
    if (dropped > 0) ++revision_;
}

ColumnList Table::orderColumns(int order) const {
    if (order < 1 || order > std::ssize(orderColumns_)) return {};
    return orderColumns_[static_cast<std::size_t>(order - 1)];
}

std::string Table::keyOfRecord(int record, const ColumnList& columns) const {
    std::string key;
    keyOfRecord(record, columns, key);
    return key;
}

void Table::keyOfRecord(int record, const ColumnList& columns, std::string& key) const {
    const HeldRecord held = at(record, Schema::none, [&] { return bytesOf(record); });
    key.clear();
    for (const int column : columns) {
        const Column& field = schema_[column];
        at(record, column, [&] { field.appendKeyOfCell(field.cellIn(held.bytes()), key); });
    }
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
    if (!order) {
        check();
        order = std::make_shared<const Order>(*this, columns);
    }
    return order;
}

std::shared_ptr<const Order> Table::builtOrder(const ColumnList& columns) const {
    const auto found = orders_.find(columns);
    return found == orders_.end() ? nullptr : found->second;
}

HeldRecord Table::kept(int record) const {
    return at(record, Schema::none, [&] { return bytesOf(record); });
}

HeldRecord Table::stored(int record) const {
    return at(record, Schema::none, [&] { return storage_->stored(record); });
}

}  // namespace selvane::standin::db
