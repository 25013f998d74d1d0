#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace selvane::standin::db {

/// The letter of a field's type. A DBF file may hold others: those fields are there but cannot be read.
enum class ColumnType : char { Text = 'C', Number = 'N', Date = 'D', Logical = 'L', Memo = 'M' };

/// A field of a table. Its cell is a fixed run of bytes in each record, as in a DBF file.
/// The calls throw Error with the bare reason: the table adds its name, the record and the field.
/// The cell of a memo only points to its text, which is the table's business too.
struct Column {
    std::string name;
    ColumnType type = ColumnType::Text;
    std::size_t width = 0;
    int decimals = 0;
    std::size_t offset = 0;

    std::string_view cellIn(std::string_view record) const { return record.substr(offset, width); }

    Value read(std::string_view cell) const;
    /// A text is cut to the width and a number rounded to the decimals; a number that is too wide is an error.
    std::string cellFor(const Value& value) const;

    /// Keys sort as their values do when they are compared byte by byte, and all keys of a column are equally long.
    std::string keyOfCell(std::string_view cell) const;
    /// The same, added to the end of `key`.
    void appendKeyOfCell(std::string_view cell, std::string& key) const;
    /// A text that is too long for the field gives a longer key, which is equal to none of the table's.
    std::string keyOfValue(const Value& value) const;
};

/// The number that a whole cell spells, if it does; 0 for a blank cell.
std::optional<double> parseNumber(std::string_view cell);
/// The day that a cell spells as yyyymmdd, if it does; the empty date for a blank cell.
std::optional<Date> parseDate(std::string_view cell);

}  // namespace selvane::standin::db
