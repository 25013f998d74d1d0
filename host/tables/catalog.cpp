/*
 * Finds tables by name, whether they lie as files in folders or were given as JSON definitions.
 * Adding a folder only gathers paths under their stems; a file is loaded when get, or an addTable
 * that needs a model, goes through storedTable, which keeps the result in the entry. A given table
 * stands in front of the stored one of the same name, and the entry holds both. Tables from either
 * source may receive a built-in order, and are told to watch their fields once watching is on.
 */
#include "host/tables/catalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/session/excerpt.h"
#include "host/tables/dbf.h"
#include "host/tables/json_table.h"
#include "platform/error.h"
#include "platform/fields.h"

namespace selvane::standin::db {
namespace {

using Paths = std::vector<std::filesystem::path>;

/// DBF folders come without index files, so the first orders of the tables that are sought are known here.
std::vector<std::string> builtInOrder(Name name) {
    if (name == table::ZAPLAT) return {"ROK", "SYMBOL", "MIESIAC", "NUMER"};
    if (name == table::SzablonT || name == table::SZABLONF) return {"NAZWA_SZ"};
    if (name == table::Produkt) return {"MAGAZYN", "INDEX"};
    if (name == table::NormyP) return {"PR_MAGAZYN", "PR_INDEX"};
    if (name == table::Kompens || name == table::KompensP) return {"NUMER"};
    return {};
}

std::shared_ptr<Table> withBuiltInOrder(Name name, std::shared_ptr<Table> table) {
    const std::vector<std::string> fields = builtInOrder(name);
    const auto exists = [&](Name field) { return table->schema().find(field) != Schema::none; };
    // An order of the table's own wins, and one missing field drops the built-in order whole
    // rather than shortening it.
    if (table->orders().empty() && !fields.empty() && std::ranges::all_of(fields, exists)) table->addOrder(fields);
    return table;
}

bool isTableFile(const std::filesystem::path& file) {
    return hasExtension(file, ".dbf") || hasExtension(file, ".json");
}

NameMap<Paths> filesByStem(const std::filesystem::path& folder) {
    NameMap<Paths> files;
    std::error_code failure;
    std::filesystem::directory_iterator entry(folder, failure);
    // A failed open or step ends the loop, and the check after it throws, so a folder read in part
    // is never returned.
    for (; !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        files[entry->path().stem().string()].push_back(entry->path());
    }
    if (failure) throw Error(folder.string() + ": cannot read the data folder: " + failure.message());
    return files;
}

// The files must include a table file, or front has nothing to give; addFolder sees to it by
// keeping only such stems. Sorting makes the error name two rivals in the same order, however the
// folder lists them.
std::filesystem::path tableFile(Paths files) {
    std::erase_if(files, std::not_fn(isTableFile));
    std::ranges::sort(files);
    if (files.size() > 1) throw Error(files[0].string() + " and " + files[1].string() + " are the same table");
    return files.front();
}

std::shared_ptr<Table> load(const Paths& files, const Notices& notices) {
    const std::filesystem::path file = tableFile(files);
    if (hasExtension(file, ".json")) return readJsonTable(file);
    return openDbf(file, files, notices);
}

}  // namespace

void Catalog::addFolder(const std::filesystem::path& folder) {
    for (auto& [name, files] : filesByStem(folder)) {
        if (!std::ranges::any_of(files, isTableFile)) continue;
        // A table of both folders is given twice, as one of two files in one folder is: reading it says so.
        Paths& all = entries_[name].files;
        all.insert(all.end(), files.begin(), files.end());
    }
    // Ends the error that get throws for an unknown table: with folders a and b it reads " in a or
    // b".
    folderNames_ += (folderNames_.empty() ? " in " : " or ") + folder.string();
}

void Catalog::addTable(Name table, const nlohmann::json& definition) {
    const auto entry = entries_.find(table);
    // A definition without fields takes the table in the folders as its model, which is read here
    // if it has not been yet.
    const bool hasModel = !definition.contains("fields") && entry != entries_.end() && !entry->second.files.empty();
    const Table* model = hasModel ? storedTable(table, entry->second).get() : nullptr;
    auto given = withBuiltInOrder(table, jsonTable("table " + table.str(), definition, model));
    if (watching_) given->watchFields();
    entries_[table.str()].given = std::move(given);
}

const std::shared_ptr<Table>& Catalog::get(Name table) {
    const auto entry = entries_.find(table);
    if (entry == entries_.end()) throw Error("there is no table " + excerpt(table.str()) + folderNames_);
    return entry->second.given ? entry->second.given : storedTable(table, entry->second);
}

const std::shared_ptr<Table>& Catalog::storedTable(Name table, Entry& entry) const {
    if (!entry.stored) {
        // Set only once loading succeeds, so a table that failed is tried again at the next call.
        entry.stored = withBuiltInOrder(table, load(entry.files, notices_));
        if (watching_) entry.stored->watchFields();
    }
    return entry.stored;
}

void Catalog::watchFields() {
    // The flag serves tables read or given later; the loop, those already here.
    watching_ = true;
    for (auto& [name, entry] : entries_) {
        for (const auto& table : {entry.stored, entry.given}) {
            if (table) table->watchFields();
        }
    }
}

std::vector<std::pair<std::string, std::vector<std::string>>> Catalog::fieldsAsked() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> asked;
    for (const auto& [name, entry] : entries_) {
        std::vector<std::string> fields;
        for (const auto& table : {entry.stored, entry.given}) {
            if (!table) continue;
            for (std::string& field : table->fieldsAsked()) {
                if (std::ranges::find(fields, field) == fields.end()) fields.push_back(std::move(field));
            }
        }
        if (!fields.empty()) asked.emplace_back(name, std::move(fields));
    }
    return asked;
}

}  // namespace selvane::standin::db
