#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/output/painter.h"

namespace selvane::standin {

/// The bytes of a PNG file that shows the sheet on white paper, at 110 dpi.
std::string pngOf(const Sheet& sheet, Painter& painter);

/// Paints a PNG file, whatever its own pixel format, into premultiplied ARGB. Empty when the file cannot be read or
/// is not of the size that its header gave.
std::vector<std::uint32_t> decodePng(std::string_view bytes, int width, int height);

}  // namespace selvane::standin
