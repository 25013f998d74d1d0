#pragma once

#include <optional>

#include "host/tables/file.h"
#include "host/tables/table.h"

namespace selvane::standin::db {

/// The table in the bytes of a DBF file and of its memo file, whose extension tells its format.
/// Nothing touches the disk before a record is locked. Damage gives an Error that names the file: at once for the
/// layout, and for a record, a value or a memo when it is read. A code page that cannot be read gives a notice.
std::shared_ptr<Table> parseDbf(FileBytes table, std::optional<FileBytes> memos, const Notices& notices = {});

/// The same of a file on disk, of which only the header is read at once: records are read from the file, memos from
/// theirs, when they are first used. A file that has been cut or rebuilt meanwhile gives an Error and no record.
/// The memo file is the `.dbt` or `.fpt` file among those that share the table's name; of two, the one that the
/// table's header asks for.
std::shared_ptr<Table> openDbf(const std::filesystem::path& table, const std::vector<std::filesystem::path>& namesakes,
                               const Notices& notices = {});

}  // namespace selvane::standin::db
