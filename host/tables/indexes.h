#pragma once

#include <span>
#include <unordered_map>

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

/// The records by the values of some columns.
class Lookup {
public:
    /// Some records by their keys, each key's in the file's order.
    using Keyed = std::unordered_map<std::string, std::vector<int>>;

    /// The live records by their keys, each in one of `parts`. The matches of a key stand in the order of
    /// `orderColumns`, equal ones as they lie in the file; they are put in it when the key is first asked for, since
    /// most keys never are.
    Lookup(std::vector<Keyed> parts, ColumnList orderColumns);
    /// Reads the live records in turn.
    Lookup(const Table& table, const ColumnList& columns, ColumnList orderColumns);

    /// `table` is the one that the lookup was built from, as it is now.
    std::span<const int> matches(const Table& table, const std::string& key) const;

private:
    std::vector<Keyed> parts_;
    ColumnList orderColumns_;
    mutable Keyed ordered_;  ///< The matches of the keys asked for, in the order
};

/// What the keys of an order start with when they match the argument of `DBSEEK`; nothing when none can.
/// A text stands for the stored texts of the fields run together, any other value for the first field.
std::optional<std::string> soughtKey(const Table& table, const ColumnList& columns, const Value& sought);

}  // namespace selvane::standin::db
