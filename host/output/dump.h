#pragma once

#include <string>

#include "host/page/sheet.h"

namespace selvane::standin {

/// A sheet as lines of UTF-8, for reading and comparing. The first gives the paper in 0.1 mm and the page's number.
/// Each further line is an item: the sheet's number, the kind, the place in field units (left, bottom, right, top;
/// a line's two ends), whatever is not ordinary about it, and the text.
///
///     1 sheet 2100 2970 page 1
///     1 box 0 2700 2110 2760 frame fill
///     1 line 0 2700 2110 2700
///     1 text 1800 2710 2100 2745 right bold "1 234,50"
std::string dumpSheet(const Sheet& sheet, int sheetNumber = 1);

}  // namespace selvane::standin
