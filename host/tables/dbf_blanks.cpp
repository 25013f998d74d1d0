#include "host/tables/dbf_blanks.h"

#include <algorithm>
#include <span>
#include <utility>

namespace selvane::standin::db {
namespace {

/// A number field filled with asterisks.
bool isStars(std::string_view cell) {
    return cell.find('*') != std::string_view::npos && cell.find_first_not_of("* ") == std::string_view::npos;
}

}  // namespace

void FieldBlanks::blank(std::string& record) {
    blankZeros(record);
    blankStars(record);
}

void FieldBlanks::blankZeros(std::span<char> record) const {
    if (!hasZeros(std::string_view(record.data(), record.size()))) return;
    for (const Column& column : columns_) {
        if (column.type == ColumnType::Memo && column.width == binaryPointerWidth) continue;
        std::ranges::replace(record.subspan(column.offset, column.width), '\0', ' ');
    }
}

void FieldBlanks::blankStars(std::string& record) {
    if (!mayHoldStars(record)) return;
    for (const Column& column : columns_) {
        const auto cell = std::span(record).subspan(column.offset, column.width);
        if (column.type != ColumnType::Number || !isStars(std::string_view(cell.data(), cell.size()))) continue;
        std::ranges::fill(cell, ' ');
        if (std::exchange(noticedStars_, true) || !notices_) continue;
        notices_(Text::fromUtf8Lossy(path_.string() + ": field " + column.name +
                                     " holds asterisks where a number should be; it is read as empty"));
    }
}

}  // namespace selvane::standin::db
