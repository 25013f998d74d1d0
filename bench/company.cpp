#include "company.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace selvane::bench {
namespace {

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

Company::Company() {
    std::string pattern = (std::filesystem::temp_directory_path() / "selvane-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the benchmark");
    folder_ = pattern;
    std::filesystem::copy(sourceDir() / "demo" / "company", folder_ / "company",
                          std::filesystem::copy_options::recursive);
}

Company::~Company() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Company::generate(const std::string& table, std::size_t count, const RecordFiller& fill) {
    const std::filesystem::path tables = folder_ / "company" / "tables";
    const std::filesystem::path sample = sourceDir() / "demo" / "company" / "tables" / (table + ".json");
    const std::vector<FieldSpec> fields = sampleFields(sample);
    std::filesystem::remove(tables / (table + ".json"));
    writeDbf(tables / (table + ".dbf"), fields, count, fill);
    tableBytes_ += std::filesystem::file_size(tables / (table + ".dbf"));
}

std::filesystem::path Company::job(const std::string& name, const std::string& json) const {
    const std::filesystem::path path = folder_ / (name + ".json");
    std::ofstream(path) << json;
    return path;
}

}  // namespace selvane::bench
