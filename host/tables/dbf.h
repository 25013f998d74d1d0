#pragma once

#include <optional>

#include "host/tables/file.h"
#include "host/tables/table.h"

namespace selvane::standin::db {

/// The table in the bytes of a DBF file and of its memo file, whose extension tells its format.
/// Nothing touches the disk before a record is locked. Damage gives an Error that names the file: at once for the
/// layout, and for a value or a memo when it is read.
std::shared_ptr<Table> parseDbf(FileBytes table, std::optional<FileBytes> memos);

/// The `.dbt` or `.fpt` file among those that share a table's name; of two, the one that its header asks for.
std::optional<std::filesystem::path> memoFileOf(const FileBytes& table,
                                                const std::vector<std::filesystem::path>& namesakes);

}  // namespace selvane::standin::db
