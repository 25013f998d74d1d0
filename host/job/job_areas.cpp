#include "host/job/job_areas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/session/excerpt.h"

namespace selvane::standin {
namespace {

using Kind = Value::Kind;

/// A value as the job writes it, taken in the kind of the field that it is compared with.
Value comparable(const Node& written, Kind kind) {
    const Value value = written.as(kind);
    return value.is(Kind::Text) ? Value(value.text().trimmedRight()) : value;
}

bool less(const Value& a, const Value& b) {
    switch (a.kind()) {
        case Kind::Logical: return a.logical() < b.logical();
        case Kind::Number: return a.number() < b.number();
        case Kind::Date: return a.date() < b.date();
        default: return a.text().trimmedRight() < b.text().trimmedRight();
    }
}

/// A nil end is open.
struct Range {
    Value from;
    Value to;

    bool holds(const Value& value) const {
        return (from.isNil() || !less(value, from)) && (to.isNil() || !less(to, value));
    }
};

Range readRange(const Node& written, Kind kind) {
    if (!written.is(Kind::Object)) return {comparable(written, kind), comparable(written, kind)};
    written.allowOnly({"from", "to"});
    const auto end = [&](const char* key) { return written[key] ? comparable(written[key], kind) : Value(); };
    return {end("from"), end("to")};
}

struct FieldTest {
    std::string field;
    int position = 0;  ///< Of the field in the table, as `FIELDPOS` gives it
    std::vector<Range> anyOf;
};

/// `{"FIELD": value, range or array of them}`. `sample` is an area of the table, which tells the fields' kinds.
std::vector<FieldTest> readTests(const Node& where, Database& database, AreaNumber sample) {
    std::vector<FieldTest> tests;
    for (const auto& [field, wanted] : where.members()) {
        const Kind kind = where.blaming([&, name = field] { return database.FIELDGET(sample, name).kind(); });
        FieldTest& test = tests.emplace_back(FieldTest{field, database.FIELDPOS(sample, field)});
        for (const Node& range : wanted.is(Kind::Array) ? wanted.elements() : std::vector{wanted}) {
            test.anyOf.push_back(readRange(range, kind));
        }
    }
    return tests;
}

template <class ReadField>
bool passes(const std::vector<FieldTest>& tests, ReadField read) {
    return std::all_of(tests.begin(), tests.end(), [&](const FieldTest& test) {
        const Value value = read(test);
        return std::any_of(test.anyOf.begin(), test.anyOf.end(), [&](const Range& r) { return r.holds(value); });
    });
}

std::vector<FieldTest> readFilter(const Node& where, Database& database, Name table) {
    const AreaNumber sample = where.blaming([&] { return database.open(table, {.order = 0}); });
    std::vector<FieldTest> tests = readTests(where, database, sample);
    database.ZAMKNIJZBIOR();
    return tests;
}

AreaOptions readView(const Node& form, Database& database, Name table) {
    AreaOptions view;
    if (form["order"].is(Kind::Array)) {
        for (const Node& field : form["order"].elements()) view.sortBy.push_back(field.string());
    } else {
        view.order = form["order"].integerOr(view.order);
    }
    if (form["where"]) {
        view.filter = [tests = readFilter(form["where"], database, table)](const StoredRow& row) {
            return passes(tests, [&](const FieldTest& test) { return row.get(test.field); });
        };
    }
    return view;
}

/// A text as it is, without its quotes; any other value as JSON writes it.
std::string shownValue(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The record as the job asks for it: its physical number, or its fields in the order of the table's (the job's JSON
/// keeps none of its own), as in "SYMBOL FA, MIESIAC 5, NUMER 12".
std::string describeRecord(const Node& record, Database& database, AreaNumber area) {
    if (!record.is(Kind::Object)) return record.json().dump();
    std::vector<std::pair<int, std::string>> tests;
    for (const auto& [field, wanted] : record.members()) {
        tests.emplace_back(database.FIELDPOS(area, field), excerpt(field) + " " + excerpt(shownValue(wanted.json())));
    }
    std::sort(tests.begin(), tests.end());
    std::string described;
    for (const auto& test : tests) described += (described.empty() ? "" : ", ") + test.second;
    return described;
}

/// Equal for forms that ask for the same area; "" for one without options.
std::string optionsOf(const Node& form) {
    nlohmann::json options = form.json();
    options.erase("$area");
    return options.empty() ? "" : options.dump();
}

}  // namespace

AreaNumber JobAreas::open(const Node& form) {
    if (!form.is(Kind::Object)) return form.blaming([this, table = form.name()] { return open(table); });
    form.allowOnly({"$area", "order", "where", "record"});
    const std::string table = form["$area"].name();
    if (const AreaNumber known = find(table, optionsOf(form))) return known;

    const AreaOptions view = readView(form, database_, table);
    const AreaNumber area = form.blaming([&] { return add(table, optionsOf(form), view); });
    if (form["record"]) goToRecord(area, table, form["record"]);
    return area;
}

AreaNumber JobAreas::open(Name table) {
    const AreaNumber known = find(table, "");
    return known != 0 ? known : add(table, "", {});
}

std::vector<AreaNumber> JobAreas::all() const {
    std::vector<AreaNumber> areas;
    for (const Opened& opened : opened_) areas.push_back(opened.area);
    return areas;
}

AreaNumber JobAreas::find(Name table, const std::string& options) const {
    for (const Opened& opened : opened_) {
        if (Name(opened.table) == table && (options.empty() || options == opened.options)) return opened.area;
    }
    return 0;
}

AreaNumber JobAreas::add(Name table, const std::string& options, AreaOptions view) {
    const AreaNumber selected = database_.SELECT();
    const AreaNumber area = database_.open(table, std::move(view));
    database_.DBSELECTAREA(selected);
    opened_.push_back({table.str(), options, area});
    return area;
}

void JobAreas::goToRecord(AreaNumber area, Name table, const Node& record) {
    if (record.is(Kind::Object)) {
        const std::vector<FieldTest> tests = readTests(record, database_, area);
        // The walk may pass every record of the table: each field is read by its place, found once.
        const auto read = [&](const FieldTest& test) { return database_.fieldAt(area, test.position); };
        while (!database_.Eof(area) && !passes(tests, read)) database_.DBSKIP(area, 1);
    } else {
        database_.DBGOTO(area, record.integer());
    }
    if (database_.Eof(area)) record.reject(table.str() + " has no record " + describeRecord(record, database_, area));
}

}  // namespace selvane::standin
