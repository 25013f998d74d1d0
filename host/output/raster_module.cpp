#include "host/output/raster_module.h"

#include "host/output/png_writer.h"

namespace selvane::standin {

SELVANE_MODULE_ENTRY const RasterModule* selvane_module_raster() {
    static constexpr RasterModule table{
        .newPainter = [](FaceSource faces) { return new Painter(std::move(faces)); },
        .deletePainter = [](Painter* painter) { delete painter; },
        .pngOf = pngOf,
        .decodePng = decodePng,
    };
    return &table;
}

}  // namespace selvane::standin
