#include "host/job/job_setup.h"

#include "host/tables/database.h"

namespace selvane::standin {
namespace {

void setDate(StandIn& standIn, const Node& today) {
    if (today && today.date().empty()) today.reject("expected a date such as 2026-03-05");
    if (today) standIn.clock().fix(today.date());
    Host& host = standIn.host();
    host.set(RokKsiegowy, host.DATE().year());
    host.set(MiesiacKsiegowy, host.DATE().month());
}

void appendRow(Database& database, Name table, const Node& row) {
    const auto fields = row.members();
    std::vector<Condition> values;
    for (const auto& [field, value] : fields) values.push_back({field, value.scalar()});
    row.blaming([&] { database.append(table, values); });
}

void setTables(Database& database, const Job& job) {
    for (const auto& [table, definition] : job["tables"].members()) {
        if (definition) database.addTable(table, definition.json());
    }
    for (const auto& [table, rows] : job["append"].members()) {
        for (const Node& row : rows.elements()) appendRow(database, table, row);
    }
    for (const Node& table : job["failingQueries"].elements()) {
        if (!database.hasTable(table.string())) table.reject("unknown table");
        database.failQueries(table.string());
    }
}

void setVariables(VariableStore& variables, const Node& given, JobValues& values) {
    for (const auto& [name, value] : given.members()) {
        if (!variables.has(name)) value.reject("unknown variable");
        variables.set(name, values.read(value));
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
