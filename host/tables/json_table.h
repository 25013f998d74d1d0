#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/tables/file.h"
#include "host/tables/table.h"

namespace selvane::standin::db {

/// A table in memory, from the form that docs/tables.md describes; `origin` names it in errors.
/// What the definition leaves out of its fields and orders comes from `model`, unless that is null.
std::shared_ptr<Table> jsonTable(const std::string& origin, const nlohmann::json& definition, const Table* model);

std::shared_ptr<Table> parseJsonTable(const FileBytes& file);

}  // namespace selvane::standin::db
