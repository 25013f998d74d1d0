#pragma once

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/column.h"
#include "host/tables/storage.h"

namespace selvane::standin::db {

/// The width of a memo's pointer that some programs keep as a binary number, whose zero bytes are its own.
inline constexpr std::size_t binaryPointerWidth = 4;

/// A whole record is looked at for zeros as it is read: memchr scans many bytes at a time.
inline bool hasZeros(std::string_view bytes) {
    return std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
}

/// A quick look for what may be a number field filled with asterisks, past the record's mark.
inline bool mayHoldStars(std::string_view record) {
    return record.size() > 1 && std::memchr(record.data() + 1, '*', record.size() - 1) != nullptr;
}

/// What other programs write in a DBF field where it holds nothing, made blanks in memory: the zero bytes that some
/// pad with, so that keys and texts compare as they should, and the asterisks that fill a number field, as some write
/// a number without a value, and others one that overflowed the field, which read as an empty number and are told
/// once for the table, with the field.
class FieldBlanks {
public:
    FieldBlanks(const std::filesystem::path& path, std::vector<Column> columns, Notices notices)
        : path_(path), columns_(std::move(columns)), notices_(std::move(notices)) {}

    /// Whether a record as the file holds it may hold either: a quick look, of every record read.
    static bool mayBlank(std::string_view record) { return hasZeros(record) || mayHoldStars(record); }
    /// Blanks them in `record`, as the file holds it.
    void blank(std::string& record);

private:
    void blankZeros(std::span<char> record) const;
    void blankStars(std::string& record);

    std::filesystem::path path_;
    std::vector<Column> columns_;
    Notices notices_;
    bool noticedStars_ = false;
};

}  // namespace selvane::standin::db
