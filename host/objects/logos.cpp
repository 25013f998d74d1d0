#include "host/objects/logos.h"

#include <algorithm>

#include "host/output/cairo_support.h"
#include "host/printer/printer_library.h"
#include "host/session/excerpt.h"

namespace selvane::standin {
namespace {

void check(cairo_status_t status, const std::filesystem::path& file) {
    if (status == CAIRO_STATUS_SUCCESS) return;
    // Cairo reports most damage to a PNG file as a lack of memory, which would mislead.
    const char* reason = status == CAIRO_STATUS_FILE_NOT_FOUND ? "no such file" : "not a readable PNG image";
    throw Error("logo " + excerpt(file.string()) + ": " + reason);
}

/// Paints the file, whatever its own pixel format, into the bitmap's.
std::shared_ptr<const Bitmap> readPng(const std::filesystem::path& file) {
    const CairoSurface png(cairo_image_surface_create_from_png(file.c_str()));
    check(cairo_surface_status(png.get()), file);

    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = cairo_image_surface_get_width(png.get());
    bitmap->height = cairo_image_surface_get_height(png.get());
    bitmap->pixels.resize(static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height));
    const CairoSurface target(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->pixels.data()),
                                            CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height, bitmap->width * 4));
    const CairoContext painter(cairo_create(target.get()));
    cairo_set_source_surface(painter.get(), png.get(), 0, 0);
    cairo_paint(painter.get());
    cairo_surface_flush(target.get());
    check(cairo_status(painter.get()), file);
    return bitmap;
}

}  // namespace

Size Logos::drukujRozmiar(Surface& /*surface*/, Point /*corner*/, Size box, Logo logo) {
    const std::shared_ptr<const Bitmap> image = bitmap(logo);
    if (!image) return {};
    const double scale = std::max(0.0, std::min(box.width / image->width, box.height / image->height));
    return {image->width * scale, image->height * scale};
}

/// Both hang from the top of the box: the top logo at its left, the bottom one in its middle.
void Logos::drukuj(Surface& surface, Point corner, Size box, Logo logo) {
    const Size size = drukujRozmiar(surface, corner, box, logo);
    if (size.width == 0) return;
    const double left = logo == Logo::Top ? corner.x : corner.x + (box.width - size.width) / 2;
    const double top = corner.y + box.height;
    printer_.addImage(surface, {left, top - size.height, left + size.width, top},
                      logo == Logo::Top ? "top logo" : "bottom logo", bitmap(logo));
}

std::shared_ptr<const Bitmap> Logos::bitmap(Logo logo) {
    const std::filesystem::path& file = logo == Logo::Top ? files_.top : files_.bottom;
    if (file.empty()) return nullptr;
    std::shared_ptr<const Bitmap>& given = decoded_[file];
    if (!given) given = decoded(file);
    return given;
}

/// The same file under another name is read once too.
std::shared_ptr<const Bitmap> Logos::decoded(const std::filesystem::path& file) {
    std::error_code missing;
    const std::filesystem::path canonical = std::filesystem::canonical(file, missing);
    if (missing) return readPng(file);
    std::shared_ptr<const Bitmap>& cached = decoded_[canonical];
    if (!cached) cached = readPng(file);
    return cached;
}

}  // namespace selvane::standin
