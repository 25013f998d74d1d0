#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "host/tables/table.h"
#include "platform/name_map.h"

namespace selvane::standin::db {

/// The tables by name: those that lie in folders, each read once and when first needed, and those given directly.
class Catalog {
public:
    void addFolder(const std::filesystem::path& folder);
    void addTable(Name table, const nlohmann::json& definition);
    /// Where the tables that are read from now on give their notices.
    void setNotices(Notices notices) { notices_ = std::move(notices); }

    bool has(Name table) const { return entries_.contains(table); }
    /// Throws Error when there is no such table or it cannot be read.
    const std::shared_ptr<Table>& get(Name table);

    /// From now on, each table keeps the fields that are asked for by name (`Table::watchFields`).
    void watchFields();
    /// Of each table that has been read, of a folder or given, by its name: the fields asked for since `watchFields`.
    std::vector<std::pair<std::string, std::vector<std::string>>> fieldsAsked() const;

private:
    struct Entry {
        std::vector<std::filesystem::path> files;  ///< All with the table's name, whatever their extension.
        std::shared_ptr<Table> stored;
        std::shared_ptr<Table> given;
    };

    const std::shared_ptr<Table>& storedTable(Name table, Entry& entry) const;

    NameMap<Entry> entries_;
    std::string folderNames_;
    Notices notices_;
    bool watching_ = false;
};

}  // namespace selvane::standin::db
