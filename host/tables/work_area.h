#pragma once

#include "host/tables/area_options.h"
#include "host/tables/table.h"

namespace selvane::standin::db {

/// A cursor over a table: its records in some order, narrowed by equality tests and by a filter.
/// It moves as `WorkAreas` describes, and holds at most one record lock.
class WorkArea {
public:
    /// Stands on the first record.
    WorkArea(std::shared_ptr<Table> table, AreaOptions options);
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;
    ~WorkArea() { unlock(); }

    const Table& table() const { return *table_; }
    Table& table() { return *table_; }
    int record() const { return atEnd() ? table_->size() + 1 : record_; }
    bool atEnd() const { return record_ == none; }
    bool beforeStart() const { return beforeStart_; }

    /// Reaches also a record that the area does not show; a deleted one counts as none.
    void goTo(int record);
    void goTop();
    void skip(int records);
    bool seek(const Value& sought);
    void setOrder(int order);
    /// For a question on the same fields as the area's, with other values: narrows it to those in the table's first
    /// order, as a new area would, and stands on the first record.
    void narrowAgain(std::span<const Condition> conditions);
    /// While `inFileOrder`, the candidates are walked in the order of their records in the file, and the area cannot
    /// seek. Where the area stands is left as it is.
    void walkInFileOrder(bool inFileOrder);

    Value get(Name field) const { return table_->get(record(), table_->columnOf(field)); }
    void put(Name field, const Value& value);
    /// Gives up the lock on another record as `release` does.
    bool lock();
    void unlock() noexcept;
    /// Writes what the table keeps of the record's changes, then unlocks it.
    void release();
    bool holdsLock() const { return locked_ != none; }

private:
    static constexpr int none = 0;

    void narrowTo(std::span<const Condition> conditions);
    void fetchIndexes();
    /// Where the records within the range begin and end in the order, or in the matches.
    void findRange();
    /// The place among the candidates of a record of that rank in the order, the range's ends where it lies outside.
    int placeInRange(int rank) const;
    void refresh();
    bool isNarrowed() const { return !testedColumns_.empty(); }
    bool isPhysical() const { return orderColumns_.empty(); }
    bool inFirstOrder() const;
    /// Whether the area walks all the records of its table in the order of the file, as the physical order does.
    bool walksWholeFile() const { return isPhysical() || (fileOrder_ && !isNarrowed() && !ranged_); }
    /// Of an area walked in the order of the file that shows only some of its table's records.
    void listInFileOrder();
    /// Tells the table the records that the area's own order meets, where they do not lie in the file's order.
    void tellWalkToCome();

    // The candidates are the records that pass the equality tests, in the area's order, counted from 0. In the
    // physical order of a whole table they are all its records, the deleted ones too, which the area does not show.
    int candidates() const;
    int candidate(int place) const;
    /// Whether `record` comes before `other` in the area's order.
    bool precedes(int record, int other) const;
    /// The place of the first candidate that does not come before `record`.
    int placeOf(int record) const;
    /// The place of the first candidate that comes after `record`.
    int placeAfter(int record) const;
    /// Whether `record` is the candidate where the walk found a record last.
    bool isFoundAt(int record) const;
    /// Throws an Error when a record's key is no longer the one that the area's order holds for it.
    void checkKeyOf(int record) const;
    bool shows(int record) const;
    int firstShownFrom(int place) const;
    int lastShownBefore(int place) const;
    void stepForward();
    void stepBack();

    std::shared_ptr<Table> table_;
    std::function<bool(const StoredRow&)> filter_;
    ColumnList orderColumns_;
    ColumnList testedColumns_;
    std::vector<Value> testedValues_;
    std::string testedKey_;  ///< The key that the tested columns of a match hold
    std::optional<AreaOptions::Range> within_;
    /// Of a whole table in an order, whether the candidates are those within `within_`: the records of the order
    /// from the place `from_` to the one before `to_`.
    bool ranged_ = false;
    int from_ = 0;
    int to_ = 0;

    /// Built when the area's order must be known whole: to show a whole table, or to seek.
    std::shared_ptr<const Order> order_;
    std::vector<int> matches_;
    bool fileOrder_ = false;
    std::vector<int> inFile_;  ///< The candidates by their records' numbers, of a file order that lists them
    int revision_ = 0;
    bool toldWalk_ = false;  ///< Whether the table knows the records that the order meets since they were found

    int record_ = none;
    /// Where the walk found a record last, among the candidates as they were: a step from it needs not look for it.
    mutable int found_ = -1;
    int locked_ = none;
    bool beforeStart_ = false;
};

}  // namespace selvane::standin::db
