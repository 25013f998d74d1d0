#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "host/tables/indexes.h"
#include "host/tables/questions.h"
#include "host/tables/records.h"
#include "host/tables/schema.h"
#include "host/tables/storage.h"
#include "platform/tasvel.h"

namespace selvane::standin::db {

/// The records of a table as fixed-width bytes, wherever they came from, the locks and writes of them, and the
/// orders over them; its questions are answered by `Questions`. Records count from 1. The one after the last is blank:
/// an area at its end stands on it.
class Table final : public Records {
public:
    /// The number of records that the storage reads when they are used.
    struct InStorage {
        int records = 0;
    };

    /// `origin` names the table in errors. `records` holds whole records, which the table holds itself.
    Table(std::string origin, Schema schema, std::string records, std::unique_ptr<Storage> storage);
    Table(std::string origin, Schema schema, InStorage records, std::unique_ptr<Storage> storage);
    // Its questions read it where it is.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const Schema& schema() const override { return schema_; }
    /// Throws Error for an unknown field.
    int columnOf(Name field) const {
        const int column = schema_.find(field);
        if (column == Schema::none) failForField(field);
        if (asked_) [[unlikely]]
            (*asked_)[static_cast<std::size_t>(column)] = true;
        return column;
    }
    /// From now on, keeps each field that is asked for by name, as a printout reads one that it needs (and not one
    /// that it looks for with `hasField`): what tools/table-reference lists for each printout.
    void watchFields() const;
    /// The fields asked for since `watchFields`, in the table's order.
    std::vector<std::string> fieldsAsked() const;
    ColumnList columnsOf(const std::vector<std::string>& fields) const;

    int size() const override { return size_; }
    bool isLive(int record) const override;
    Value get(int record, int column) const;
    /// Throws an Error when the file behind the records has been cut or rebuilt since it was opened, and so
    /// can no longer be read from.
    void check(bool toLock) const;
    void check() const override { check(false); }
    /// See `Storage::keepBlocksReadInTurn`.
    void keepBlocksReadInTurn(bool keep) const { storage_->keepBlocksReadInTurn(keep); }
    /// See `Storage::walkToCome`.
    void walkToCome(RecordSequence records) const { storage_->walkToCome(records); }
    /// Adds a record that the table holds itself, whatever the storage: a file is never written by it.
    void append(std::span<const Condition> values);
    /// Makes room for `records` more records that the table holds itself, to be appended without moving the others.
    void reserve(int records) {
        records_.reserve(records_.size() + static_cast<std::size_t>(std::max(records, 0)) * schema_.recordSize());
    }
    /// False when the record lies past the end, or somebody else holds it. Throws an Error when the file has been
    /// rebuilt or replaced, even if there is no such record, and when the record is no longer what the table has read.
    bool lock(int record);
    void unlock(int record) noexcept;
    std::optional<db::LockHolder> lockHolder(int record) const {
        return inFile(record) ? storage_->lockHolder(record) : std::nullopt;
    }
    /// The file that other programs share; null for a table in memory.
    const std::filesystem::path* file() const { return storage_->file(); }
    /// The caller holds the record's lock.
    void put(int record, int column, const Value& value);
    /// Keeps each change to `column` of a record that is in a file from the file until the next change to the record,
    /// which takes it along in the same write, or until the record is released: two fields that mean one thing
    /// together reach the file together, even where the run is killed between them.
    void writeWithNext(int column) { heldColumn_ = column; }
    /// Writes what is kept of the record's changes, and unlocks it. Unlocking alone drops them.
    void release(int record);

    void addOrder(const std::vector<std::string>& fields) { orderColumns_.push_back(columnsOf(fields)); }
    const std::vector<ColumnList>& orders() const { return orderColumns_; }
    ColumnList orderColumns(int order) const override;

    std::string keyOfRecord(int record, const ColumnList& columns) const;
    void keyOfRecord(int record, const ColumnList& columns, std::string& key) const override;
    std::string keyOfValue(int column, const Value& value) const override;
    /// The stored texts of the first order's leading fields, run together.
    Text seekText(const std::vector<Value>& values) const;

    /// Each is built when it is first asked for, and again after a change to one of its columns.
    std::shared_ptr<const Order> order(const ColumnList& columns);
    std::shared_ptr<const Lookup> lookup(const ColumnList& columns) { return questions_.lookup(columns); }
    /// The order if it has been built; nothing otherwise.
    std::shared_ptr<const Order> builtOrder(const ColumnList& columns) const;
    /// The live records whose `columns` hold `values`, in the first order.
    std::vector<int> matches(const ColumnList& columns, std::span<const Value> values) {
        return questions_.matches(columns, values);
    }
    /// With the key that the values make in those columns, where the caller has it already.
    std::vector<int> matches(const ColumnList& columns, std::span<const Value> values, const std::string& key) {
        return questions_.matches(columns, values, key);
    }
    /// Goes up whenever an index that was handed out may have become stale.
    int revision() const { return revision_; }
    int changes() const override { return changes_; }

    std::string placeOf(int record = 0, int column = Schema::none) const override;

    /// Also past the last record, where it is blank. Good until the table reads a record or changes, or ends.
    HeldRecord kept(int record) const override;
    int storedRecords() const override { return stored_; }
    bool isChanged(int record) const override { return adopted_.contains(record); }
    HeldRecord stored(int record) const override;
    bool keepsAsStored(std::string_view cell) const override { return storage_->keepsAsStored(cell); }
    bool readsStored() const override { return inStorage_ && storage_->readsStored(); }
    int readStored(int first, std::span<char> into) const override { return storage_->readStored(first, into); }
    int storedRun() const override { return storage_->storedRun(); }

private:
    /// The record is one of the storage's file, which the table reads, rather than one that the table holds itself.
    bool inFile(int record) const { return record <= stored_; }
    /// Of the records that the table holds itself, where the first of them lies in `records_`.
    std::size_t offsetOf(int record) const {
        return static_cast<std::size_t>(record - stored_ - 1) * schema_.recordSize();
    }
    [[noreturn]] void failForField(Name field) const;
    mutable std::unique_ptr<std::vector<bool>> asked_;
    /// As `kept`, but an Error from the storage is passed on with its bare reason: for the table's own calls, which
    /// name the place themselves.
    HeldRecord bytesOf(int record) const;
    template <class Action>
    auto at(int record, int column, Action action) const;
    std::string cellFor(int record, int column, const Value& value);
    void writeHeld(int record, int column);
    void adopt(int record, std::string_view bytes);
    void dropIndexesOn(int column);

    std::string origin_;
    Schema schema_;
    std::string records_;  ///< Those that the table holds itself, and a blank one after the last.
    int size_;
    int stored_ = 0;  ///< Of the records, those of the storage's file: the first ones.
    std::unique_ptr<Storage> storage_;
    bool inStorage_ = false;
    std::map<int, std::string> adopted_;             ///< Of records in storage, those that the job has written
    std::map<std::pair<int, int>, Text> heldMemos_;  ///< Of the records that the table holds, by record and column
    std::set<int> locked_;
    int heldColumn_ = Schema::none;
    std::map<int, std::vector<CellChange>> heldChanges_;  ///< Of locked records in storage, by record

    std::vector<ColumnList> orderColumns_;
    std::map<ColumnList, std::shared_ptr<const Order>> orders_;
    Questions questions_{*this};
    int changes_ = 0;  ///< Goes up with every record that is added or changes in memory
    /// Goes up whenever bytes that the table keeps itself may have been overwritten: with every record that it adds,
    /// which may move them all, and with every change, which puts other bytes in the place of the record's.
    LoadCount rewrites_;
    int revision_ = 0;
};

}  // namespace selvane::standin::db
