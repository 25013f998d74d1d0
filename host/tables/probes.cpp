#include "host/tables/probes.h"

#include <algorithm>
#include <memory>

#include "platform/error.h"

namespace selvane::standin::db {

namespace {

/// A number as a field of its width and decimals stores it, each value in one way only, and with few enough digits
/// that two such cells that differ hold different numbers.
bool isPlainNumber(std::string_view cell, int decimals) {
    constexpr std::size_t exactDigits = 15;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    while (at < cell.size() && cell[at] == ' ') ++at;
    const bool negative = at < cell.size() && cell[at] == '-';
    at += negative ? 1 : 0;
    const std::size_t whole = at;
    while (at < cell.size() && isDigit(cell[at])) ++at;
    const std::size_t wholeDigits = at - whole;
    if (wholeDigits == 0 || (wholeDigits > 1 && cell[whole] == '0')) return false;
    std::size_t fractionDigits = 0;
    if (decimals > 0) {
        if (at == cell.size() || cell[at] != '.') return false;
        const std::size_t fraction = ++at;
        while (at < cell.size() && isDigit(cell[at])) ++at;
        fractionDigits = at - fraction;
        if (fractionDigits != static_cast<std::size_t>(decimals)) return false;
    }
    if (at != cell.size() || wholeDigits + fractionDigits > exactDigits) return false;
    return !negative || cell.find_first_of("123456789") != std::string_view::npos;
}

bool holds(const Records& records, const Column& field, int record, std::string_view bytes, const Probe& probe) {
    const std::string_view cell = field.cellIn(bytes);
    if (cell == probe.cell) return true;
    if (probe.plain && (field.type == ColumnType::Text || isPlainNumber(cell, field.decimals))) return false;
    try {
        return field.keyOfCell(cell) == probe.key;
    } catch (const Error& error) {
        records.fail(error.what(), record, probe.column);
    }
}

}  // namespace

Probe probeFor(const Records& records, int column, const Value& value) {
    const Column& field = records.schema()[column];
    Probe probe{.column = column, .key = records.keyOfValue(column, value)};
    if (field.type == ColumnType::Text) {
        probe.cell = probe.key;
        probe.plain = true;
        probe.text = true;
    } else if (field.type == ColumnType::Number) {
        try {
            std::string cell = field.cellFor(value);
            if (field.keyOfCell(cell) != probe.key) return probe;  // rounded to the decimals: no cell spells it
            probe.plain = isPlainNumber(cell, field.decimals);
            probe.cell = std::move(cell);
        } catch (const Error&) {
            // too wide for the field: only the keys can be compared
        }
    }
    return probe;
}

Verdict judgeStored(const Records& records, int record, std::string_view bytes, std::span<const Probe> probes) {
    // Most records fail on a cell or two, so only the cells that are compared are looked at as stored; one that the
    // table keeps otherwise leaves the record to be judged as the table keeps it.
    const Schema& schema = records.schema();
    for (const Probe& probe : probes) {
        const std::string_view cell = schema[probe.column].cellIn(bytes);
        if (probe.text && probe.storedAlike) {
            // Up to the first byte that differs, the cell's bytes are the probe's, and so are kept as stored;
            // when that byte is too, the cell differs as the table keeps it.
            const auto differs = std::ranges::mismatch(cell, probe.cell).in1;
            if (differs == cell.end() && cell.size() == probe.cell.size()) continue;
            if (differs != cell.end() && records.keepsAsStored(std::string_view(std::to_address(differs), 1)))
                return Verdict::No;
        }
        if (!records.keepsAsStored(cell)) return Verdict::Ask;
        // A text's cell spells its value in one way only.
        if (probe.text ? cell != probe.cell : !holds(records, schema[probe.column], record, bytes, probe))
            return Verdict::No;
    }
    return Verdict::Yes;
}

bool holdsAll(const Records& records, int record, std::span<const Probe> probes) {
    const HeldRecord kept = records.kept(record);
    if (kept.bytes().front() == Records::deletionMark) return false;
    const Schema& schema = records.schema();
    return std::ranges::all_of(probes, [&](const Probe& probe) {
        if (probe.text) return schema[probe.column].cellIn(kept.bytes()) == probe.cell;
        return holds(records, schema[probe.column], record, kept.bytes(), probe);
    });
}

}  // namespace selvane::standin::db
