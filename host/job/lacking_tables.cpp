#include "host/job/lacking_tables.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"

namespace selvane::standin {
namespace {

struct TableOfRuns {
    std::string_view table;
    std::vector<std::string_view> fields;
};

/// The further tables that every run with `value` (as JSON) for its argument at `position` reads.
struct TablesOfAnArgument {
    std::size_t position;
    std::string_view value;
    std::vector<TableOfRuns> tables;
};

struct TablesOfRuns {
    std::string_view call;
    std::vector<TableOfRuns> tables;
    std::vector<TablesOfAnArgument> byArgument;
};

const std::vector<TablesOfRuns>& tablesOfRuns() {
    static const std::vector<TablesOfRuns> all{
#include "host/job/tables_every_run_reads.inc"
    };
    return all;
}

/// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& names) {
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

/// Whether the message names `what` already, case-blind as names of tables and fields are, as "there is no table
/// Kontab in …" does: with the table, for a field, in front of it.
bool names(std::string_view told, const std::string& what, std::string_view table = {}) {
    const std::string message = upperCase(told);
    const std::string named = upperCase(what);
    const std::size_t at = message.find(named);
    const bool whole =
        at != std::string::npos && (at + named.size() == message.size() || message[at + named.size()] == ' ');
    return whole && message.substr(0, at).find(upperCase(table)) != std::string::npos;
}

/// Of a table that is there, the fields that it lacks, as "KLIENT.OPIS".
void addLackingFields(Database& database, const TableOfRuns& table, std::string_view told,
                      std::vector<std::string>& fields) {
    for (const std::string_view field : table.fields) {
        try {
            if (database.hasField(Name(table.table), Name(field))) continue;
        } catch (const Error&) {
            return;  // a table that cannot be read says so when it is read
        }
        if (!names(told, "there is no field " + std::string(field), table.table)) {
            fields.push_back(std::string(table.table) + "." + std::string(field));
        }
    }
}

/// Adds what the folder lacks of `read` and `told` does not name yet; whether there was any.
bool addLacking(Database& database, const std::vector<TableOfRuns>& read, std::string_view told,
                std::vector<std::string>& tables, std::vector<std::string>& fields) {
    const std::size_t before = tables.size() + fields.size();
    for (const TableOfRuns& table : read) {
        if (database.hasTable(Name(table.table))) {
            addLackingFields(database, table, told, fields);
        } else if (!names(told, "there is no table " + std::string(table.table))) {
            tables.emplace_back(table.table);
        }
    }
    return tables.size() + fields.size() > before;
}

/// "with argument 5 as 5": the runs like this one, which read what it lacks besides; what they lack is added.
std::vector<std::string> addLackingOfAlike(Database& database, const TablesOfRuns& runs,
                                           const std::vector<std::string>& arguments, std::string_view told,
                                           std::vector<std::string>& tables, std::vector<std::string>& fields) {
    std::vector<std::string> alike;
    for (const TablesOfAnArgument& further : runs.byArgument) {
        const bool given = further.position <= arguments.size() && arguments[further.position - 1] == further.value;
        if (given && addLacking(database, further.tables, told, tables, fields)) {
            alike.push_back(std::to_string(further.position) + " as " + std::string(further.value));
        }
    }
    return alike;
}

/// "tables X and Y, and field Z".
std::string lackingSaid(const std::vector<std::string>& tables, const std::vector<std::string>& fields) {
    std::string lacking;
    if (!tables.empty()) lacking = (tables.size() == 1 ? "table " : "tables ") + listed(tables);
    if (fields.empty()) return lacking;
    return lacking + (lacking.empty() ? "" : ", and ") + std::string(fields.size() == 1 ? "field " : "fields ") +
           listed(fields);
}

std::string runsSaid(std::string_view call, const std::vector<std::string>& alike) {
    if (alike.empty()) return std::string(call);
    return std::string(call) + (alike.size() == 1 ? " with argument " : " with arguments ") + listed(alike);
}

}  // namespace

std::string lackingTables(Database& database, std::string_view call, const std::vector<std::string>& arguments,
                          std::string_view told) {
    const auto found = std::ranges::find(tablesOfRuns(), call, &TablesOfRuns::call);
    if (found == tablesOfRuns().end()) return {};
    std::vector<std::string> tables;
    std::vector<std::string> fields;
    addLacking(database, found->tables, told, tables, fields);
    const std::vector<std::string> alike = addLackingOfAlike(database, *found, arguments, told, tables, fields);
    if (tables.empty() && fields.empty()) return {};
    return "; the data folder lacks " + lackingSaid(tables, fields) + " as well, which every run of " +
           runsSaid(call, alike) + " reads (docs/printouts/tables-and-fields.md lists them)";
}

}  // namespace selvane::standin
