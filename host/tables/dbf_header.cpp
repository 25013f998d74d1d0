#include "host/tables/dbf_header.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "host/bytes/byte_order.h"
#include "host/tables/file.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

constexpr std::size_t entrySize = 32;  // of the file's own entry, and of each field's
constexpr char endOfFields = '\r';
constexpr char endOfFile = '\x1A';
/// Where a table of some programs names the database that it belongs to, between its fields and its records.
constexpr std::size_t databaseNameSize = 263;

void require(bool sound, const std::string& otherwise) {
    if (!sound) throw Error("not a sound DBF file: " + otherwise);
}

bool isPrintable(char c) {
    return c > ' ' && c <= '~';
}

std::string fieldName(std::string_view entry) {
    const std::string_view padded = entry.substr(0, 11);
    const std::string_view name = padded.substr(0, padded.find_first_of(std::string_view("\0 ", 2)));
    require(!name.empty() && std::ranges::all_of(name, isPrintable), "a field has no readable name");
    return std::string(name);
}

bool hasPossibleWidth(const Column& column) {
    switch (column.type) {
        case ColumnType::Date: return column.width == 8;
        case ColumnType::Logical: return column.width == 1;
        case ColumnType::Memo: return column.width == 4 || column.width == 10;
        default: return column.width > 0;
    }
}

Column parseColumn(std::string_view entry) {
    const char letter = entry[11];
    Column column{.name = fieldName(entry), .type = static_cast<ColumnType>(letter == 'F' ? 'N' : letter)};
    // A text has no decimals, and uses their byte to be wider than 255.
    column.width = column.type == ColumnType::Text ? littleEndian<std::uint16_t>(entry, 16)
                                                   : littleEndian<std::uint8_t>(entry, 16);
    if (column.type == ColumnType::Number) column.decimals = static_cast<unsigned char>(entry[17]);
    require(isPrintable(letter) && hasPossibleWidth(column),
            "field " + column.name + " has an impossible type or width");
    return column;
}

std::vector<Column> parseColumns(std::string_view entries) {
    std::vector<Column> columns;
    for (; !entries.starts_with(endOfFields); entries.remove_prefix(entrySize)) {
        require(entries.size() > entrySize, "the list of fields has no end");
        columns.push_back(parseColumn(entries));
    }
    require(!columns.empty(), "it has no fields");
    return columns;
}

std::size_t recordSizeOf(const std::vector<Column>& columns) {
    std::size_t size = 1;
    for (const Column& column : columns) size += column.width;
    return size;
}

/// The records start right after the end of the fields, or after the name of a database, and nowhere else: a header
/// whose size is off by a byte would have them start in the middle of a record or of the zeros of that name.
void requireRecordsWhereTheyCanStart(const DbfHeader& header) {
    const std::size_t fieldsEnd = entrySize * (header.columns.size() + 1) + 1;
    require(header.size == fieldsEnd || header.size == fieldsEnd + databaseNameSize,
            "its records do not start where its fields end");
}

/// The file holds the header, the records that it counts, and perhaps the end mark, nothing more: a header whose size
/// is off by a byte leaves one byte more or less.
void requireRecordsAsCounted(const DbfHeader& header, std::size_t fileSize, std::string_view last) {
    const std::size_t present = (fileSize - header.size) / header.recordSize;
    require(header.recordCount <= present,
            "it ends after " + std::to_string(present) + " of " + std::to_string(header.recordCount) + " records");
    const std::size_t records = header.size + header.recordCount * header.recordSize;
    require(fileSize == records || (fileSize == records + 1 && last == std::string_view(&endOfFile, 1)),
            "it holds " + std::to_string(fileSize - records) + " bytes beyond its header and its " +
                std::to_string(header.recordCount) + " records");
}

/// The low three bits of the first byte give the level of dBase: 7 is the one whose header and fields are laid out
/// otherwise, and the others of its kind are read as another program wrote them.
void requireReadableLevel(unsigned char version) {
    constexpr unsigned char levelBits = 0x07;
    constexpr unsigned char dBase7 = 0x04;
    if ((version & levelBits) != dBase7) return;
    char hex[8] = {};
    static_cast<void>(std::snprintf(hex, sizeof hex, "0x%02X", version));  // Four characters of a byte, and the null.
    throw Error(std::string("a dBase 7 table (version byte ") + hex +
                "), whose header is not read here: save it as a dBase III or IV table");
}

}  // namespace

DbfHeader DbfHeader::parse(std::string_view file, std::size_t fileSize, std::string_view last) {
    require(file.size() > entrySize, "it is too short for a header");
    requireReadableLevel(static_cast<unsigned char>(file[0]));
    DbfHeader header{.size = littleEndian<std::uint16_t>(file, 8),
                     .recordSize = littleEndian<std::uint16_t>(file, 10),
                     .recordCount = littleEndian<std::uint32_t>(file, 4),
                     .codePageMark = static_cast<unsigned char>(file[29])};
    require(header.size > entrySize && header.size <= fileSize, "its header has an impossible size");
    header.columns = parseColumns(file.substr(entrySize, header.size - entrySize));
    require(header.recordSize == recordSizeOf(header.columns), "its fields do not add up to the size of a record");
    requireRecordsWhereTheyCanStart(header);
    requireRecordsAsCounted(header, fileSize, last);
    require(header.recordCount < std::numeric_limits<int>::max(), "it has too many records");
    return header;
}

}  // namespace selvane::standin::db
