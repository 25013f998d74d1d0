/*
 * Locks single records of a table by their byte range, reads them under that lock and writes them
 * back in place. A successful lock puts the record's bytes in `stored_`, which `stored` and
 * `write` work from, so `lock` must come first, and `unlock` drops both.
 */
#include "host/tables/dbf_locks.h"

#include <utility>

#include "platform/error.h"

namespace selvane::standin::db {

std::optional<std::string> LockedRecords::lock(int record) {
    if (!file_) file_.emplace(path_, DataFile::Access::Update);
    // Records count from 1: with a header of 97 bytes and records of 20, record 3 takes bytes 137
    // to 156.
    if (!file_->tryLock(offsetOf(record), recordSize_)) {
        tellLocked(record);
        return std::nullopt;
    }
    try {
        std::string stored = readUnchanged(record);
        stored_[record] = stored;
        return stored;
    } catch (...) {
        // The lock is already held here, so a failed reading or check gives it back before the
        // error goes on.
        unlock(record);
        throw;
    }
}

std::string LockedRecords::readUnchanged(int record) const {
    std::string stored = file_->read(offsetOf(record), recordSize_);
    const bool unlinked = file_->isUnlinked();
    const std::string header = unlinked ? std::string() : file_->read(0, header_.size());
    checkUnchanged({.header = header, .unlinked = unlinked, .bytes = stored.size(), .needed = recordSize_}, header_);
    return stored;
}

void LockedRecords::unlock(int record) noexcept {
    stored_.erase(record);
    file_->unlock(offsetOf(record), recordSize_);
}

std::optional<LockHolder> LockedRecords::holder(int record) const {
    if (!file_) return {};
    return lockHolder(*file_, offsetOf(record), recordSize_);
}

const std::string& LockedRecords::stored(int record) const {
    const auto locked = stored_.find(record);
    if (locked == stored_.end()) throw Error("cannot write without the record's lock");
    return locked->second;
}

std::string LockedRecords::write(int record, std::string after, std::size_t from, std::size_t to) {
    std::string& stored = stored_.at(record);
    // `to` is exclusive, and the kept copy is replaced only after the flush, so a throw leaves the
    // old bytes in it.
    file_->write(offsetOf(record) + from, std::string_view(after).substr(from, to - from));
    file_->flush();
    return std::exchange(stored, std::move(after));
}

void LockedRecords::tellLocked(int record) const {
    if (!notices_) return;
    const std::optional<LockHolder> holder = this->holder(record);
    notices_(Text::fromUtf8Lossy(
        path_.string() + ", record " + std::to_string(record) + ": locked " +
        (holder && holder->process ? "by process " + std::to_string(*holder->process) : "elsewhere")));
}

}  // namespace selvane::standin::db
