#include "host/tables/json_table.h"

#include <algorithm>
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "host/session/excerpt.h"
#include "host/session/json_reader.h"
#include "host/tables/fingerprints.h"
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

/// The parts of a definition; null for those that it leaves out. The rows of a file are not kept: each pass over them
/// reads them from its text again, one at a time.
struct Parts {
    const json* fields = nullptr;
    const json* orders = nullptr;
    const json* rows = nullptr;
};

using RowAction = std::function<void(const json& row)>;
/// Does the action with each row in turn.
using EachRow = std::function<void(const RowAction&)>;

bool isArrayOf(const json& value, bool (*isElement)(const json&)) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isElement);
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
    if (parts.rows && !parts.rows->is_array()) throw Error("the rows must be an array of objects");
    if (parts.orders && !isArrayOf(*parts.orders, isOrder)) throw Error("\"orders\" must hold arrays of field names");
    return parts;
}

/// What one pass over the rows finds out, for the table to be made before they are stored.
struct RowsSeen {
    InferredColumns columns;
    int count = 0;
    bool infers = true;  ///< Whether the columns are inferred: not where the fields are declared, when that is known

    void add(const json& row) {
        if (!row.is_object()) throw Error("the rows must be an array of objects");
        if (infers) columns.add(row);
        ++count;
    }
};

Schema schemaOf(const Parts& parts, const RowsSeen& seen, const Table* model) {
    if (parts.fields) return Schema(declaredColumns(*parts.fields));
    return Schema(seen.columns.columns(model ? model->schema().columns() : std::vector<Column>()));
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

void addRow(Table& table, const json& row, std::vector<Condition>& values) {
    const int record = table.size() + 1;
    values.clear();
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

std::shared_ptr<Table> tableOf(const std::string& origin, const Parts& parts, const RowsSeen& seen,
                               const EachRow& eachRow, const Table* model) {
    std::shared_ptr<Table> table;
    try {
        table = std::make_shared<Table>(origin, schemaOf(parts, seen, model), "", std::make_unique<MemoryStorage>());
    } catch (const Error& error) {
        throw Error(origin + ": " + error.what());
    }
    addOrders(*table, parts, model);
    // Room for them all at once, so that the records are not moved, and held twice, as they grow.
    table->reserve(seen.count);
    std::vector<Condition> values;
    eachRow([&](const json& row) { addRow(*table, row, values); });
    return table;
}

Parts partsOf(const std::string& origin, const json& definition, RowsSeen& seen) {
    try {
        const Parts parts = partsOf(definition);
        seen.infers = seen.infers && !parts.fields;
        if (parts.rows) std::ranges::for_each(*parts.rows, [&](const json& row) { seen.add(row); });
        return parts;
    } catch (const Error& error) {
        throw Error(origin + ": " + error.what());
    }
}

/// Of a table's file, the rows: the whole text when it is an array, its member "rows" when it is an object.
bool isRows(std::size_t depth, const std::string* key) {
    return depth == 0 || (depth == 1 && key && *key == "rows");
}

}  // namespace

std::shared_ptr<Table> jsonTable(const std::string& origin, const json& definition, const Table* model) {
    RowsSeen seen;
    const Parts parts = partsOf(origin, definition, seen);
    const EachRow eachRow = [&](const RowAction& action) {
        if (parts.rows) std::ranges::for_each(*parts.rows, action);
    };
    return tableOf(origin, parts, seen, eachRow, model);
}

namespace {

/// An error that names its table already, and is passed on as it is.
class NamedError : public Error {
public:
    using Error::Error;
};

/// Reads the rows of a text, giving each to the action, and returns the rest of it.
using RowsReader = std::function<json(const RowAction&)>;

/// A table of a text that is read once for what the rows have in common and again to store them, and neither reading
/// keeps them: the table holds its records alone, as compactly as a file's.
/// What `read` reads of a table's text, with the table named in its errors.
template <class Read>
json namingReadErrors(const std::string& origin, Read read) {
    try {
        return read();
    } catch (const NamedError&) {
        throw;
    } catch (const KeyGivenTwice&) {
        throw;
    } catch (const Error& error) {
        throw Error(origin + ": " + error.what());
    }
}

std::shared_ptr<Table> streamedTable(const std::string& origin, const RowsReader& readRows) {
    RowsSeen seen;
    const json definition = namingReadErrors(origin, [&] { return readRows([&](const json& row) { seen.add(row); }); });
    const Parts parts = partsOf(origin, definition, seen);
    return tableOf(origin, parts, seen, readRows, nullptr);
}

/// The errors of a table's text, with the table named.
template <class Read>
std::shared_ptr<Table> namingErrors(const std::string& origin, Read read) {
    try {
        return read();
    } catch (const KeyGivenTwice& twice) {
        const std::string key = '"' + excerpt(twice.key()) + '"';
        const std::string first =
            twice.first() == twice.key() ? "" : " (\"" + excerpt(twice.first()) + "\" and " + key + " are one name)";
        throw Error(origin + ": the key " + key + " is given twice in one object" + first);
    } catch (const json::exception& error) {
        throw Error(origin + ": " + error.what());
    }
}

StreamedArrays rowsTo(const RowAction& action) {
    return {.isStreamed = isRows, .element = [&action](json& row) { action(row); }};
}

/// A file read from its start a piece at a time, each read into the place of the one before, and summed, so that two
/// readings of it can be told apart.
class FilePieces {
public:
    /// A failure to read names the file itself: the errors of the second reading are not named on their way out, as
    /// those of the first are.
    FilePieces(const std::string& origin, const DataFile& file)
        : origin_(origin), file_(file), piece_(std::size_t{1} << 20) {}

    std::string_view next() {
        std::size_t read = 0;
        try {
            read = file_.readInto(offset_, piece_);
        } catch (const Error& error) {
            throw NamedError(origin_ + ": " + error.what());
        }
        offset_ += read;
        const std::string_view piece(piece_.data(), read);
        sum_ = (sum_ ^ sumOf(piece)) * 0x100000001B3;
        return piece;
    }
    bool readAlike(const FilePieces& other) const { return offset_ == other.offset_ && sum_ == other.sum_; }
    /// Once read through.
    void release() { std::vector<char>().swap(piece_); }

private:
    const std::string& origin_;
    const DataFile& file_;
    std::vector<char> piece_;
    std::size_t offset_ = 0;
    std::uint64_t sum_ = 0;
};

}  // namespace

std::shared_ptr<Table> parseJsonTable(const FileBytes& file, std::size_t readWholeUpTo) {
    const std::string origin = file.path.string();
    return namingErrors(origin, [&] {
        if (file.bytes.size() <= readWholeUpTo) {
            return jsonTable(origin, namingReadErrors(origin, [&] { return readJson(file.bytes); }), nullptr);
        }
        return streamedTable(origin, [&](const RowAction& action) { return readJson(file.bytes, rowsTo(action)); });
    });
}

namespace {

/// The file's text read twice, rather than held: a reading that finds other bytes than the first found is refused,
/// and so is an error of the second reading where another program has written the file meanwhile.
std::shared_ptr<Table> readTwice(const std::string& origin, const DataFile& file) {
    std::array<FilePieces, 2> readings{FilePieces(origin, file), FilePieces(origin, file)};
    std::size_t pass = 0;
    const auto readRows = [&](const RowAction& action) {
        FilePieces& pieces = readings.at(pass++);
        json rest = readJson([&] { return pieces.next(); }, rowsTo(action));
        pieces.release();
        return rest;
    };
    const FileStamp before = file.stamp();
    const Error changed(origin + ": the file changed while it was read; print again");
    try {
        std::shared_ptr<Table> table = namingErrors(origin, [&] { return streamedTable(origin, readRows); });
        if (readings[0].readAlike(readings[1])) return table;
    } catch (const Error&) {
        if (file.stamp() == before) throw;
    }
    throw changed;
}

}  // namespace

std::shared_ptr<Table> readJsonTable(const std::filesystem::path& path, std::size_t readWholeUpTo) {
    const std::string origin = path.string();
    std::unique_ptr<DataFile> file;
    std::optional<std::string> whole;
    try {
        file = std::make_unique<DataFile>(path, DataFile::Access::Read);
        if (const std::size_t size = file->size(); size <= readWholeUpTo) whole = file->read(0, size);
    } catch (const Error& error) {
        throw Error(origin + ": " + error.what());
    }
    if (whole) return parseJsonTable({.path = path, .bytes = std::move(*whole)}, readWholeUpTo);
    return readTwice(origin, *file);
}

}  // namespace selvane::standin::db
