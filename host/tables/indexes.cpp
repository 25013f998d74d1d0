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

Lookup::Lookup(std::vector<Keyed> parts, ColumnList orderColumns)
    : parts_(std::move(parts)), orderColumns_(std::move(orderColumns)) {}

Lookup::Lookup(const Table& table, const ColumnList& columns, ColumnList orderColumns)
    : parts_(1), orderColumns_(std::move(orderColumns)) {
    // In the file's order, which reads it a block at a time.
    std::string key;
    for (int record = 1; record <= table.size(); ++record) {
        if (!table.isLive(record)) continue;
        table.keyOfRecord(record, columns, key);
        parts_.front()[key].push_back(record);
    }
}

std::span<const int> Lookup::matches(const Table& table, const std::string& key) const {
    if (const auto ordered = ordered_.find(key); ordered != ordered_.end()) return ordered->second;
    std::vector<int> found;
    for (const Keyed& part : parts_) {
        if (const auto matches = part.find(key); matches != part.end()) {
            found.insert(found.end(), matches->second.begin(), matches->second.end());
        }
    }
    if (found.empty()) return {};
    if (orderColumns_.empty()) {
        std::ranges::sort(found);
    } else {
        // Equal keys by their place in the file.
        std::vector<std::pair<std::string, int>> keyed;
        keyed.reserve(found.size());
        for (const int record : found) keyed.emplace_back(table.keyOfRecord(record, orderColumns_), record);
        std::ranges::sort(keyed);
        std::ranges::transform(keyed, found.begin(), &std::pair<std::string, int>::second);
    }
    return ordered_[key] = std::move(found);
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
