#include "host/tables/indexes.h"

#include <algorithm>
#include <functional>

#include "host/tables/table.h"

namespace selvane::standin::db {

Order::Order(const Table& table, const ColumnList& columns)
    : ranks_(static_cast<std::size_t>(table.size()) + 1),
      keySize_(table.keyOfRecord(table.size() + 1, columns).size()) {
    keys_.resize(ranks_.size() * keySize_);
    for (int record = 1; record <= table.size(); ++record) {
        if (table.isLive(record)) {
            records_.push_back(record);
            keys_.replace(static_cast<std::size_t>(record) * keySize_, keySize_, table.keyOfRecord(record, columns));
        }
    }
    // Tables grow in the order of their documents, so many lie in their order already.
    const auto key = [this](int record) { return keyOf(record); };
    if (!columns.empty() && !std::ranges::is_sorted(records_, {}, key)) std::ranges::stable_sort(records_, {}, key);
    int rank = 0;
    for (const int record : records_) ranks_[static_cast<std::size_t>(record)] = rank++;
}

std::size_t KeyedRecords::slotOf(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
        const int group = slots_[slot] - 1;
        if (group < 0 || keyOf(groups_[static_cast<std::size_t>(group)]) == key) return slot;
    }
}

void KeyedRecords::growSlots() {
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        slots_[slotOf(keyOf(groups_[group]))] = static_cast<int>(group) + 1;
    }
}

void KeyedRecords::add(std::string_view key, int record) {
    // At most half the slots are taken, so that a key is found in a probe or two.
    if (2 * (groups_.size() + 1) > slots_.size()) growSlots();
    const std::size_t slot = slotOf(key);
    if (slots_[slot] == 0) {
        groups_.push_back({.keyAt = keys_.size(), .keySize = key.size()});
        keys_ += key;
        slots_[slot] = static_cast<int>(groups_.size());
    }
    last_ = slots_[slot] - 1;
    addTo(last_, record);
}

void KeyedRecords::addToLast(int record) {
    addTo(last_, record);
}

void KeyedRecords::addTo(int index, int record) {
    Group& group = groups_[static_cast<std::size_t>(index)];
    if (group.lastRun >= 0) {
        Run& run = runs_[static_cast<std::size_t>(group.lastRun)];
        if (run.first + run.count == record) {
            ++run.count;
            return;
        }
    }
    runs_.push_back({.first = record, .count = 1});
    const int added = static_cast<int>(runs_.size()) - 1;
    if (group.lastRun >= 0) {
        runs_[static_cast<std::size_t>(group.lastRun)].next = added;
    } else {
        group.firstRun = added;
    }
    group.lastRun = added;
}

void KeyedRecords::appendMatches(std::string_view key, std::vector<int>& into) const {
    if (slots_.empty()) return;
    const int group = slots_[slotOf(key)] - 1;
    if (group < 0) return;
    for (int at = groups_[static_cast<std::size_t>(group)].firstRun; at >= 0;) {
        const Run& run = runs_[static_cast<std::size_t>(at)];
        for (int record = run.first; record < run.first + run.count; ++record) into.push_back(record);
        at = run.next;
    }
}

Lookup::Lookup(std::vector<Keyed> parts, ColumnList orderColumns)
    : parts_(std::move(parts)), orderColumns_(std::move(orderColumns)) {}

Lookup::Lookup(const Records& records, const ColumnList& columns, ColumnList orderColumns)
    : parts_(1), orderColumns_(std::move(orderColumns)) {
    // In the file's order, which reads it a block at a time.
    std::string key;
    for (int record = 1; record <= records.size(); ++record) {
        if (!records.isLive(record)) continue;
        records.keyOfRecord(record, columns, key);
        parts_.front().add(key, record);
    }
}

std::span<const int> Lookup::matches(const Records& records, const std::string& key) const {
    if (const auto ordered = ordered_.find(key); ordered != ordered_.end()) return ordered->second;
    std::vector<int> found;
    for (const Keyed& part : parts_) part.appendMatches(key, found);
    if (found.empty()) return {};
    putInOrder(records, orderColumns_, found);
    return ordered_[key] = std::move(found);
}

void putInOrder(const Records& table, const ColumnList& columns, std::vector<int>& records) {
    if (columns.empty()) {
        std::ranges::sort(records);
        return;
    }
    // Equal keys by their place in the file.
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(records.size());
    for (const int record : records) {
        keyed.emplace_back(std::string(), record);
        table.keyOfRecord(record, columns, keyed.back().first);
    }
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, records.begin(), &std::pair<std::string, int>::second);
}

std::optional<std::string> soughtKey(const Table& table, const ColumnList& columns, const Value& sought) {
    if (columns.empty()) table.fail("cannot seek in the physical order");
    if (!sought.is(Value::Kind::Text)) return table.keyOfValue(columns.front(), sought);

    std::string_view rest = sought.text().bytes();
    std::string key;
    for (const int column : columns) {
        const Column& field = table.schema()[column];
        const std::string_view piece = rest.substr(0, field.width);
        rest.remove_prefix(piece.size());
        if (field.type != ColumnType::Number || piece.empty()) {
            key += piece;
            continue;
        }
        const auto number = parseNumber(piece);
        if (!number || piece.size() < field.width) return std::nullopt;
        key += field.keyOfValue(*number);
    }
    if (rest.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    return key;
}

}  // namespace selvane::standin::db
