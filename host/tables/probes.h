#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/tables/records.h"

namespace selvane::standin::db {

/// What a cell is compared with: the key of the sought value and, where a single cell spells that value, the cell.
struct Probe {
    int column = Schema::none;
    std::string key;
    std::string cell;
    bool plain = false;  ///< No other cell that the field could hold spells the value.
    bool text = false;
    bool storedAlike = false;  ///< Its cell is as a file would store it.
};

/// Of the value sought in a column.
Probe probeFor(const Records& records, int column, const Value& value);

/// What the bytes of a record as its file stores them tell of a match. `Ask`: only the record as the table keeps it
/// tells.
enum class Verdict { No, Yes, Ask };
Verdict judgeStored(const Records& records, int record, std::string_view bytes, std::span<const Probe> probes);
/// The record as the table keeps it is live and matches.
bool holdsAll(const Records& records, int record, std::span<const Probe> probes);

}  // namespace selvane::standin::db
