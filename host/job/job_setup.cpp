#include "host/job/job_setup.h"

#include <nlohmann/json.hpp>

#include "host/tables/database.h"
#include "platform/guards.h"
#include "platform/variables.h"

namespace selvane::standin {
namespace {

void setDate(StandIn& standIn, const Node& today) {
    if (today && today.date().empty()) today.reject("expected a date such as 2026-03-05");
    if (today) standIn.clock().fix(today.date());
    Host& host = standIn.host();
    host.set(RokKsiegowy, host.DATE().year());
    host.set(MiesiacKsiegowy, host.DATE().month());
}

/// A row's values, each in the kind of its field, so that "" is the empty date in a date field as in the rows of
/// "tables". A field without a value stays blank.
std::vector<Condition> rowValues(Database& database, AreaNumber sample, const Node& row) {
    std::vector<Condition> values;
    if (!row.is(Value::Kind::Object)) row.reject("expected an object");
    // A condition names its field by a view, so the names are those that the job's JSON keeps.
    for (const auto& member : row.json().items()) {
        const Name field = member.key();
        const Node written = row[member.key()];
        if (database.FIELDPOS(sample, field) == 0) written.reject("unknown field");
        if (written) values.push_back({field, written.as(database.FIELDGET(sample, field).kind())});
    }
    return values;
}

void appendRows(Database& database, Name table, const Node& rows) {
    std::vector<std::pair<Node, std::vector<Condition>>> records;
    {
        // The kinds are those of the first record, or of the blank one of an empty table.
        const AreaNumber sample = rows.blaming([&] { return database.open(table, {.order = 0}); });
        const Finally close([&] { database.ZAMKNIJZBIOR(); });
        for (const Node& row : rows.elements()) records.emplace_back(row, rowValues(database, sample, row));
    }
    for (const auto& [row, values] : records) {
        try {
            database.append(table, values);
        } catch (const Error& error) {
            // The table numbers the record after its own, which no file holds.
            row.reject(std::string("cannot be appended: ") + error.what());
        }
    }
}

/// A table is a file of the data folder, whose name a NUL would cut short.
const std::string& tableName(const std::string& key, const Node& at) {
    if (key.find('\0') != std::string::npos) at.reject("the table's name holds a NUL character");
    return key;
}

void setTables(Database& database, const Job& job) {
    for (const auto& [table, definition] : job["tables"].members()) {
        if (definition) database.addTable(tableName(table, definition), definition.json());
    }
    for (const auto& [table, rows] : job["append"].members()) appendRows(database, tableName(table, rows), rows);
    for (const Node& table : job["failingQueries"].elements()) {
        if (!database.hasTable(table.name())) table.reject("unknown table");
        database.failQueries(table.name());
    }
}

/// The variables whose texts become the names of files: the folder of the footers, and the file of the PDF.
bool becomesPath(Name variable) {
    return variable == KatalogDanych.name || variable == WymusWydrukDoPlikuPDF.name;
}

void setVariables(VariableStore& variables, const Node& given, JobValues& values) {
    for (const auto& [name, written] : given.members()) {
        if (!variables.has(name)) written.reject("unknown variable");
        const Value value = values.read(written);
        if (becomesPath(name) && value.is(Value::Kind::Text)) written.checkName(value.text().bytes());
        variables.set(name, value);
    }
}

void setMembers(Host& host, Name owner, const Node& given, JobValues& values) {
    for (const auto& [name, written] : given.members()) {
        given.blaming([&, member = name, value = values.read(written)] { host.put(member, owner, value); });
    }
}

}  // namespace

void setUp(StandIn& standIn, const Job& job, JobValues& values) {
    setDate(standIn, job["today"]);
    setTables(standIn.database(), job);
    setVariables(standIn.variables(), job["variables"], values);

    Host& host = standIn.host();
    setMembers(host, owner::savedSettings, job["settings"], values);
    setMembers(host, owner::settings, job["settings"], values);
    setMembers(host, owner::settings, job["workingSettings"], values);
    for (const Name object : {owner::company, owner::companySettings, owner::options}) {
        setMembers(host, object, job[object.str()], values);
    }
}

}  // namespace selvane::standin
