#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/tables/indexes.h"
#include "host/tables/records.h"

namespace selvane::standin::db {

/// How a table's questions are answered: which live records hold some values in some columns. Most printouts ask once
/// or twice for the lines of one document, and a batch for the lines of one document after another. So the first few
/// questions on some columns are answered by reading the records through, and those that follow by an index; the
/// answers of the last few are kept until a record changes; and where a reading through narrows a large table down to
/// the few records of all but the last column, the questions that differ from it in the last column alone are
/// answered from an index of those records.
class Questions {
public:
    /// `records` outlive the questions.
    explicit Questions(const Records& records) : records_(records) {}

    /// The live records whose `columns` hold `values`, in the first order.
    std::vector<int> matches(const ColumnList& columns, std::span<const Value> values);
    /// With `key`, that of `values` in `columns`.
    std::vector<int> matches(const ColumnList& columns, std::span<const Value> values, std::string key);
    /// Built when it is first asked for, and again after a change to one of its columns.
    std::shared_ptr<const Lookup> lookup(const ColumnList& columns);

    /// Forgets the indexes on a column that has changed, or all where it is one of the first order's; returns how many
    /// of them may have been handed out.
    std::size_t dropIndexesOn(int column);
    /// After a record has been added.
    void dropIndexes();

private:
    /// The records of a question on several columns that a reading through found for all but the last of them.
    struct Narrowed {
        ColumnList columns;
        std::string key;  ///< Of the leading values
        int changes = 0;
        std::vector<int> records;
        std::shared_ptr<const Lookup> lookup;  ///< Built when the second question comes
    };
    /// The matches of a question that was answered by reading through.
    struct Found {
        ColumnList columns;
        std::string key;
        int changes = 0;
        std::vector<int> found;
    };

    std::string keyOf(const ColumnList& columns, std::span<const Value> values) const;
    /// Of the values of all but the last column.
    std::string leadingKey(const ColumnList& columns, std::span<const Value> values) const;
    /// Of the last questions that were answered by reading through, where nothing has changed since.
    const Found* keptAnswer(const ColumnList& columns, const std::string& key);
    /// The index of the records that a reading through found for all but the last of `columns`, where the leading
    /// `values` are those that it was asked for and nothing has changed since; null otherwise.
    std::shared_ptr<const Lookup> narrowedLookup(const ColumnList& columns, std::span<const Value> values);
    std::shared_ptr<const Lookup> lookupOf(const std::vector<int>& records, const ColumnList& columns) const;
    std::vector<int> readThrough(const ColumnList& columns, std::span<const Value> values);
    void keepAnswer(const ColumnList& columns, std::string key, std::vector<int> found);
    void keepNarrowed(const ColumnList& columns, std::span<const Value> values, std::vector<int> records);
    std::vector<int> matchesIn(const Lookup& lookup, const std::string& key) const;

    const Records& records_;
    std::map<ColumnList, std::shared_ptr<const Lookup>> lookups_;
    std::map<ColumnList, int> readsThrough_;
    std::vector<Found> lastReads_;
    /// Where they are few: the questions that differ in the last column alone, as the lines of one document after
    /// another do, are answered by an index of these records alone rather than by reading the whole file again.
    std::vector<Narrowed> narrowed_;
};

}  // namespace selvane::standin::db
