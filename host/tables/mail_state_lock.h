#pragma once

#include <filesystem>
#include <optional>

#include "host/tables/file.h"

namespace selvane::standin::db {

/// What a run holds on a table while it sends mail from it, from before it first changes a mail state until it ends,
/// so that a second run can neither hand the first one's documents over again nor send them twice. It is a lock on a
/// byte far beyond the records, where no record lock reaches: other processes see it, and so do other machines on a
/// shared folder whose file system carries locks. It belongs to its open file, so two runs in one process meet at it
/// too.
class MailStateLock {
public:
    /// Throws Error that names the table when another run holds it, or the table cannot be written.
    explicit MailStateLock(const std::filesystem::path& table);

private:
    DataFile file_;
};

/// The process of this machine whose open file holds a lock at `offset`, where this user may see its open files: the
/// system tells who holds a lock of an open file only there.
std::optional<int> openFileLockHolder(const DataFile& file, std::size_t offset);

}  // namespace selvane::standin::db
