#pragma once

#include <string>
#include <string_view>

#include "host/tables/database.h"

namespace selvane::standin {

/// What a job that stops on a missing table or field, as `told`, tells beside it: the tables of the data folder that
/// every run of `call` reads, and their fields that every run reads, as docs/printouts/tables-and-fields.md lists
/// them, that the folder lacks too, so that all of them are learned in one run. Empty where it lacks no other, or
/// `call` is not one that the reference knows.
std::string lackingTables(Database& database, std::string_view call, std::string_view told);

}  // namespace selvane::standin
