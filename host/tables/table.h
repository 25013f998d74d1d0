#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>

#include "host/tables/indexes.h"
#include "host/tables/schema.h"
#include "host/tables/storage.h"
#include "platform/tasvel.h"

namespace selvane::standin::db {

/// The records of a table as fixed-width bytes, wherever they came from, and the indexes over them.
/// Records count from 1. The one after the last is blank: an area at its end stands on it.
class Table {
public:
    static constexpr char deletionMark = '*';

    /// The number of records that the storage reads when they are used.
    struct InStorage {
        int records = 0;
    };

    /// `origin` names the table in errors. `records` holds whole records.
    Table(std::string origin, Schema schema, std::string records, std::unique_ptr<Storage> storage);
    Table(std::string origin, Schema schema, InStorage records, std::unique_ptr<Storage> storage);

    const Schema& schema() const { return schema_; }
    /// Throws Error for an unknown field.
    int columnOf(Name field) const {
        const int column = schema_.find(field);
        if (column == Schema::none) failForField(field);
        return column;
    }
    ColumnList columnsOf(const std::vector<std::string>& fields) const;

    int size() const { return size_; }
    /// The record exists and is not deleted.
    bool isLive(int record) const;
    Value get(int record, int column) const;
    /// Throws an Error when the file behind the records has been cut or rebuilt since it was opened, and so
    /// can no longer be read from.
    void check(bool toLock = false) const;
    /// As stored, behind the deletion mark; empty past the last record. Valid until the table changes.
    std::string_view bytes(int record) const { return bytesOf(record); }

    void append(std::span<const Condition> values);
    /// False when the record lies past the end, or somebody else holds it. Throws an Error when the file has been
    /// rebuilt or replaced, even if there is no such record, and when the record is no longer what the table has read.
    bool lock(int record);
    void unlock(int record) noexcept;
    std::optional<db::LockHolder> lockHolder(int record) const { return storage_->lockHolder(record); }
    /// The file that other programs share; null for a table in memory.
    const std::filesystem::path* file() const { return storage_->file(); }
    /// The caller holds the record's lock.
    void put(int record, int column, const Value& value);

    void addOrder(const std::vector<std::string>& fields) { orderColumns_.push_back(columnsOf(fields)); }
    const std::vector<ColumnList>& orders() const { return orderColumns_; }
    /// The columns of an order counted from 1; none, which is the physical order, when there is no such order.
    ColumnList orderColumns(int order) const;

    std::string keyOfRecord(int record, const ColumnList& columns) const;
    /// The same into `key`, which keeps its memory from one record to the next.
    void keyOfRecord(int record, const ColumnList& columns, std::string& key) const;
    std::string keyOfValue(int column, const Value& value) const;
    /// The stored texts of the first order's leading fields, run together.
    Text seekText(const std::vector<Value>& values) const;

    /// Each is built when it is first asked for, and again after a change to one of its columns.
    std::shared_ptr<const Order> order(const ColumnList& columns);
    std::shared_ptr<const Lookup> lookup(const ColumnList& columns);
    /// The order if it has been built; nothing otherwise.
    std::shared_ptr<const Order> builtOrder(const ColumnList& columns) const;
    /// The live records whose `columns` hold `values`, in the first order. The first few questions on some columns
    /// are answered by reading the records through, those that follow by an index.
    std::vector<int> matches(const ColumnList& columns, std::span<const Value> values);
    /// Goes up whenever an index that was handed out may have become stale.
    int revision() const { return revision_; }
    /// Goes up with every record that is added or changes.
    int changes() const { return changes_; }

    /// Throws an Error that names the table and, unless they are 0 and `Schema::none`, the record and the field.
    [[noreturn]] void fail(const std::string& reason, int record = 0, int column = Schema::none) const;

private:
    std::size_t offsetOf(int record) const { return static_cast<std::size_t>(record - 1) * schema_.recordSize(); }
    [[noreturn]] void failForField(Name field) const;
    /// Good until the next call.
    std::string_view bytesOf(int record) const;
    struct Probe;
    Probe probeFor(int column, const Value& value) const;
    bool holds(int record, std::string_view bytes, const Probe& probe) const;
    /// What the bytes of a record as its file holds them tell of a match. `Ask`: only the record as the table
    /// keeps it tells.
    enum class Verdict { No, Yes, Ask };
    Verdict judgeStored(int record, std::string_view bytes, std::span<const Probe> probes) const;
    /// The record as the table keeps it is live and matches.
    bool holdsAll(int record, std::span<const Probe> probes) const;
    std::vector<int> readThrough(const ColumnList& columns, std::span<const Value> values);
    /// What a reading through finds: the matches, and those of the leading probes alone while they are few.
    struct Read {
        std::vector<int> found;
        std::vector<int> leading;
        bool fewLeading = true;
    };
    /// The probes of a question as a reading through judges them: the leading ones and then the rest while the
    /// records of the leading ones are kept, and all at once, in the order that rules records out soonest, after.
    struct Probes {
        std::span<const Probe> all;
        std::span<const Probe> leading;
        std::span<const Probe> rest;
        std::size_t most = 0;  ///< Of the records of the leading ones that are kept
    };
    /// What the stored bytes of a live record tell of a match, by the leading probes first while their records are
    /// few, keeping it among those records where they tell.
    Verdict judgeStoredKeeping(int record, std::string_view bytes, const Probes& probes, std::vector<int>& leading,
                               bool& fewLeading) const;
    /// Of a record that only the table can judge.
    void judgeAsKept(int record, const Probes& probes, Read& read) const;
    Read readThroughInTurn(const Probes& probes) const;
    /// Nothing where the table is too small to be worth it, or where a part fails.
    std::optional<Read> readThroughInParts(const Probes& probes) const;
    /// The records from `first` to `last` that their stored bytes do not rule out, in their order: the matches, and
    /// while they are few, those of the leading probes.
    struct Judged {
        std::vector<int> matches;
        std::vector<int> leading;
        bool fewLeading = true;
        std::vector<int> asked;  ///< To be judged as the table keeps them
    };
    /// Reads the records from `first` to `last` from their file a run at a time, and gives each with its bytes as
    /// stored to `each`.
    template <class Each>
    void forEachStored(int first, int last, Each each) const;
    Judged judgePart(int first, int last, const Probes& probes) const;
    /// The index of the records that a reading through found for all but the last of `columns`, where the leading
    /// `values` are those that it was asked for and nothing has changed since; null otherwise.
    std::shared_ptr<const Lookup> narrowedLookup(const ColumnList& columns, std::span<const Value> values);
    std::string leadingKey(const ColumnList& columns, std::span<const Value> values) const;
    /// The live records from `first` to `last` by the keys of their stored bytes, and those to be keyed as the table
    /// keeps them.
    struct KeyedPart {
        Lookup::Keyed keyed;
        std::vector<int> asked;
    };
    KeyedPart keyPart(int first, int last, const ColumnList& columns) const;
    /// Nothing where the records are not read from their file, or where a part fails.
    std::optional<std::vector<Lookup::Keyed>> keyInParts(const ColumnList& columns) const;
    /// The first and last records of parts of the file for as many threads to read; one part where the file is small.
    std::vector<std::pair<int, int>> partsOf() const;
    /// Gives `take` what `work` makes of each part, in their order, each part on a thread of its own where there are
    /// several. False where a part fails or no threads can be had.
    template <class Work, class Take>
    bool inParts(const std::vector<std::pair<int, int>>& bounds, Work work, Take take) const;
    template <class Action>
    auto at(int record, int column, Action action) const;
    std::string cellFor(int record, int column, const Value& value);
    void adopt(int record, std::string_view bytes);
    void dropIndexesOn(int column);

    std::string origin_;
    Schema schema_;
    std::string records_;  ///< With a blank one after the last, unless the storage reads them.
    int size_;
    std::unique_ptr<Storage> storage_;
    bool inStorage_ = false;
    std::map<int, std::string> adopted_;  ///< Of records in storage, those that the job has written
    std::set<int> locked_;

    std::vector<ColumnList> orderColumns_;
    std::map<ColumnList, std::shared_ptr<const Order>> orders_;
    std::map<ColumnList, std::shared_ptr<const Lookup>> lookups_;
    std::map<ColumnList, int> readsThrough_;
    struct Found {
        ColumnList columns;
        std::string key;
        int changes = 0;
        std::vector<int> found;
    };
    std::vector<Found> lastReads_;  ///< The matches of the last questions that were answered by reading through
    /// Of a question on several columns that was answered by reading through, the live records whose leading
    /// columns, all but the last, hold its values, where they are few: the questions that differ from it in the last
    /// column alone, as the lines of one document after another do, are answered by an index of these records alone
    /// rather than by reading the whole file again.
    struct Narrowed {
        ColumnList columns;
        std::string key;  ///< Of the leading values
        int changes = 0;
        std::vector<int> records;
        std::shared_ptr<const Lookup> lookup;  ///< Built when the second question comes
    };
    std::vector<Narrowed> narrowed_;
    int changes_ = 0;  ///< Goes up with every record that is added or changes in memory
    int revision_ = 0;
};

}  // namespace selvane::standin::db
