#include "host/tables/work_area.h"

#include <algorithm>

namespace selvane::standin::db {

WorkArea::WorkArea(std::shared_ptr<Table> table, AreaOptions options)
    : table_(std::move(table)),
      filter_(std::move(options.filter)),
      orderColumns_(options.sortBy.empty() ? table_->orderColumns(options.order) : table_->columnsOf(options.sortBy)) {
    narrowTo(options.where);
    fetchIndexes();
    goTop();
}

void WorkArea::narrowTo(std::span<const Condition> conditions) {
    for (const auto& [field, value] : conditions) {
        testedColumns_.push_back(table_->columnOf(field));
        wantedKey_ += table_->keyOfValue(testedColumns_.back(), value);
    }
}

void WorkArea::fetchIndexes() {
    auto order = table_->order(orderColumns_);
    lookup_ = testedColumns_.empty() ? nullptr : table_->lookup(testedColumns_);
    order_ = std::move(order);
    revision_ = table_->revision();

    candidates_ = lookup_ ? lookup_->matches(wantedKey_) : order_->records();
    if (lookup_ && orderColumns_ != table_->orderColumns(1)) {
        reorderedMatches_.assign(candidates_.begin(), candidates_.end());
        std::ranges::sort(reorderedMatches_, {}, [this](int record) { return order_->rankOf(record); });
        candidates_ = reorderedMatches_;
    }
}

void WorkArea::refresh() {
    if (revision_ != table_->revision()) fetchIndexes();
}

void WorkArea::setOrder(int order) {
    orderColumns_ = table_->orderColumns(order);
    fetchIndexes();
}

WorkArea::Place WorkArea::placeOf(int rank) const {
    if (!lookup_) return candidates_.begin() + rank;
    return std::ranges::partition_point(candidates_, [&](int record) { return order_->rankOf(record) < rank; });
}

int WorkArea::firstShownFrom(Place place) const {
    for (; place != candidates_.end(); ++place) {
        if (shows(*place)) return *place;
    }
    return none;
}

int WorkArea::lastShownBefore(Place place) const {
    while (place != candidates_.begin()) {
        if (shows(*--place)) return *place;
    }
    return none;
}

void WorkArea::goTo(int record) {
    record_ = table_->isLive(record) ? record : none;
    beforeStart_ = false;
}

void WorkArea::goTop() {
    refresh();
    record_ = firstShownFrom(candidates_.begin());
    beforeStart_ = atEnd();
}

void WorkArea::stepForward() {
    record_ = firstShownFrom(placeOf(order_->rankOf(record_) + 1));
}

void WorkArea::stepBack() {
    const int previous = lastShownBefore(atEnd() ? candidates_.end() : placeOf(order_->rankOf(record_)));
    beforeStart_ = previous == none;
    record_ = beforeStart_ ? firstShownFrom(candidates_.begin()) : previous;
}

void WorkArea::skip(int records) {
    if (records == 0) return;
    refresh();
    beforeStart_ = false;
    for (; records > 0 && !atEnd(); --records) stepForward();
    for (; records < 0 && !beforeStart_; ++records) stepBack();
}

bool WorkArea::seek(const Value& sought) {
    refresh();
    const auto key = soughtKey(*table_, orderColumns_, sought);
    goTo(none);
    if (!key) return false;
    const auto isBefore = [&](int record) { return order_->keyOf(record) < *key; };
    const int record = firstShownFrom(std::ranges::partition_point(candidates_, isBefore));
    if (record != none && order_->keyOf(record).starts_with(*key)) record_ = record;
    return !atEnd();
}

void WorkArea::put(Name field, const Value& value) {
    const int column = table_->columnOf(field);
    if (atEnd() || locked_ != record_) table_->fail("cannot write without the record's lock", record_, column);
    table_->put(record_, column, value);
}

bool WorkArea::lock() {
    if (locked_ != record_) {
        unlock();
        if (table_->lock(record_)) locked_ = record_;
    }
    return holdsLock();
}

void WorkArea::unlock() noexcept {
    table_->unlock(locked_);
    locked_ = none;
}

}  // namespace selvane::standin::db
