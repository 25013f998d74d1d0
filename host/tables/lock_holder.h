#pragma once

#include <optional>
#include <string>

#include "host/tables/file.h"

namespace selvane::standin::db {

/// Who holds a lock that this process could not take. Another program takes a lock of its process, which the system
/// names. A run of this program takes a lock of its open file, which the system names only among the open files of
/// this machine, where this user may see them.
struct LockHolder {
    bool anotherProgram = false;
    std::optional<int> process;

    /// "another program (process 1234)", "another run of selvane (process 1234)", or "another run of selvane".
    std::string described() const;
};

/// Of a lock on the range that `file` could not take. A lock given back meanwhile is taken for a run's whose process is
/// not known.
LockHolder lockHolder(const DataFile& file, std::size_t offset, std::size_t count);

}  // namespace selvane::standin::db
