#pragma once

#include <map>
#include <memory>
#include <span>

#include "host/fonts/fonts.h"
#include "host/output/cairo_support.h"
#include "host/output/raster_module.h"
#include "host/page/sheet.h"

namespace selvane::standin {

/// Paints the sheets of one document as pictures. The PDF writer draws the same geometry, and the tests compare
/// the two.
class Painter {
public:
    explicit Painter(FaceSource faces) : faces_(std::move(faces)) {}

    /// The surface has the sheet's size, at `unitsPerInch` of its own units.
    void paint(const Sheet& sheet, cairo_surface_t* surface, double unitsPerInch);

private:
    void forgetUnused();
    void paintImage(cairo_t* context, const ImageItem& image);
    void paintTexts(cairo_t* context, std::span<const TextItem> texts);
    void paintRun(cairo_t* context, std::span<const TextItem> run);
    /// The face, size and stretch of `item`.
    void setFont(cairo_t* context, const TextItem& item);
    cairo_font_face_t* cairoFace(Face face);

    FaceSource faces_;
    std::map<Face, CairoFontFace> cairoFaces_;
    /// A logo on every sheet is made into a surface once.
    std::map<std::shared_ptr<const Bitmap>, CairoSurface> images_;
};

}  // namespace selvane::standin
