#include "host/tables/questions.h"

#include <algorithm>
#include <utility>

#include "host/tables/reading.h"

namespace selvane::standin::db {

std::vector<int> Questions::matches(const ColumnList& columns, std::span<const Value> values) {
    return matches(columns, values, keyOf(columns, values));
}

std::vector<int> Questions::matches(const ColumnList& columns, std::span<const Value> values, std::string key) {
    // Most printouts ask once or twice for the lines of one document. A third document's lines mean a run of many,
    // for which one index costs less than reading a large table through for each.
    constexpr int readsBeforeIndex = 2;
    if (!lookups_.contains(columns)) {
        // A printout asks for the lines of its document several times over.
        if (const Found* kept = keptAnswer(columns, key)) return kept->found;
        if (const auto narrowed = narrowedLookup(columns, values)) return matchesIn(*narrowed, key);
        if (++readsThrough_[columns] <= readsBeforeIndex) {
            std::vector<int> found = readThrough(columns, values);
            keepAnswer(columns, std::move(key), found);
            return found;
        }
    }
    return matchesIn(*lookup(columns), key);
}

std::shared_ptr<const Lookup> Questions::lookup(const ColumnList& columns) {
    auto& lookup = lookups_[columns];
    if (!lookup) {
        records_.check();
        if (auto parts = keyInParts(records_, columns)) {
            lookup = std::make_shared<const Lookup>(std::move(*parts), records_.orderColumns(1));
        } else {
            // Reads the records again in turn, which tells where the file fails as any single reading does.
            lookup = std::make_shared<const Lookup>(records_, columns, records_.orderColumns(1));
        }
    }
    return lookup;
}

std::size_t Questions::dropIndexesOn(int column) {
    const auto hasColumn = [column](const ColumnList& list) { return std::ranges::count(list, column) > 0; };
    const bool ofOrder = hasColumn(records_.orderColumns(1));
    std::size_t dropped = 0;
    if (ofOrder) {
        // Their matches stand in the first order, and so do those that areas fetched from them.
        dropped += std::exchange(lookups_, {}).size();
    } else {
        dropped += std::erase_if(lookups_, [&](const auto& entry) { return hasColumn(entry.first); });
    }
    // A narrowed index counts once areas have matches from it.
    const auto isStale = [&](const Narrowed& narrowed) { return ofOrder || hasColumn(narrowed.columns); };
    dropped += std::ranges::count_if(narrowed_, [&](const Narrowed& n) { return n.lookup && isStale(n); });
    std::erase_if(narrowed_, isStale);
    return dropped;
}

void Questions::dropIndexes() {
    lookups_.clear();
    narrowed_.clear();
}

std::string Questions::keyOf(const ColumnList& columns, std::span<const Value> values) const {
    std::string key;
    for (std::size_t i = 0; i < columns.size(); ++i) key += records_.keyOfValue(columns[i], values[i]);
    return key;
}

std::string Questions::leadingKey(const ColumnList& columns, std::span<const Value> values) const {
    std::string key;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) key += records_.keyOfValue(columns[i], values[i]);
    return key;
}

const Questions::Found* Questions::keptAnswer(const ColumnList& columns, const std::string& key) {
    const int changes = records_.changes();
    std::erase_if(lastReads_, [changes](const Found& found) { return found.changes != changes; });
    const auto same = [&](const Found& found) { return found.columns == columns && found.key == key; };
    const auto found = std::ranges::find_if(lastReads_, same);
    return found == lastReads_.end() ? nullptr : &*found;
}

void Questions::keepAnswer(const ColumnList& columns, std::string key, std::vector<int> found) {
    constexpr std::size_t keptReads = 4;
    if (lastReads_.size() == keptReads) lastReads_.erase(lastReads_.begin());
    lastReads_.push_back({columns, std::move(key), records_.changes(), std::move(found)});
}

std::shared_ptr<const Lookup> Questions::narrowedLookup(const ColumnList& columns, std::span<const Value> values) {
    const int changes = records_.changes();
    std::erase_if(narrowed_, [changes](const Narrowed& narrowed) { return narrowed.changes != changes; });
    const auto found = std::ranges::find(narrowed_, columns, &Narrowed::columns);
    if (found == narrowed_.end() || found->key != leadingKey(columns, values)) return nullptr;
    if (!found->lookup) {
        found->lookup = lookupOf(found->records, columns);
        std::vector<int>().swap(found->records);
    }
    return found->lookup;
}

std::shared_ptr<const Lookup> Questions::lookupOf(const std::vector<int>& records, const ColumnList& columns) const {
    // Read again in the file's order, each block's records checked against what the reading through found.
    Lookup::Keyed keyed;
    std::string key;
    for (const int record : records) {
        if (!records_.isLive(record)) continue;
        records_.keyOfRecord(record, columns, key);
        keyed.add(key, record);
    }
    std::vector<Lookup::Keyed> parts;
    parts.push_back(std::move(keyed));
    return std::make_shared<const Lookup>(std::move(parts), records_.orderColumns(1));
}

std::vector<int> Questions::readThrough(const ColumnList& columns, std::span<const Value> values) {
    records_.check();
    const Question question = questionOf(records_, columns, values);
    Reading read = db::readThrough(records_, question);
    if (!question.rest.empty() && read.fewLeading) keepNarrowed(columns, values, std::move(read.leading));
    putInOrder(records_, records_.orderColumns(1), read.found);
    return std::move(read.found);
}

void Questions::keepNarrowed(const ColumnList& columns, std::span<const Value> values, std::vector<int> records) {
    std::erase_if(narrowed_, [&](const Narrowed& narrowed) { return narrowed.columns == columns; });
    narrowed_.push_back({columns, leadingKey(columns, values), records_.changes(), std::move(records), nullptr});
}

std::vector<int> Questions::matchesIn(const Lookup& lookup, const std::string& key) const {
    const std::span<const int> found = lookup.matches(records_, key);
    return {found.begin(), found.end()};
}

}  // namespace selvane::standin::db
