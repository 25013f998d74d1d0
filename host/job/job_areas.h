#pragma once

#include <string>
#include <vector>

#include "host/job/node.h"
#include "host/tables/database.h"

namespace selvane::standin {

/// The work areas that the host has open for a job. They stay open, as those of its windows would.
class JobAreas {
public:
    explicit JobAreas(Database& database) : database_(database) {}

    /// The area of a table's name or of an `$area` form, opened at its first mention. Without options it is
    /// whichever area of that table came first. The selection stays as it is.
    AreaNumber open(const Node& form);
    /// The first area of a table.
    AreaNumber open(Name table);
    std::vector<AreaNumber> all() const;

private:
    struct Opened {
        std::string table;
        std::string options;
        AreaNumber area = 0;
    };

    AreaNumber find(Name table, const std::string& options) const;
    AreaNumber add(Name table, const std::string& options, AreaOptions view);
    void goToRecord(AreaNumber area, Name table, const Node& record);

    Database& database_;
    std::vector<Opened> opened_;
};

}  // namespace selvane::standin
