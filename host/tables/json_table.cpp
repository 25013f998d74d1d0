#include "host/tables/json_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/session/excerpt.h"
#include "host/session/json_reader.h"
#include "host/tables/json_columns.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

using nlohmann::json;

/// The table holds all its records itself, with their memos, and nobody else sees them: nothing lies behind them.
class MemoryStorage : public Storage {
public:
    Text memo(std::string_view /*cell*/) const override { return {}; }
    std::string addMemo(const Text& /*text*/) override { return {}; }
    bool lock(int /*record*/, std::string& /*bytes*/) override { return true; }
    void unlock(int /*record*/) noexcept override {}
    void write(int /*record*/, std::span<const CellChange> /*changes*/) override {}
};

/// The parts of a definition; null for those that it leaves out.
struct Parts {
    const json* fields = nullptr;
    const json* orders = nullptr;
    const json* rows = nullptr;
};

bool isArrayOf(const json& value, bool (*isElement)(const json&)) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isElement);
}

bool isRow(const json& value) {
    return value.is_object();
}

bool isOrder(const json& value) {
    return !value.empty() && isArrayOf(value, [](const json& field) { return field.is_string(); });
}

Parts partsOfObject(const json& definition) {
    Parts parts;
    for (const auto& [key, value] : definition.items()) {
        if (key == "fields") {
            parts.fields = &value;
        } else if (key == "orders") {
            parts.orders = &value;
        } else if (key == "rows") {
            parts.rows = &value;
        } else {
            throw Error("unknown key \"" + excerpt(key) + R"("; a table has "fields", "orders" and "rows")");
        }
    }
    return parts;
}

Parts partsOf(const json& definition) {
    const Parts parts = definition.is_object() ? partsOfObject(definition) : Parts{.rows = &definition};
    if (parts.rows && !isArrayOf(*parts.rows, isRow)) throw Error("the rows must be an array of objects");
    if (parts.orders && !isArrayOf(*parts.orders, isOrder)) throw Error("\"orders\" must hold arrays of field names");
    return parts;
}

Schema schemaOf(const Parts& parts, const Table* model) {
    if (parts.fields) return Schema(declaredColumns(*parts.fields));
    const json noRows = json::array();
    return Schema(
        inferredColumns(parts.rows ? *parts.rows : noRows, model ? model->schema().columns() : std::vector<Column>()));
}

void addOrders(Table& table, const Parts& parts, const Table* model) {
    if (parts.orders) {
        for (const json& fields : *parts.orders) table.addOrder(fields.get<std::vector<std::string>>());
    } else if (model) {
        for (const ColumnList& columns : model->orders()) {
            std::vector<std::string> fields;
            for (const int column : columns) fields.push_back(model->schema()[column].name);
            table.addOrder(fields);
        }
    }
}

Value valueOf(const json& value, ColumnType type) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) throw Error(std::string("a field cannot hold an ") + value.type_name());
    const auto& utf8 = value.get_ref<const std::string&>();
    if (type != ColumnType::Date) return Text::fromUtf8(utf8);
    if (const auto date = parseIsoDate(utf8)) return *date;
    throw Error("expected a date as yyyy-mm-dd, got \"" + excerpt(utf8) + '"');
}

void addRow(Table& table, const json& row) {
    const int record = table.size() + 1;
    std::vector<Condition> values;
    for (const auto& [name, value] : row.items()) {
        const int column = table.schema().find(name);
        if (column == Schema::none) table.fail("there is no field " + excerpt(name), record);
        const Column& field = table.schema()[column];
        try {
            if (!value.is_null()) values.push_back({field.name, valueOf(value, field.type)});
        } catch (const Error& error) {
            table.fail(error.what(), record, column);
        }
    }
    table.append(values);
}

}  // namespace

std::shared_ptr<Table> jsonTable(const std::string& origin, const json& definition, const Table* model) {
    Parts parts;
    std::shared_ptr<Table> table;
    try {
        parts = partsOf(definition);
        table = std::make_shared<Table>(origin, schemaOf(parts, model), "", std::make_unique<MemoryStorage>());
    } catch (const Error& error) {
        throw Error(origin + ": " + error.what());
    }
    addOrders(*table, parts, model);
    if (parts.rows) {
        for (const json& row : *parts.rows) addRow(*table, row);
    }
    return table;
}

std::shared_ptr<Table> parseJsonTable(const FileBytes& file) {
    try {
        return jsonTable(file.path.string(), readJson(file.bytes), nullptr);
    } catch (const KeyGivenTwice& twice) {
        const std::string key = '"' + excerpt(twice.key()) + '"';
        const std::string first =
            twice.first() == twice.key() ? "" : " (\"" + excerpt(twice.first()) + "\" and " + key + " are one name)";
        throw Error(file.path.string() + ": the key " + key + " is given twice in one object" + first);
    } catch (const json::exception& error) {
        throw Error(file.path.string() + ": " + error.what());
    }
}

}  // namespace selvane::standin::db
