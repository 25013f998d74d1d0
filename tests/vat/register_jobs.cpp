/*
 * Writes print jobs as JSON text for the tests to run or override. Both registers share one
 * template and differ only in the procedure called; without entries the table is an empty array.
 */
#include "vat/register_jobs.h"

namespace selvane::test::vat {
namespace {

std::string registerJob(const char* call, const std::vector<std::string>& entries) {
    std::string rows;
    for (const std::string& entry : entries) rows += (rows.empty() ? "{" : ", {") + entry + "}";
    return std::string(R"({"call": ")") + call + R"(", "tables": {"REJVAT": [)" + rows + R"(]},
        "args": [{"WorkSpace": {"$area": "REJVAT", "order": 0}, "Zaznacznik": {"$array": 12, "fill": false},
                  "Filtr": {"$array": 12}, "numerEwidencji": 0}],
        "Opcje": {"ukryjWartoscZero": true}})";
}

}  // namespace

std::string standardRegister(const std::vector<std::string>& entries) {
    return registerJob("DRUKUJEWIDENCJEVAT", entries);
}

std::string iossRegister(const std::vector<std::string>& entries) {
    return registerJob("DRUKUJEWIDENCJEVATIOSS", entries);
}

// The value goes in as it is, so a string must bring its own quotes: position 5 with 2 gives
// "Zaznacznik": {"5": true} and "Filtr": {"5": 2}.
std::string ticked(int position, const std::string& value) {
    const std::string at = '"' + std::to_string(position) + '"';
    return R"({"args": {"1": {"Zaznacznik": {)" + at + R"(: true}, "Filtr": {)" + at + ": " + value + "}}}}";
}

}  // namespace selvane::test::vat
