#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/fonts/fonts.h"
#include "host/modules/module.h"
#include "host/page/sheet.h"

namespace selvane::standin {

class Painter;

/// The face tables that a painter draws with: those that the layout measured with.
using FaceSource = std::function<const FontFace&(Face face)>;

/// The functions of the module "raster", which alone brings in Cairo and the libraries that it needs. A PDF of
/// plain logos never loads it.
struct RasterModule {
    /// A painter keeps the faces and images that it made for the next sheet of its document.
    Painter* (*newPainter)(FaceSource faces);
    void (*deletePainter)(Painter* painter);
    /// The bytes of a PNG file that shows the sheet on white paper, at 110 dpi.
    std::string (*pngOf)(const Sheet& sheet, Painter& painter);
    /// The pixels of a PNG file of the given size, premultiplied ARGB; empty when the file cannot be read.
    std::vector<std::uint32_t> (*decodePng)(std::string_view bytes, int width, int height);
};

inline const RasterModule& raster() {
    return module<RasterModule>("raster");
}

using OwnedPainter = std::unique_ptr<Painter, void (*)(Painter*)>;

inline OwnedPainter newPainter(FaceSource faces) {
    const RasterModule& module = raster();
    return {module.newPainter(std::move(faces)), module.deletePainter};
}

}  // namespace selvane::standin
