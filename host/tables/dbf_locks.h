#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/tables/file.h"
#include "host/tables/lock_holder.h"
#include "host/tables/record_blocks.h"
#include "host/tables/storage.h"

namespace selvane::standin::db {

/// The records of a DBF file that the job has locked, on their very bytes, with the bytes that the file held under
/// the lock, and their writing in place. The file is opened by the first lock, so that a read-only folder can be
/// printed from.
class LockedRecords {
public:
    LockedRecords(const std::filesystem::path& path, const RecordLayout& layout, Notices notices)
        : path_(path), header_(layout.header), recordSize_(layout.recordSize), notices_(std::move(notices)) {}

    /// The record's bytes as the file holds them under the lock; none, and the user told, where another holds it.
    std::optional<std::string> lock(int record);
    void unlock(int record) noexcept;
    std::optional<LockHolder> holder(int record) const;

    /// The bytes of a locked record as the file holds them; an Error where the job holds no lock of it.
    const std::string& stored(int record) const;
    /// Writes `after`, the locked record's bytes, from `from` to `to`, where they differ from what it held; returns
    /// what it held before.
    std::string write(int record, std::string after, std::size_t from, std::size_t to);

private:
    /// A record that another holds stays as it is, which the user is told, with the holder where the system says.
    void tellLocked(int record) const;
    std::string readUnchanged(int record) const;
    std::size_t offsetOf(int record) const {
        return header_.size() + static_cast<std::size_t>(record - 1) * recordSize_;
    }

    std::filesystem::path path_;
    std::string header_;
    std::size_t recordSize_;
    Notices notices_;
    std::map<int, std::string> stored_;  ///< The bytes of each locked record as its file holds them
    std::optional<DataFile> file_;
};

}  // namespace selvane::standin::db
