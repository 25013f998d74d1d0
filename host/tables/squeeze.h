#pragma once

#include <span>
#include <string>
#include <string_view>

namespace selvane::standin::db {

/// A record made shorter for keeping: the blanks that pad its fields and the zero bytes that some programs pad with
/// take two bytes a run. A zero byte starts each run, and the byte after it tells the run: up to 127 blanks, or with
/// its high bit set up to 127 zeros. Every zero of the record is in a run, and a run of fewer than three blanks stays
/// as it is.
void squeeze(std::string_view record, std::string& into);

/// The record that `squeeze` made `squeezed` of, into `into`, which is exactly its size.
void unsqueeze(std::string_view squeezed, std::span<char> into);

}  // namespace selvane::standin::db
