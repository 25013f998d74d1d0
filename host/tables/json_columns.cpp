/*
 * Works out the columns of a table that is given as JSON, either from declared types such as
 * "N12.2" or from the values in its rows. `declaredColumns` parses the former and throws on the
 * first type it cannot read. `InferredColumns` takes the rows one by one through `add`, which
 * keeps a `Sample` of kind, length and digits for each field name. `columns` then widens the
 * columns already known to fit the samples, and makes new ones for the other names.
 */
#include "host/tables/json_columns.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "host/session/excerpt.h"
#include "platform/error.h"
#include "platform/name_map.h"
#include "platform/numbers.h"

namespace selvane::standin::db {
namespace {

constexpr std::size_t widestText = 65535;
constexpr std::size_t widestNumber = 40;
constexpr std::size_t mostDeclaredDecimals = 15;
constexpr int mostInferredDecimals = 10;

// The digits must be the whole text: "12x", "-1", an empty text and a number too large for the
// type all give nothing. Both bounds are allowed values.
std::optional<std::size_t> parseCount(std::string_view digits, std::size_t least, std::size_t most) {
    std::size_t count = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    const bool whole = parsed.ec == std::errc() && parsed.ptr == digits.data() + digits.size();
    return whole && count >= least && count <= most ? std::optional(count) : std::nullopt;
}

// Decimals need room for the point and one digit before it, so "4.2" passes and "3.2" does not.
// "12" means no decimals, while "12." is refused for its empty count.
std::optional<Column> parseNumberType(const std::string& name, std::string_view size) {
    const std::size_t point = size.find('.');
    const auto width = parseCount(size.substr(0, point), 1, widestNumber);
    const auto decimals = parseCount(point == size.npos ? "0" : size.substr(point + 1), 0, mostDeclaredDecimals);
    if (!width || !decimals || (*decimals > 0 && *decimals + 2 > *width)) return std::nullopt;
    return Column{name, ColumnType::Number, *width, static_cast<int>(*decimals)};
}

std::optional<Column> parseType(const std::string& name, std::string_view type) {
    if (type == "D") return Column{name, ColumnType::Date, 8};
    if (type == "L") return Column{name, ColumnType::Logical, 1};
    if (type == "M") return Column{name, ColumnType::Memo, jsonMemoWidth};
    if (type.starts_with('N')) return parseNumberType(name, type.substr(1));
    const auto width = type.starts_with('C') ? parseCount(type.substr(1), 1, widestText) : std::nullopt;
    return width ? std::optional(Column{name, ColumnType::Text, *width}) : std::nullopt;
}

/// Codes that fill their field, so that printouts rely on their width.
std::size_t codeWidth(Name field) {
    if (field == "SYMBOL" || field == "KSYMBOL" || field == "FZ_SYMBOL") return 3;
    if (field == "NIP_KOD") return 2;
    // 0 stands for a field that is no such code; `textColumn` then takes the padded width.
    return field == "DANE_ADR" ? 1 : 0;
}

/// What the values of one field have in common. A value of the wrong kind is reported when its row is stored.
class Sample {
public:
    // A null, an array or an object leaves the sample as it was. A field that shows nothing else
    // becomes a text of width 20.
    void add(const nlohmann::json& value) {
        if (value.is_boolean()) saw(ColumnType::Logical);
        if (value.is_number()) addNumber(value.get<double>());
        if (value.is_string()) addText(value.get_ref<const std::string&>());
    }

    Column column(const std::string& name) const {
        switch (type_.value_or(ColumnType::Text)) {
            case ColumnType::Logical: return {name, ColumnType::Logical, 1};
            case ColumnType::Date: return {name, ColumnType::Date, 8};
            // Starts from ten whole digits, to which `widened` adds the fraction: values with two
            // decimals give a width of 13.
            case ColumnType::Number: return widened({name, ColumnType::Number, usualDigits});
            default: return textColumn(name);
        }
    }

    Column widened(Column column) const {
        // A width of 10 with a longest value of 25 becomes 40. A column that is wide enough keeps
        // its width, so a code keeps its exact one.
        if (column.type == ColumnType::Text && longest_ > column.width) column.width = paddedWidth();
        if (column.type == ColumnType::Number) {
            // The digits before the point are kept apart, so that more decimals do not eat into
            // them. A width of 12 with 2 decimals has 9 of them; a value with 3 decimals makes it
            // 13. The inner minimum keeps the unsigned subtraction from wrapping round.
            const std::size_t whole = column.width - std::min(column.width, fractionWidth(column.decimals));
            column.decimals = std::max(column.decimals, decimals_);
            column.width = std::max(whole, wholeDigits_) + fractionWidth(column.decimals);
        }
        return column;
    }

private:
    static constexpr std::size_t usualDigits = 10;
    static constexpr std::size_t widthStep = 20;
    static constexpr std::size_t longestPlainText = 254;

    static std::size_t fractionWidth(int decimals) { return decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0; }

    void saw(ColumnType type) {
        // The first kind seen stands, except that a date gives way to text: "2024-01-05" followed
        // by "none" makes a text field, in either order.
        if (!type_ || (type_ == ColumnType::Date && type == ColumnType::Text)) type_ = type;
    }

    // `decimals_` only grows, until rounding leaves the number unchanged: 1.25 takes it to 2. The
    // limit ends the search for a number that no such rounding meets. The whole digits are what
    // the printed number has besides its fraction, so they are taken after `decimals_` is settled.
    void addNumber(double number) {
        saw(ColumnType::Number);
        while (decimals_ < mostInferredDecimals && ZAOKRAGLIJ(number, decimals_) != number) ++decimals_;
        wholeDigits_ = std::max(wholeDigits_, decimalText(number, decimals_).size() - fractionWidth(decimals_));
    }

    void addText(const std::string& utf8) {
        // An empty text says nothing of the kind; `parseIsoDate` accepts it as an empty date, so
        // it would otherwise make the field a date.
        if (!utf8.empty()) saw(parseIsoDate(utf8) ? ColumnType::Date : ColumnType::Text);
        // Measured for dates too, since a later text may turn the field into a text that has to
        // hold them.
        longest_ = std::max(longest_, Text::fromUtf8Lossy(utf8).trimmedRight().size());
    }

    /// Wider than every value, as real fields are, so that a missing trim shows. The coarse step gives a key the same
    /// width in the tables that share it.
    std::size_t paddedWidth() const { return (longest_ / widthStep + 1) * widthStep; }

    Column textColumn(const std::string& name) const {
        // Tested before the code widths, so even a code field becomes a memo when a value is this
        // long.
        if (longest_ > longestPlainText) return {name, ColumnType::Memo, jsonMemoWidth};
        return widened({name, ColumnType::Text, codeWidth(name) != 0 ? codeWidth(name) : paddedWidth()});
    }

    std::optional<ColumnType> type_;
    std::size_t longest_ = 0;
    std::size_t wholeDigits_ = 1;
    int decimals_ = 0;
};

}  // namespace

std::vector<Column> declaredColumns(const nlohmann::json& fields) {
    if (!fields.is_object()) throw Error("\"fields\" must be an object");
    std::vector<Column> columns;
    // A plain nlohmann::json object holds its names sorted, so the columns come by name and not as
    // they were written.
    for (const auto& [name, type] : fields.items()) {
        const auto column = type.is_string() ? parseType(name, type.get<std::string>()) : std::nullopt;
        if (!column) throw Error("field " + excerpt(name) + R"( needs a type such as "C40", "N12.2", "D", "L" or "M")");
        columns.push_back(*column);
    }
    return columns;
}

struct InferredColumns::Samples {
    NameMap<Sample> byName;
    std::vector<std::string> names;  ///< In the order in which the rows first show them
};

InferredColumns::InferredColumns() : samples_(std::make_unique<Samples>()) {}
// Defined here, where `Samples` is complete, as deleting one requires.
InferredColumns::~InferredColumns() = default;

void InferredColumns::add(const nlohmann::json& row) {
    for (const auto& [name, value] : row.items()) {
        const auto [sample, isNew] = samples_->byName.try_emplace(name);
        // Added only when the map takes the name as new, so each name is listed once.
        if (isNew) samples_->names.push_back(name);
        sample->second.add(value);
    }
}

// Known columns keep their place and type, and new ones follow them. A known field that no row
// showed meets the blank `none`, which asks for no decimals and a single whole digit.
std::vector<Column> InferredColumns::columns(std::vector<Column> known) const {
    const Sample none;
    // The return type is spelled out so that a reference comes back and not a copy of the sample.
    const auto sampleOf = [&](Name name) -> const Sample& {
        const auto found = samples_->byName.find(name);
        return found == samples_->byName.end() ? none : found->second;
    };
    for (Column& column : known) {
        if (column.type == ColumnType::Memo) column.width = jsonMemoWidth;
        column = sampleOf(column.name).widened(column);
    }
    NameMap<bool> isKnown;
    for (const Column& column : known) isKnown.try_emplace(column.name, true);
    for (const std::string& name : samples_->names) {
        if (!isKnown.contains(name)) known.push_back(sampleOf(name).column(name));
    }
    return known;
}

// An empty text is an empty date, not a failure. Only the length and the two dashes are checked
// here; the rest is left to `parseDate`.
std::optional<Date> parseIsoDate(std::string text) {
    if (text.empty()) return Date();
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // The later dash goes first, so that the earlier one is still at 4: "2024-03-05" becomes
    // "2024-0305" and then "20240305".
    return parseDate(text.erase(7, 1).erase(4, 1));
}

}  // namespace selvane::standin::db
