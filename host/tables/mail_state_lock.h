#pragma once

#include <filesystem>

#include "host/tables/file.h"

namespace selvane::standin::db {

/// What a run holds on a table while it sends mail from it, from before it first changes a mail state until it ends,
/// so that a second run can neither hand the first one's documents over again nor send them twice. It is a lock on a
/// byte far beyond the records, where no record lock reaches: other processes see it, and so do other machines on a
/// shared folder whose file system carries locks. It belongs to its open file, so two runs in one process meet at it
/// too.
class MailStateLock {
public:
    /// Throws Error that names the table when another run or program holds it, or the table cannot be written.
    explicit MailStateLock(const std::filesystem::path& table);

private:
    DataFile file_;
};

}  // namespace selvane::standin::db
