#include "host/tables/indexes.h"

#include <algorithm>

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

Lookup::Lookup(const Table& table, const ColumnList& columns, std::span<const int> records) {
    // The records are read as they lie in the file, which reads it a block at a time, and each key's matches are
    // then put in the order given.
    std::vector<int> places(static_cast<std::size_t>(table.size()) + 1);
    for (std::size_t place = 0; place < records.size(); ++place) {
        places[static_cast<std::size_t>(records[place])] = static_cast<int>(place);
    }
    std::vector<int> physical(records.begin(), records.end());
    std::ranges::sort(physical);
    for (const int record : physical) matches_[table.keyOfRecord(record, columns)].push_back(record);
    const auto place = [&places](int record) { return places[static_cast<std::size_t>(record)]; };
    for (auto& [key, found] : matches_) std::ranges::sort(found, {}, place);
}

std::span<const int> Lookup::matches(const std::string& key) const {
    const auto found = matches_.find(key);
    return found == matches_.end() ? std::span<const int>() : found->second;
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
