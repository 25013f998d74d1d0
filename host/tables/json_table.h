#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/tables/file.h"
#include "host/tables/table.h"

namespace selvane::standin::db {

/// A table in memory, from the form that docs/tables.md describes; `origin` names it in errors.
/// What the definition leaves out of its fields and orders comes from `model`, unless that is null.
std::shared_ptr<Table> jsonTable(const std::string& origin, const nlohmann::json& definition, const Table* model);

/// A file up to this size is read whole in one pass, which costs a small table less time; a larger one twice, a row
/// at a time, so that it costs no more memory than its records and one row.
inline constexpr std::size_t jsonReadWholeUpTo = std::size_t{256} << 10;

/// The table of a file's text, held whole.
std::shared_ptr<Table> parseJsonTable(const FileBytes& file, std::size_t readWholeUpTo = jsonReadWholeUpTo);
/// The table of a file, whose text a larger one is read a piece at a time, twice, and never held whole: a file that
/// another program changes between the two readings is refused.
std::shared_ptr<Table> readJsonTable(const std::filesystem::path& path, std::size_t readWholeUpTo = jsonReadWholeUpTo);

}  // namespace selvane::standin::db
