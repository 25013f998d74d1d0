#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/tables/database.h"

namespace selvane::standin {

/// What a job that stops on a missing table or field, as `told`, tells beside it: the tables of the data folder that
/// every run of `call` reads, and their fields that every run reads, as docs/printouts/tables-and-fields.md lists
/// them, that the folder lacks too, so that all of them are learned in one run; and those that every run reads whose
/// argument has the value that the job gives it (`arguments`, each as JSON, "" for an array or an object), as a mailed
/// batch reads the payment forms that one on the character printer does not. Empty where it lacks no other, or `call`
/// is not one that the reference knows.
std::string lackingTables(Database& database, std::string_view call, const std::vector<std::string>& arguments,
                          std::string_view told);

}  // namespace selvane::standin
