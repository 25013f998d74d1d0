#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/tables/record_sequence.h"
#include "host/tables/records.h"
#include "host/tables/schema.h"

// Both indexes are pictures of a table at one moment, and leave out its deleted records.
namespace selvane::standin::db {

class Table;

/// The records sorted by some columns. Equal ones, and so all when there are no columns, keep their physical order.
///
/// A large table is ordered by a few keys over many records (dates, document kinds), so an order holds each key once
/// and, for each record, the number of its key among them in as few bits as the keys need: five for up to 31 keys.
/// Where a record stands is not kept: the records of one key lie together in the order, in the file's order, and are
/// searched among themselves. The records by their places are packed, since they run on as neighbours for long
/// stretches.
class Order {
public:
    Order(const Table& table, const ColumnList& columns);

    RecordSequence records() const { return {records_, 0, records_.size()}; }
    std::size_t size() const { return records_.size(); }
    /// The record that stands at `place`, counted from 0.
    int recordAt(std::size_t place) const { return records_[place]; }
    /// Where a live record stands among them, counted from 0.
    int rankOf(int record) const;
    std::string_view keyOf(int record) const { return keyNumbered(codeOf(record)); }

private:
    /// Numbers the keys of the live records as they come, each distinct key once, into `keys_`; gives the number of
    /// live records.
    std::size_t numberKeys(const Table& table, const ColumnList& columns);
    // The keys are numbered through `slots`, by open addressing: a key's number and 1, or 0 where the slot is free;
    // at most half of them taken.
    /// The number and 1 of `key`, met first at `record` where it is new.
    std::uint32_t numberOf(std::string_view key, std::size_t record, std::vector<std::uint32_t>& slots);
    /// Twice as many slots, the keys numbered so far in them again.
    void widenSlots(std::vector<std::uint32_t>& slots) const;
    /// Where `key` stands, or the free slot where it would.
    std::size_t slotOf(std::string_view key, const std::vector<std::uint32_t>& slots) const;
    /// Numbers the keys again in their own order; gives the place of each one's first record, and one past the last.
    std::vector<std::uint32_t> sortKeys();
    /// Makes the entries wide enough to hold `entry`; those of the records before `set` are kept.
    void widenFor(std::uint32_t entry, std::size_t set);
    static std::size_t wordsFor(std::size_t entries, std::size_t bits);
    static std::uint32_t entryIn(const std::vector<std::uint64_t>& codes, std::size_t bits, std::size_t record);
    void setEntry(std::size_t record, std::uint32_t entry);
    /// The number of the record's key and 1; 0 for a record that is not in the order.
    std::uint32_t entryOf(std::size_t record) const { return entryIn(codes_, bits_, record); }
    std::uint32_t codeOf(int record) const { return entryOf(static_cast<std::size_t>(record)) - 1; }
    std::string_view keyNumbered(std::uint32_t code) const {
        return std::string_view(keys_).substr(code * keySize_, keySize_);
    }
    /// The place in the order of the first record of the key numbered `code`.
    int startOf(std::uint32_t code) const { return starts_.empty() ? static_cast<int>(code) : starts_[code]; }

    PackedRecords records_;
    std::string keys_;  ///< Each distinct key once, in their order, `keySize_` bytes each
    std::size_t keySize_ = 0;
    std::size_t keyCount_ = 0;
    std::vector<int> starts_;           ///< By key and one past the last: empty where each key is of one record
    std::size_t entries_;               ///< The table's records and 1
    std::size_t bits_ = 1;              ///< Of an entry
    std::vector<std::uint64_t> codes_;  ///< By record, its entry, `bits_` bits each
};

/// Records by their keys, in a few flat arrays rather than a list for each key: an index over a large file has
/// about as many keys as the file has documents, and the lines of a document lie together.
class KeyedRecords {
public:
    /// Records are added in the file's order.
    void add(std::string_view key, int record);
    /// The same key as the record added before.
    void addToLast(int record);
    /// The records of `key`, in the order in which they were added, after those that `into` holds.
    void appendMatches(std::string_view key, std::vector<int>& into) const;

private:
    /// The records of a key are runs of neighbours, linked from the first run.
    struct Group {
        std::size_t keyAt = 0;
        std::size_t keySize = 0;
        int firstRun = -1;
        int lastRun = -1;
    };
    struct Run {
        int first = 0;
        int count = 0;
        int next = -1;
    };

    std::string_view keyOf(const Group& group) const {
        return std::string_view(keys_).substr(group.keyAt, group.keySize);
    }
    /// The slot that holds the key's group, or the empty one where it would go.
    std::size_t slotOf(std::string_view key) const;
    void addTo(int group, int record);
    void growSlots();

    std::string keys_;
    std::vector<Group> groups_;
    std::vector<Run> runs_;
    std::vector<int> slots_;  ///< Open addressing: a group's index and 1, or 0 where the slot is free
    int last_ = -1;           ///< The group of the record added last
};

/// The records by the values of some columns.
class Lookup {
public:
    /// Some records by their keys, each key's in the file's order.
    using Keyed = KeyedRecords;

    /// The live records by their keys, each in one of `parts`. The matches of a key stand in the order of
    /// `orderColumns`, equal ones as they lie in the file; they are put in it when the key is first asked for, since
    /// most keys never are.
    Lookup(std::vector<Keyed> parts, ColumnList orderColumns);
    /// Reads the live records in turn.
    Lookup(const Records& records, const ColumnList& columns, ColumnList orderColumns);

    /// `records` are those that the lookup was built from, as they are now.
    std::span<const int> matches(const Records& records, const std::string& key) const;

private:
    std::vector<Keyed> parts_;
    ColumnList orderColumns_;
    mutable std::unordered_map<std::string, std::vector<int>>
        ordered_;  ///< The matches of the keys asked for, in the order
};

/// Puts records in the order of `columns`: equal ones, and all where there are no columns, as they lie in the file.
void putInOrder(const Records& table, const ColumnList& columns, std::vector<int>& records);

/// What the keys of an order start with when they match the argument of `DBSEEK`; nothing when none can.
/// A text stands for the stored texts of the fields run together, any other value for the first field.
std::optional<std::string> soughtKey(const Table& table, const ColumnList& columns, const Value& sought);

}  // namespace selvane::standin::db
