/*
 * Moves a cursor over one table by turning the equality tests, the range and the chosen order into
 * a list of candidates counted from 0, then looking along it for records that pass `shows`.
 * `fetchIndexes` rebuilds the list from the table's orders and matches, while the moves reach it
 * through `candidates`, `candidate`, `placeOf` and `placeAfter`, which hide how it is held.
 * `goTop`, `skip` and `seek` call `refresh` before they search, so that places are not counted in
 * a list of an older revision. Writes need the area's one record lock to be on the current record.
 */
#include "host/tables/work_area.h"

#include <algorithm>
#include <utility>

namespace selvane::standin::db {

// `table_` is declared first, so the later initialisers may use it although the parameter has been
// moved from. In the body the tests must come first: `fetchIndexes` finds matches by them, and
// `goTop` walks what was fetched.
WorkArea::WorkArea(std::shared_ptr<Table> table, AreaOptions options)
    : table_(std::move(table)),
      filter_(std::move(options.filter)),
      orderColumns_(options.sortBy.empty() ? table_->orderColumns(options.order) : table_->columnsOf(options.sortBy)),
      within_(std::move(options.within)) {
    narrowTo(options.where);
    fetchIndexes();
    goTop();
}

// The tested key is the keys of the values joined in the order of the conditions. `shows` compares
// it with the key of a record over `testedColumns_`, so both must grow in step.
void WorkArea::narrowTo(std::span<const Condition> conditions) {
    for (const auto& [field, value] : conditions) {
        testedColumns_.push_back(table_->columnOf(field));
        testedValues_.push_back(value);
        testedKey_ += table_->keyOfValue(testedColumns_.back(), value);
    }
}

// The conditions must name the same fields in the same order as before: their names are not read
// here, and each value goes to the column at its index.
void WorkArea::narrowAgain(std::span<const Condition> conditions) {
    unlock();
    // Done while the old order columns stand, because they decide whether the table is told that
    // the walk in file order is over.
    walkInFileOrder(false);
    orderColumns_ = table_->orderColumns(1);
    testedKey_.clear();
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        testedValues_[i] = conditions[i].value;
        testedKey_ += table_->keyOfValue(testedColumns_[i], conditions[i].value);
    }
    fetchIndexes();
    goTop();
}

bool WorkArea::inFirstOrder() const {
    const std::vector<ColumnList>& orders = table_->orders();
    return orders.empty() ? orderColumns_.empty() : orderColumns_ == orders.front();
}

void WorkArea::fetchIndexes() {
    revision_ = table_->revision();
    // A new set of records has to be told to the table again.
    toldWalk_ = false;
    order_ = nullptr;
    matches_.clear();
    if (!isNarrowed()) {
        if (!isPhysical()) order_ = table_->order(orderColumns_);
        findRange();
        listInFileOrder();
        return;
    }
    matches_ = table_->matches(testedColumns_, testedValues_, testedKey_);
    if (inFirstOrder()) {
        // The matches already stand in the first order and are not sorted here. `precedes`
        // therefore has a way to compare records without an order.
        order_ = table_->builtOrder(orderColumns_);
    } else if (isPhysical()) {
        std::ranges::sort(matches_);
    } else {
        order_ = table_->order(orderColumns_);
        // Sorting by rank gives the area's order without comparing keys.
        std::ranges::sort(matches_, {}, [this](int record) { return order_->rankOf(record); });
    }
    findRange();
    listInFileOrder();
}

// The range narrows the candidates only where its field is the first column of the order, since
// only then do its records lie side by side. Both ends are included. With first-column keys 1, 3,
// 3, 5, 8 and a range from 3 to 5, `from_` is 1 and `to_` is 4, which leaves three candidates.
void WorkArea::findRange() {
    ranged_ = false;
    const bool applies =
        within_ && order_ && !orderColumns_.empty() && orderColumns_.front() == table_->columnOf(within_->field);
    if (!applies) return;
    // The keys of the order begin with those of its first column, which sort as its values do.
    const int column = orderColumns_.front();
    const std::string from = table_->keyOfValue(column, within_->from);
    const std::string to = table_->keyOfValue(column, within_->to);
    const auto leading = [&](int record) { return order_->keyOf(record).substr(0, from.size()); };
    if (isNarrowed()) {
        // Matches are a list of the area's own, so those outside are dropped and no bounds need be
        // kept.
        std::erase_if(matches_, [&](int record) { return leading(record) < from || to < leading(record); });
        return;
    }
    const RecordSequence records = order_->records();
    const auto first = std::ranges::partition_point(records, [&](int record) { return leading(record) < from; });
    const auto end = std::ranges::partition_point(records, [&](int record) { return !(to < leading(record)); });
    ranged_ = true;
    from_ = static_cast<int>(first - records.begin());
    // A range that ends before it begins becomes an empty one: from 8 to 1 over those keys would
    // give 4 and 1, and `to_` is raised to 4.
    to_ = std::max(from_, static_cast<int>(end - records.begin()));
}

// A walk of the whole file needs no list, as place 0 is record 1 and so on. Outside file order the
// list is left empty.
void WorkArea::listInFileOrder() {
    inFile_ = {};
    if (!fileOrder_ || walksWholeFile()) return;
    if (isNarrowed()) {
        inFile_ = matches_;
    } else {
        const RecordSequence records =
            order_->records().part(static_cast<std::size_t>(from_), static_cast<std::size_t>(to_));
        inFile_.assign(records.begin(), records.end());
    }
    std::ranges::sort(inFile_);
}

void WorkArea::walkInFileOrder(bool inFileOrder) {
    if (fileOrder_ == inFileOrder) return;
    fileOrder_ = inFileOrder;
    // The area's own order comes back to the blocks that the walk in the order of the file reads.
    if (!isPhysical()) table_->keepBlocksReadInTurn(inFileOrder);
    // The matches and the bounds must be current before the two calls below read them.
    refresh();
    if (inFileOrder) tellWalkToCome();
    listInFileOrder();
}

void WorkArea::tellWalkToCome() {
    // The flag is set only for an area with an order, and the table is told once for each fetch.
    if (isPhysical() || std::exchange(toldWalk_, true)) return;
    RecordSequence records = matches_;
    if (!isNarrowed()) {
        records = order_->records();
        if (ranged_) records = records.part(static_cast<std::size_t>(from_), static_cast<std::size_t>(to_));
    }
    if (!std::ranges::is_sorted(records)) table_->walkToCome(records);
}

// With `from_` 1 and `to_` 4, rank 2 gives place 1, rank 0 gives 0, and rank 9 gives 3, the place
// after the last candidate.
int WorkArea::placeInRange(int rank) const {
    return std::clamp(rank - from_, 0, to_ - from_);
}

void WorkArea::refresh() {
    if (revision_ != table_->revision()) fetchIndexes();
}

void WorkArea::setOrder(int order) {
    orderColumns_ = table_->orderColumns(order);
    fetchIndexes();
}

// The cases must be tested in the same order as in `candidate`, so that every place below this
// count is valid there.
int WorkArea::candidates() const {
    if (fileOrder_) return walksWholeFile() ? table_->size() : static_cast<int>(inFile_.size());
    if (isNarrowed()) return static_cast<int>(matches_.size());
    if (ranged_) return to_ - from_;
    return isPhysical() ? table_->size() : static_cast<int>(order_->size());
}

int WorkArea::candidate(int place) const {
    const auto at = static_cast<std::size_t>(place);
    if (fileOrder_) return walksWholeFile() ? place + 1 : inFile_[at];
    if (isNarrowed()) return matches_[at];
    if (ranged_) return order_->recordAt(at + static_cast<std::size_t>(from_));
    return isPhysical() ? place + 1 : order_->recordAt(at);
}

bool WorkArea::precedes(int record, int other) const {
    if (isPhysical() || fileOrder_) return record < other;
    if (order_) return order_->rankOf(record) < order_->rankOf(other);
    // The matches of a query stand in the first order, which need not have been built: equal keys as in the file
    const std::string key = table_->keyOfRecord(record, orderColumns_);
    const std::string otherKey = table_->keyOfRecord(other, orderColumns_);
    return key < otherKey || (key == otherKey && record < other);
}

// A record that is no candidate, which `goTo` can reach, gets the place where it would stand. With
// matches 4, 9, 12 in file order, record 9 gives 1 here and 2 in `placeAfter`, while record 10
// gives 2 in both.
int WorkArea::placeOf(int record) const {
    if (fileOrder_) {
        if (walksWholeFile()) return record - 1;
        return static_cast<int>(std::ranges::lower_bound(inFile_, record) - inFile_.begin());
    }
    if (isPhysical() && !isNarrowed()) return record - 1;
    if (isFoundAt(record)) return found_;
    if (ranged_) return placeInRange(order_->rankOf(record));
    if (!isNarrowed()) return order_->rankOf(record);
    return static_cast<int>(std::ranges::partition_point(matches_, [&](int match) { return precedes(match, record); }) -
                            matches_.begin());
}

int WorkArea::placeAfter(int record) const {
    if (fileOrder_) {
        if (walksWholeFile()) return record;
        return static_cast<int>(std::ranges::upper_bound(inFile_, record) - inFile_.begin());
    }
    if (isPhysical() && !isNarrowed()) return record;
    if (isFoundAt(record)) return found_ + 1;
    if (ranged_) return placeInRange(order_->rankOf(record) + 1);
    if (!isNarrowed()) return order_->rankOf(record) + 1;
    return static_cast<int>(
        std::ranges::partition_point(matches_, [&](int match) { return !precedes(record, match); }) - matches_.begin());
}

bool WorkArea::shows(int record) const {
    if (isNarrowed()) {
        // The matches were found in records that another program may have changed since.
        if (!table_->isLive(record) || table_->keyOfRecord(record, testedColumns_) != testedKey_) {
            table_->fail("it has changed since it was found to match; run the job again", record);
        }
    } else if (walksWholeFile()) {
        if (!table_->isLive(record)) return false;
    } else {
        // The order was built from records that another program may have deleted since, or given another key, which
        // would stand them in the wrong place.
        if (!table_->isLive(record)) table_->fail("it has been deleted since the order was built", record);
        checkKeyOf(record);
    }
    // The filter runs last, on records that have passed the checks above.
    return !filter_ || filter_(StoredRow(*table_, record));
}

// `found_` is not reset when the candidates are rebuilt, so it counts only if that place still
// exists and still holds the record.
bool WorkArea::isFoundAt(int record) const {
    return found_ >= 0 && found_ < candidates() && candidate(found_) == record;
}

int WorkArea::firstShownFrom(int place) const {
    for (const int end = candidates(); place < end; ++place) {
        if (shows(candidate(place))) return candidate(found_ = place);
    }
    return none;
}

// The candidate at `place` itself is not looked at, because the place is lowered before each test.
int WorkArea::lastShownBefore(int place) const {
    while (place > 0) {
        if (shows(candidate(--place))) return candidate(found_ = place);
    }
    return none;
}

// Neither the tests nor the filter are applied. `found_` stays as it was, so a step from here may
// have to search for the record's place.
void WorkArea::goTo(int record) {
    record_ = table_->isLive(record) ? record : none;
    beforeStart_ = false;
}

void WorkArea::goTop() {
    // A walk starts here, and finds out once a file that has been cut since it was opened; later steps find it out
    // when they read from it, and the records already read were the file's own.
    table_->check();
    refresh();
    if (!fileOrder_) tellWalkToCome();
    record_ = firstShownFrom(0);
    // An area that shows nothing is both before its start and at its end.
    beforeStart_ = atEnd();
}

void WorkArea::stepForward() {
    record_ = firstShownFrom(placeAfter(record_));
}

// From the end this looks back from the last candidate. Where nothing precedes, the cursor returns
// to the first record shown and only `beforeStart_` tells that it tried to go further.
void WorkArea::stepBack() {
    const int previous = lastShownBefore(atEnd() ? candidates() : placeOf(record_));
    beforeStart_ = previous == none;
    record_ = beforeStart_ ? firstShownFrom(0) : previous;
}

// Going back 5 from the third record shown takes two steps to the first, and a third that sets
// `beforeStart_` and ends the loop. A skip of 0 leaves even that flag alone.
void WorkArea::skip(int records) {
    if (records == 0) return;
    refresh();
    beforeStart_ = false;
    for (; records > 0 && !atEnd(); --records) stepForward();
    for (; records < 0 && !beforeStart_; ++records) stepBack();
}

bool WorkArea::seek(const Value& sought) {
    if (fileOrder_) throw Error("an area walked in the order of its file cannot seek");
    refresh();
    const auto key = soughtKey(*table_, orderColumns_, sought);
    // A seek that finds nothing thus leaves the area at its end.
    goTo(none);
    if (!key) return false;
    if (!order_) order_ = table_->order(orderColumns_);
    // Finds the first candidate whose key is not below the sought one. For keys 2, 4, 4, 7 and
    // sought 4, `end` falls to 2 and then 1, `first` rises to 1, and the search stops at the first
    // 4.
    int first = 0;
    for (int end = candidates(); first < end;) {
        const int middle = first + (end - first) / 2;
        if (order_->keyOf(candidate(middle)) < *key) {
            first = middle + 1;
        } else {
            end = middle;
        }
    }
    // Records are read from the file as they are used, and another program may have changed a key since the order
    // was built: then the search may have passed the record sought, or come upon one that no longer has the key.
    if (first > 0) checkKeyOf(candidate(first - 1));
    const int record = firstShownFrom(first);
    // The filter may have passed over this candidate, so it is checked as well as the record
    // shown.
    if (first < candidates()) checkKeyOf(candidate(first));
    if (record != none) checkKeyOf(record);
    // The sought key may be only the beginning of a full key. A record with a greater key is no
    // answer.
    if (record != none && order_->keyOf(record).starts_with(*key)) record_ = record;
    return !atEnd();
}

void WorkArea::checkKeyOf(int record) const {
    if (table_->keyOfRecord(record, orderColumns_) != order_->keyOf(record)) {
        table_->fail("its key has changed since the order was built; run the job again", record);
    }
}

// Moving the cursor does not move the lock, so after a move the new record must be locked before
// it is written.
void WorkArea::put(Name field, const Value& value) {
    const int column = table_->columnOf(field);
    if (atEnd() || locked_ != record_) table_->fail("cannot write without the record's lock", record_, column);
    table_->put(record_, column, value);
}

bool WorkArea::lock() {
    // At the end `record_` equals `none`, as `locked_` does without a lock, so the comparison
    // alone would not do.
    if (holdsLock() && locked_ == record_) return true;
    // What is kept of the changes to the record locked before goes to the file with its lock.
    if (holdsLock()) release();
    if (table_->lock(record())) locked_ = record_;
    return holdsLock();
}

void WorkArea::release() {
    // Cleared first, so that the area no longer counts the lock as its own if the table's call
    // throws.
    const int record = std::exchange(locked_, none);
    table_->release(record);
}

// The destructor relies on this, so it must not throw, and it is also called when nothing is
// locked.
void WorkArea::unlock() noexcept {
    table_->unlock(locked_);
    locked_ = none;
}

}  // namespace selvane::standin::db
