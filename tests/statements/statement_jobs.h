#pragma once

#include <string>

#include "support/trial.h"

// Jobs of the statements over lists that the test fills.
namespace selvane::test::statements {

/// A statement (the end of its entry point's name) of an empty list whose rows have all the fields of documents and
/// of orders, with the window's criteria in JSON.
std::string job(const std::string& statement, const std::string& criteria = R"("Zaznacznik": [], "Filtr": [])");

/// Documents numbered from 1 that are worth 10,00 net and gross.
void addPlainRows(Trial& trial, Name table, int count);

}  // namespace selvane::test::statements
