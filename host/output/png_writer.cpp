#include "host/output/png_writer.h"

#include <cmath>
#include <cstring>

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

std::vector<std::uint32_t> decodePng(std::string_view bytes, int width, int height) {
    struct Reader {
        std::string_view rest;
        static cairo_status_t read(void* self, unsigned char* data, unsigned int length) {
            auto& reader = *static_cast<Reader*>(self);
            if (reader.rest.size() < length) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, reader.rest.data(), length);
            reader.rest.remove_prefix(length);
            return CAIRO_STATUS_SUCCESS;
        }
    } reader{bytes};
    const CairoSurface png(cairo_image_surface_create_from_png_stream(&Reader::read, &reader));
    // Cairo reports most damage to a PNG file as a lack of memory, so the caller names it as unreadable.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(png.get()) != width ||
        cairo_image_surface_get_height(png.get()) != height) {
        return {};
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const CairoSurface target(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                  CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const CairoContext painter(cairo_create(target.get()));
    cairo_set_source_surface(painter.get(), png.get(), 0, 0);
    cairo_paint(painter.get());
    cairo_surface_flush(target.get());
    if (cairo_status(painter.get()) != CAIRO_STATUS_SUCCESS) return {};
    return pixels;
}

}  // namespace selvane::standin
