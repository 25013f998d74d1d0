#pragma once

#include "host/page/sheet.h"

namespace selvane::standin::lumbrant {

/// The payload in UTF-8, one pixel a module, with the white border that a reader needs.
/// Throws Error when the payload is too long.
Bitmap qrCode(const Text& payload);

}  // namespace selvane::standin::lumbrant
