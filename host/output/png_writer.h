#pragma once

#include <string>

#include "host/output/painter.h"

namespace selvane::standin {

/// The bytes of a PNG file that shows the sheet on white paper, at 110 dpi.
std::string pngOf(const Sheet& sheet, Painter& painter);

}  // namespace selvane::standin
