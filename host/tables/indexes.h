#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/tables/records.h"
#include "host/tables/schema.h"

// Both indexes are pictures of a table at one moment, and leave out its deleted records.
namespace selvane::standin::db {

class Table;

/// The records sorted by some columns. Equal ones, and so all when there are no columns, keep their physical order.
class Order {
public:
    Order(const Table& table, const ColumnList& columns);

    std::span<const int> records() const { return records_; }
    /// Where a live record stands among them, counted from 0.
    int rankOf(int record) const { return ranks_[static_cast<std::size_t>(record)]; }
    std::string_view keyOf(int record) const {
        return std::string_view(keys_).substr(static_cast<std::size_t>(record) * keySize_, keySize_);
    }

private:
    std::vector<int> records_;
    std::vector<int> ranks_;
    std::string keys_;
    std::size_t keySize_ = 0;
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
