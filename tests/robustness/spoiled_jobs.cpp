/*
 * Turns a sample job into override texts that damage its input. The job's definition becomes a
 * JSON tree; one function walks the arguments, damaging a value in place, dumping the whole tree
 * and putting the value back, so each text holds one damaged value. The other merges the field
 * definitions of the company's tables and of the job's own, and writes them with empty rows.
 */
#include "robustness/spoiled_jobs.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "host/job/job.h"
#include "support/paths.h"

namespace selvane::test {
namespace {

using nlohmann::json;

/// An area, a file or the like, which the host reads before the library sees anything.
bool isHostForm(const json& value) {
    // nlohmann::json sorts an object's keys and '$' comes before letters and digits, so the first
    // key decides.
    return value.is_object() && !value.empty() && value.begin().key().starts_with('$') && !value.contains("$array");
}

/// Nil, a value of another kind and, for a number, one too small and one too large.
std::vector<json> badValuesFor(const json& good) {
    if (good.is_number()) return {nullptr, -1, 99, "x"};
    return {nullptr, good.is_string() ? json(0) : json("x")};
}

void spoil(json& root, json& value, Strings& overrides) {
    const json good = value;
    for (const json& bad : badValuesFor(good)) {
        value = bad;
        overrides.push_back(root.dump());
    }
    // Restored before going deeper, since the bad value has no members and later texts must not
    // carry this fault too.
    value = good;
    if (!value.is_structured() || isHostForm(value)) return;

    for (const auto& element : value.items()) {
        if (element.key() != "$array") spoil(root, element.value(), overrides);
        // With [[1, 2], [3, 4]] the list, its first row, 1 and 2 are spoiled, but nothing of [3,
        // 4].
        if (value.is_array() && element.value().is_array()) break;
    }
}

void dropRecordChoices(json& value) {
    if (!value.is_structured()) return;
    if (value.contains("$area")) value.erase("record");
    for (json& element : value) dropRecordChoices(element);
}

std::string fieldKind(const json& sample) {
    // Asked before the string test, or a date written as a string would become a text field.
    if (standin::Node(sample, "").is(Value::Kind::Date)) return "D";
    if (sample.is_string()) return "C40";
    return sample.is_boolean() ? "L" : "N16.4";
}

/// Adds to `table` the fields that a job's definition declares or that its rows show.
void addFields(json& table, const json& definition) {
    const bool whole = definition.is_object();
    json& fields = table["fields"];
    if (whole && definition.contains("fields")) fields.update(definition["fields"]);
    for (const json& row : whole ? definition.value("rows", json::array()) : definition) {
        for (const auto& cell : row.items()) {
            // A declared field, or one an earlier row gave, keeps its kind.
            if (!fields.contains(cell.key()) && cell.value() != "") fields[cell.key()] = fieldKind(cell.value());
        }
    }
    if (fields.is_null()) fields["NUMER"] = "N6";
    table["rows"] = json::array();
}

}  // namespace

Strings spoiledArguments(const std::string& job) {
    json root = {{"args", Trial(job).job()["args"].json()}, {"variables", {{"StronaMaksLicz", false}}}};
    Strings overrides;
    for (json& argument : root["args"]) spoil(root, argument, overrides);
    return overrides;
}

std::string emptiedTables(const std::string& job) {
    const Trial trial(job);
    json root = {{"args", trial.job()["args"].json()}, {"select", trial.job()["select"].json()}, {"append", nullptr}};
    dropRecordChoices(root);
    for (const auto& file : std::filesystem::directory_iterator(sourcePath("demo/company/tables"))) {
        addFields(root["tables"][file.path().stem().string()], json::parse(standin::readBytes(file.path())));
    }
    for (const auto& [name, definition] : trial.job()["tables"].members())
        addFields(root["tables"][name], definition.json());
    return root.dump();
}

}  // namespace selvane::test
