#pragma once

#include <map>
#include <memory>
#include <span>

#include "host/fonts/fonts.h"
#include "host/output/cairo_support.h"
#include "host/page/sheet.h"

namespace selvane::standin {

/// Paints the sheets of one document. PDF and PNG both come from here, and so look the same.
class Painter {
public:
    explicit Painter(Fonts& fonts) : fonts_(fonts) {}

    /// The surface has the sheet's size, at `unitsPerInch` of its own units.
    void paint(const Sheet& sheet, cairo_surface_t* surface, double unitsPerInch);

private:
    void paintImage(cairo_t* context, const ImageItem& image);
    void paintTexts(cairo_t* context, std::span<const TextItem> texts);
    void paintRun(cairo_t* context, std::span<const TextItem> run);
    cairo_font_face_t* cairoFace(Face face);

    Fonts& fonts_;
    std::map<Face, CairoFontFace> faces_;
    /// A PDF holds a logo only once as long as every sheet paints it from the same surface.
    std::map<std::shared_ptr<const Bitmap>, CairoSurface> images_;
};

}  // namespace selvane::standin
