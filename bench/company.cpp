/*
 * Sets up a working folder with a copy of the demo company and swaps chosen JSON tables in it for
 * generated DBF files. The constructor must have made the copy before `generate` can write into
 * its `tables` folder. Field layouts are read from the source tree, not the copy.
 */
#include "company.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace selvane::bench {
namespace {

// An ordered parse keeps the fields in the order of the sample file, which becomes the order of
// the DBF columns.
std::vector<FieldSpec> sampleFields(const std::filesystem::path& table) {
    std::ifstream file(table);
    const auto json = nlohmann::ordered_json::parse(file);
    std::vector<FieldSpec> fields;
    for (const auto& [name, form] : json.at("fields").items()) {
        fields.push_back(FieldSpec::parse(name, form.get<std::string>()));
    }
    return fields;
}

}  // namespace

std::filesystem::path sourceDir() {
    return SELVANE_SOURCE_DIR;
}

Company::Company(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::remove_all(data());
    std::filesystem::create_directories(folder_);
    std::filesystem::copy(sourceDir() / "demo" / "company", data(), std::filesystem::copy_options::recursive);
}

void Company::generate(const std::string& table, std::size_t count, const RecordFiller& fill) {
    const std::filesystem::path tables = folder_ / "company" / "tables";
    // The copy's own JSON goes away below, so reading the original lets a table be generated
    // again.
    const std::filesystem::path sample = sourceDir() / "demo" / "company" / "tables" / (table + ".json");
    const std::vector<FieldSpec> fields = sampleFields(sample);
    std::filesystem::remove(tables / (table + ".json"));
    writeDbf(tables / (table + ".dbf"), fields, count, fill);
}

// This object still names the old folder afterwards; only the returned one can be used. The
// `Existing` constructor adopts the moved files, where the public one would replace them with a
// fresh copy.
Company Company::moveTo(const std::filesystem::path& to) const {
    std::filesystem::remove_all(to);
    std::filesystem::rename(folder_, to);
    return {Existing{}, to};
}

std::filesystem::path Company::job(const std::string& name, const std::string& json) const {
    const std::filesystem::path path = folder_ / (name + ".json");
    std::ofstream(path) << json;
    return path;
}

}  // namespace selvane::bench
