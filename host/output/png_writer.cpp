#include "host/output/png_writer.h"

#include <cmath>

namespace selvane::standin {
namespace {

constexpr double pixelsPerInch = 110;

int pixels(double paperUnits) {
    return static_cast<int>(std::lround(paperUnits * pixelsPerInch / paperUnitsPerInch));
}

CairoSurface whitePaper(Size size) {
    CairoSurface paper(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels(size.width), pixels(size.height)));
    const CairoContext context(cairo_create(paper.get()));
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    return paper;
}

}  // namespace

std::string pngOf(const Sheet& sheet, Painter& painter) {
    const CairoSurface paper = whitePaper(sheet.size);
    painter.paint(sheet, paper.get(), pixelsPerInch);
    std::string bytes;
    checkCairo(cairo_surface_write_to_png_stream(paper.get(), appendToString, &bytes), "make the PNG");
    return bytes;
}

}  // namespace selvane::standin
