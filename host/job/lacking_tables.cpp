#include "host/job/lacking_tables.h"

#include <algorithm>
#include <vector>

namespace selvane::standin {
namespace {

struct TablesOfRuns {
    std::string_view call;
    std::vector<std::string_view> tables;
};

const std::vector<TablesOfRuns>& tablesOfRuns() {
    static const std::vector<TablesOfRuns> all{
#include "host/job/tables_every_run_reads.inc"
    };
    return all;
}

/// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index > 0) list += index + 1 == names.size() ? " and " : ", ";
        list += names[index];
    }
    return list;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

/// Whether the message names the table already, case-blind as names of tables are: "there is no table Kontab in …".
bool names(std::string_view told, std::string_view table) {
    const std::string named = upperCase("there is no table " + std::string(table));
    const std::string message = upperCase(told);
    const std::size_t at = message.find(named);
    return at != std::string::npos && (at + named.size() == message.size() || message[at + named.size()] == ' ');
}

}  // namespace

std::string lackingTables(const Database& database, std::string_view call, std::string_view told) {
    const auto found = std::ranges::find(tablesOfRuns(), call, &TablesOfRuns::call);
    if (found == tablesOfRuns().end()) return {};
    std::vector<std::string_view> lacking;
    for (const std::string_view table : found->tables) {
        if (!database.hasTable(Name(table)) && !names(told, table)) lacking.push_back(table);
    }
    if (lacking.empty()) return {};
    return "; the data folder lacks " + std::string(lacking.size() == 1 ? "table " : "tables ") + listed(lacking) +
           " as well, which every run of " + std::string(call) +
           " reads (docs/printouts/tables-and-fields.md lists them)";
}

}  // namespace selvane::standin
