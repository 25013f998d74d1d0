#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/tables/held_record.h"
#include "host/tables/schema.h"
#include "platform/error.h"
#include "platform/value.h"

namespace selvane::standin::db {

/// A table's records as its questions and indexes read them. Records count from 1. The first `storedRecords()` are
/// those of a file, which can also be read as the file stores them, a run at a time. Unless they say otherwise, the
/// calls throw an Error that names the table and, where they are at fault, the record and the field. Those that read
/// a record, `isLive`, `kept`, `keyOfRecord` and `stored`, only from the thread that made the records; `readStored`
/// from several at once.
/// An interface, though `Table` is the program's only kind of records: the tests of questions and readings give them
/// records held in memory whose bytes as stored and as kept differ record by record, as a table's show only through a
/// file and the changes to it.
class Records {
public:
    static constexpr char deletionMark = '*';

    virtual ~Records() = default;

    virtual const Schema& schema() const = 0;
    virtual int size() const = 0;
    /// Goes up with every record that is added or changes.
    virtual int changes() const = 0;
    /// The columns of an order counted from 1; none, which is the physical order, when there is no such order.
    virtual ColumnList orderColumns(int order) const = 0;
    /// Throws an Error when the records can no longer be read, before a reading of them all.
    virtual void check() const = 0;
    /// How an error names the table and, unless they are 0 and `Schema::none`, the record and the field.
    virtual std::string placeOf(int record, int column) const = 0;
    /// Throws an Error that names that place.
    [[noreturn]] void fail(const std::string& reason, int record = 0, int column = Schema::none) const {
        throw Error(placeOf(record, column) + ": " + reason);
    }

    /// The record exists and is not deleted.
    virtual bool isLive(int record) const = 0;
    /// The record as the table keeps it, behind its deletion mark. Good until the next call, which may put other
    /// bytes in their place, or the end of the records: the record refuses its bytes once either has come. Bytes that
    /// are used at once, within the expression that reads them, need no check.
    virtual HeldRecord kept(int record) const = 0;
    /// The key of the record's `columns` as the table keeps them, into `key`, which keeps its memory.
    virtual void keyOfRecord(int record, const ColumnList& columns, std::string& key) const = 0;
    virtual std::string keyOfValue(int column, const Value& value) const = 0;

    /// Of the first records, how many are a file's; 0 where the table holds all its records itself.
    virtual int storedRecords() const = 0;
    /// One of the file's records that the table has changed since: only the record as it is kept tells what it holds.
    virtual bool isChanged(int record) const = 0;
    /// One of the file's records as the file stores it, good as `kept` is. A cell of it that `keepsAsStored` accepts
    /// is what `kept` holds for it; the others may differ.
    virtual HeldRecord stored(int record) const = 0;
    virtual bool keepsAsStored(std::string_view cell) const = 0;
    /// Whether `readStored` reads the file's records.
    virtual bool readsStored() const = 0;
    /// Records from `first` on as `stored` gives them, as many as fit whole in `into`; returns how many were read.
    /// Safe to call from several threads at once. Throws an Error with the bare reason.
    virtual int readStored(int first, std::span<char> into) const = 0;
    /// How many records `readStored` reads together: a reading that begins and ends at multiples of it, counted from
    /// the first record, or at the last stored record, reads no more than it is asked for.
    virtual int storedRun() const = 0;
};

}  // namespace selvane::standin::db
