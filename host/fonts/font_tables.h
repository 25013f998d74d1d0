#pragma once

#include <string_view>

namespace selvane::standin {

/// Throws Error with the bare reason, as "its hmtx table holds 12 bytes where its hhea and maxp tables name 2724",
/// when the bytes of a font file are not a TrueType or OpenType face whose metrics can be read as its header names
/// them: every table whole within the file, the tables of glyph metrics as long as the counts that they follow
/// from, and the names of the glyphs and the metrics for Windows, which a PDF keeps, of a version that it knows and as
/// long as it makes them. Of a collection, its first face is looked at, which is the one that is loaded.
void checkFontTables(std::string_view file);

}  // namespace selvane::standin
