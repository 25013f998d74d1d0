#pragma once

#include "platform/geometry.h"

namespace selvane::exports {

/// The host's codes: 1 (or less) for the left sheet, 2 for the right one, anything higher for a whole page.
constexpr SheetPart sheetPart(int code) {
    if (code == 2) return SheetPart::Right;
    return code < 2 ? SheetPart::Left : SheetPart::Whole;
}

}  // namespace selvane::exports
