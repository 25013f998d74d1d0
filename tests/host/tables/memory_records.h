#pragma once

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/tables/records.h"

namespace selvane::standin::test {

/// Records held in memory as a table holds those of a file: each as the file stores it and as the table keeps it,
/// which differ where the table recodes a cell, and where it has changed the record since. A `~` stands for a byte
/// that the table keeps otherwise than it is stored. Notes what is read. The bytes that a call gives are good until
/// the next call alone, as the calls promise, so that a reader that keeps them longer fails.
class MemoryRecords : public db::Records {
public:
    /// `stored` and `kept` alike, all of them a file's.
    MemoryRecords(db::Schema schema, std::vector<std::string> stored)
        : schema_(std::move(schema)), stored_(stored), kept_(std::move(stored)) {}

    const db::Schema& schema() const override { return schema_; }
    int size() const override { return static_cast<int>(kept_.size()); }
    int changes() const override { return changes_; }
    db::ColumnList orderColumns(int order) const override { return order == 1 ? firstOrder : db::ColumnList(); }
    void check() const override {}
    std::string placeOf(int record, int column) const override {
        return "memory, record " + std::to_string(record) + ", column " + std::to_string(column);
    }

    bool isLive(int record) const override {
        return record >= 1 && record <= size() && kept(record).bytes().front() != deletionMark;
    }
    db::HeldRecord kept(int record) const override {
        ++keptReads;
        const std::lock_guard guard(noted_);
        keptRecords_.insert(record);
        ++calls_;
        return {kept_.at(static_cast<std::size_t>(record - 1)), calls_};
    }
    void keyOfRecord(int record, const db::ColumnList& columns, std::string& key) const override {
        const db::HeldRecord held = kept(record);
        key.clear();
        for (const int column : columns) schema_[column].appendKeyOfCell(schema_[column].cellIn(held.bytes()), key);
    }
    std::string keyOfValue(int column, const Value& value) const override { return schema_[column].keyOfValue(value); }

    int storedRecords() const override { return static_cast<int>(stored_.size()); }
    bool isChanged(int record) const override { return changed_.contains(record); }
    db::HeldRecord stored(int record) const override {
        ++storedReads;
        ++calls_;
        return {stored_.at(static_cast<std::size_t>(record - 1)), calls_};
    }
    bool keepsAsStored(std::string_view cell) const override { return cell.find('~') == std::string_view::npos; }
    bool readsStored() const override { return inParts; }
    int readStored(int first, std::span<char> into) const override {
        const std::size_t size = schema_.recordSize();
        int count = 0;
        for (auto at = static_cast<std::size_t>(first - 1); at < stored_.size() && (count + 1) * size <= into.size();
             ++at, ++count) {
            std::ranges::copy(stored_[at], into.begin() + static_cast<std::ptrdiff_t>(count * size));
        }
        storedReads += count;
        const std::lock_guard guard(noted_);
        readers_.insert(std::this_thread::get_id());
        return count;
    }
    int storedRun() const override { return 16; }

    /// As the table's write changes it.
    void change(int record, std::string bytes) {
        ++calls_;
        kept_.at(static_cast<std::size_t>(record - 1)) = std::move(bytes);
        if (record <= storedRecords()) changed_.insert(record);
        ++changes_;
    }
    /// As the table keeps it, where the file stores it otherwise.
    void keepAs(int record, std::string bytes) {
        ++calls_;
        kept_.at(static_cast<std::size_t>(record - 1)) = std::move(bytes);
    }
    /// One that the table holds itself, after the file's.
    void add(std::string bytes) {
        ++calls_;
        kept_.push_back(std::move(bytes));
        ++changes_;
    }
    /// Those that were read as kept.
    std::set<int> keptRecords() const {
        const std::lock_guard guard(noted_);
        return keptRecords_;
    }
    std::size_t readers() const {
        const std::lock_guard guard(noted_);
        return readers_.size();
    }

    db::ColumnList firstOrder;
    /// Whether the stored records can be read a run at a time, and so a large table in parts.
    bool inParts = false;
    mutable std::atomic<int> storedReads = 0;
    mutable std::atomic<int> keptReads = 0;

private:
    db::Schema schema_;
    std::vector<std::string> stored_;
    std::vector<std::string> kept_;
    std::set<int> changed_;
    int changes_ = 0;
    /// Goes up with every call that gives a record's bytes or changes them: the bytes that a call gave are refused
    /// after the next, as those of a table are once another record may have been read into their place.
    mutable db::LoadCount calls_;
    mutable std::mutex noted_;
    mutable std::set<std::thread::id> readers_;
    mutable std::set<int> keptRecords_;
};

}  // namespace selvane::standin::test
