#pragma once

#include <algorithm>

#include "host/tables/schema.h"

namespace selvane::standin::db {

/// What the start of a DBF file says about the rest.
struct DbfHeader {
    /// The bytes before this one change with the records; the others describe the layout.
    static constexpr std::size_t layoutFrom = 8;

    std::size_t size = 0;
    std::size_t recordSize = 0;
    std::size_t recordCount = 0;
    /// The language driver's byte, which names the code page of the texts.
    unsigned char codePageMark = 0;
    std::vector<Column> columns;

    /// Checks all of it against the whole file's bytes. Throws Error with the bare reason.
    static DbfHeader parse(std::string_view file) {
        return parse(file, file.size(), file.substr(std::max<std::size_t>(file.size(), 1) - 1));
    }
    /// The same of a file of `fileSize` bytes that starts with `start` and ends with `last`, its last byte.
    static DbfHeader parse(std::string_view start, std::size_t fileSize, std::string_view last);
};

}  // namespace selvane::standin::db
