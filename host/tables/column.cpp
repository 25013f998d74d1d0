/*
 * Turns the fixed-width cells of a record into typed values and back, and makes keys of either
 * whose bytes sort as the values do. The column's type picks the branch, and a type without one
 * ends in an Error. The parsers answer with an optional, from which Column::read makes a value or
 * an Error that quotes the cell. Keys of cells and keys of values are made by different routes
 * that must end in the same bytes, or equal values would not match.
 */
#include "host/tables/column.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/error.h"
#include "platform/numbers.h"

namespace selvane::standin::db {
namespace {

bool holdsOnly(std::string_view cell, std::string_view characters) {
    return cell.find_first_not_of(characters) == std::string_view::npos;
}

int digitsValue(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

// A blank or '?' reads as false, so an unset logical becomes "F" once it is written back. A
// mixture such as "TF" is neither.
std::optional<bool> parseLogical(std::string_view cell) {
    if (holdsOnly(cell, "TtYy")) return true;
    if (holdsOnly(cell, "FfNn? ")) return false;
    return std::nullopt;
}

template <class T>
T orDamaged(const std::optional<T>& parsed, std::string_view cell, const char* wanted) {
    if (parsed) return *parsed;
    std::string shown(cell);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    throw Error("\"" + shown + "\" is not " + wanted);
}

[[noreturn]] void rejectType(ColumnType type) {
    if (type == ColumnType::Memo) throw Error("a memo cannot be part of a key");
    throw Error(std::string("fields of type ") + static_cast<char>(type) + " are not supported");
}

// 31 March 2026 becomes 20260331. The empty date becomes eight blanks, which parseDate reads back
// as the empty date.
std::string dateCell(Date date) {
    if (date.empty()) return std::string(8, ' ');
    return STRZERO(date.year() * 10000 + date.month() * 100 + date.day(), 8).bytes();
}

std::string numberCell(double number, const Column& column) {
    const Text digits = STR(number, static_cast<int>(column.width), column.decimals);
    // Cutting the digits to fit would store a different number, so this throws instead.
    if (digits.size() > column.width) {
        throw Error(digits.utf8() + " is wider than the field's " + std::to_string(column.width) + " characters");
    }
    return digits.bytes();
}

/// With the sign bit set for positive doubles and all bits turned for negative ones, the bytes sort as the numbers do.
void appendNumberKey(double number, std::string& key) {
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    // Minus zero equals zero but has its sign bit set; both get the bits of plain zero, and so the
    // same key.
    std::uint64_t bits = number == 0 ? 0 : std::bit_cast<std::uint64_t>(number);
    // 1.0 goes from 3FF0... to BFF0..., and -1.0 from BFF0... to 400F..., which sorts below it.
    bits = (bits & sign) != 0 ? ~bits : bits | sign;
    const std::size_t at = key.size();
    key.resize(at + sizeof bits);
    for (std::size_t i = 0; i < sizeof bits; ++i) key[at + i] = static_cast<char>(bits >> (56 - 8 * i));
}

std::string numberKey(double number) {
    std::string key;
    appendNumberKey(number, key);
    return key;
}

std::string textKey(const Text& text, std::size_t width) {
    std::string key = text.trimmedRight().bytes();
    // With a width of 4, "AB" gets two blanks, while "ABCDE" keeps its five bytes and so equals
    // the key of no cell.
    key.resize(std::max(key.size(), width), ' ');
    return key;
}

/// A cell of plain digits, with a sign and a point, as nearly all are: so few digits that dividing their whole
/// number by a power of ten gives the very double that reading the decimal does.
std::optional<double> plainNumber(std::string_view cell) {
    // Fifteen digits stay below 2^53 and the powers up to 1e15 are exact doubles, so the division
    // is the only step that rounds.
    constexpr int exactDigits = 15;
    std::size_t at = 0;
    while (at < cell.size() && cell[at] == ' ') ++at;
    const bool negative = at < cell.size() && cell[at] == '-';
    at += negative ? 1 : 0;
    std::int64_t whole = 0;
    int digits = 0;
    int decimals = -1;
    for (; at < cell.size() && cell[at] != ' '; ++at) {
        if (cell[at] == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // A plus, an exponent, a second point or a sixteenth digit ends here and is left to the
        // slower way in parseNumber.
        if (cell[at] < '0' || cell[at] > '9' || ++digits > exactDigits) return std::nullopt;
        whole = whole * 10 + (cell[at] - '0');
        decimals += decimals >= 0 ? 1 : 0;
    }
    while (at < cell.size() && cell[at] == ' ') ++at;
    // "12 3" stops before the 3, and a blank cell, "-" or "." has no digit: none of them is plain.
    if (digits == 0 || at != cell.size()) return std::nullopt;
    static constexpr std::array<double, exactDigits + 1> powers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // "-12.50" gives 1250 with 2 decimals, so 1250 / 100 = 12.5, which is then negated.
    const double number = static_cast<double>(whole) / powers[static_cast<std::size_t>(std::max(decimals, 0))];
    return negative ? -number : number;
}

}  // namespace

std::optional<double> parseNumber(std::string_view cell) {
    // Most amounts of most records are blank, and most of the others plain.
    std::size_t first = 0;
    constexpr std::uint64_t eightBlanks = 0x2020202020202020;
    // Blanks are skipped eight at a time; the search after the loop starts at the first block that
    // holds something else, or at a rest shorter than eight.
    for (std::uint64_t eight = 0; first + 8 <= cell.size(); first += 8) {
        std::memcpy(&eight, cell.data() + first, 8);
        if (eight != eightBlanks) break;
    }
    first = cell.find_first_not_of(' ', first);
    if (first == std::string_view::npos) return 0;
    cell = cell.substr(first, cell.find_last_not_of(' ') + 1 - first);
    if (const auto plain = plainNumber(cell)) return *plain == 0 ? 0 : *plain;
    if (cell == ".") return 0;
    if (cell.starts_with('+')) cell.remove_prefix(1);

    double number = 0;
    const char* end = cell.data() + cell.size();
    const auto parsed = std::from_chars(cell.data(), end, number);
    // from_chars stops at the first character that it cannot use, and it accepts "inf" and "nan",
    // so both the end and the finiteness are checked.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number == 0 ? 0 : number;
}

std::optional<Date> parseDate(std::string_view cell) {
    // A character at a time: every entry has dates, and the cells are short.
    if (std::ranges::all_of(cell, [](char c) { return c == ' ' || c == '0'; })) return Date();
    if (cell.size() != 8 || !std::ranges::all_of(cell, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return Date::ifValid(digitsValue(cell.substr(0, 4)), digitsValue(cell.substr(4, 2)), digitsValue(cell.substr(6)));
}

Value Column::read(std::string_view cell) const {
    switch (type) {
        case ColumnType::Text: return Text::fromBytes(std::string(cell));
        case ColumnType::Number: return orDamaged(parseNumber(cell), cell, "a number");
        case ColumnType::Date: return orDamaged(parseDate(cell), cell, "a date");
        case ColumnType::Logical: return orDamaged(parseLogical(cell), cell, "a logical");
        default: rejectType(type);
    }
}

std::string Column::cellFor(const Value& value) const {
    switch (type) {
        case ColumnType::Text: return value.text().paddedRight(width).bytes();
        case ColumnType::Number: return numberCell(value.number(), *this);
        case ColumnType::Date: return dateCell(value.date());
        case ColumnType::Logical: return value.logical() ? "T" : "F";
        default: rejectType(type);
    }
}

std::string Column::keyOfCell(std::string_view cell) const {
    std::string key;
    appendKeyOfCell(cell, key);
    return key;
}

void Column::appendKeyOfCell(std::string_view cell, std::string& key) const {
    if (type == ColumnType::Text) {
        // The cell is already padded to the width, which is the form that textKey gives a value.
        key += cell;
    } else if (const auto number = type == ColumnType::Number ? plainNumber(cell) : std::nullopt) {
        appendNumberKey(*number, key);
    } else {
        key += keyOfValue(read(cell));
    }
}

std::string Column::keyOfValue(const Value& value) const {
    switch (type) {
        case ColumnType::Text: return textKey(value.text(), width);
        case ColumnType::Number: return numberKey(value.number());
        // Dates as yyyymmdd and "F" before "T" sort as they stand, and the blanks of an empty date
        // come before any digit.
        default: return cellFor(value);
    }
}

}  // namespace selvane::standin::db
