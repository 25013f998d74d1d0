#pragma once

#include "support/trial.h"

// Overrides that spoil a job.
namespace selvane::test {

/// One for each value in the job's arguments: it becomes nil, of another kind and, if it is a number, also too small
/// and too large.
/// Of an array of rows only the first is spoiled.
Strings spoiledArguments(const std::string& job);

/// Every table loses its rows and keeps its fields.
std::string emptiedTables(const std::string& job);

}  // namespace selvane::test
