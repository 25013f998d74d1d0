#include "host/output/painter.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace selvane::standin {
namespace {

struct Pen {
    double width;  ///< In 0.1 mm.
    Colour colour;
};

constexpr Colour black{};

Pen penFor(Stroke stroke) {
    switch (stroke) {
        case Stroke::Thick: return {.width = 4, .colour = black};
        case Stroke::Hairline: return {.width = 1, .colour = {110, 110, 110}};
        case Stroke::Thin: break;
    }
    return {.width = 1.5, .colour = black};
}

void setColour(cairo_t* context, Colour colour) {
    cairo_set_source_rgb(context, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void addRectangle(cairo_t* context, const Rect& box) {
    cairo_rectangle(context, box.left, box.bottom, box.width(), box.height());
}

/// Draws rules and frames. They cover whole pixels, or each would come out in a grey of its own.
class Ruler {
public:
    Ruler(cairo_t* context, Stroke stroke) : context_(context) {
        const Pen pen = penFor(stroke);
        cairo_matrix_t toDevice;
        cairo_get_matrix(context, &toDevice);
        pixels_ = std::max(1.0, std::round(pen.width * toDevice.xx));
        setColour(context, pen.colour);
        cairo_set_line_width(context, pixels_ / toDevice.xx);
        cairo_set_line_cap(context, CAIRO_LINE_CAP_SQUARE);
    }

    void addLine(const Segment& segment) const {
        const Point from = aligned(segment.from);
        const Point to = aligned(segment.to);
        cairo_move_to(context_, from.x, from.y);
        cairo_line_to(context_, to.x, to.y);
    }

    void addFrame(const Rect& box) const {
        addRectangle(context_, Rect::between(aligned({box.left, box.bottom}), aligned({box.right, box.top})));
    }

private:
    Point aligned(Point point) const {
        const double half = pixels_ / 2;
        cairo_user_to_device(context_, &point.x, &point.y);
        point = {std::round(point.x - half) + half, std::round(point.y - half) + half};
        cairo_device_to_user(context_, &point.x, &point.y);
        return point;
    }

    cairo_t* context_;
    double pixels_;
};

void paintFills(cairo_t* context, const Sheet& sheet) {
    for (const BoxItem& box : sheet.boxes) {
        if (!box.fill) continue;
        setColour(context, *box.fill);
        addRectangle(context, box.paper);
        cairo_fill(context);
    }
}

void paintFrames(cairo_t* context, const Sheet& sheet) {
    const Ruler frames(context, Stroke::Thin);
    for (const BoxItem& box : sheet.boxes) {
        if (box.framed) frames.addFrame(box.paper);
    }
    cairo_stroke(context);
}

/// One stroke for each run of rules that share a pen: a stroke for every segment is what made ruled pages slow.
void paintRules(cairo_t* context, const Sheet& sheet) {
    paintFrames(context, sheet);
    const std::span lines(sheet.lines);
    for (auto first = lines.begin(); first != lines.end();) {
        const auto end = std::find_if(first, lines.end(), [&](auto& next) { return next.stroke != first->stroke; });
        const Ruler ruler(context, first->stroke);
        for (const LineItem& line : std::span(first, end)) ruler.addLine(line.paper);
        cairo_stroke(context);
        first = end;
    }
}

/// The surface paints from the bitmap's own pixels, which the painter's map keeps alive with it: a large logo is
/// held once.
CairoSurface surfaceOf(const Bitmap& bitmap) {
    const std::vector<std::uint32_t>& pixels = bitmap.argb();
    if (std::ssize(pixels) != std::ptrdiff_t{bitmap.width} * bitmap.height) {
        throw Error("cannot paint an image: its pixels do not match its size");
    }
    // Rows of 32-bit pixels have no padding. Cairo only reads a surface that is a source.
    CairoSurface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data())),
                                            CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
    checkCairo(cairo_surface_status(surface.get()), "paint an image");
    return surface;
}

/// Hinting would move the glyphs from where the layout measured them.
void turnOffHinting(cairo_t* context) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, options.get());
}

bool shareARun(const TextItem& a, const TextItem& b) {
    return a.face == b.face && a.fontSize == b.fontSize && a.stretch == b.stretch && a.clip == b.clip;
}

void appendGlyphs(std::vector<cairo_glyph_t>& glyphs, const TextItem& item, const FontFace& face) {
    double x = item.paper.left;
    for (const char byte : item.text.bytes()) {
        glyphs.push_back({.index = face.glyph(byte), .x = x, .y = item.baseline});
        x += face.advance(byte) * item.fontSize * item.stretch;
    }
}

void showGlyphs(cairo_t* context, const std::vector<cairo_glyph_t>& glyphs) {
    // Shown as glyphs, each would move to a whole pixel, and small print would lose its blanks.
    cairo_glyph_path(context, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_fill(context);
}

/// The face of the font file at `path`; where it cannot be read, FreeType is shut down.
FT_Face openFace(FT_Library library, const std::string& path) {
    FT_Face file = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &file) == 0) return file;
    FT_Done_FreeType(library);
    throw Error("the font file " + path + " cannot be read");
}

/// Cairo may keep a face in its caches after we let go of it, so the face owns a FreeType of its own, which it
/// shuts down when the last reference goes. Opening the file directly needs no font configuration at all.
CairoFontFace faceFromFile(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot be started");
    CairoFontFace face(cairo_ft_font_face_create_for_ft_face(openFace(library, path), 0));
    static const cairo_user_data_key_t key{};
    const auto release = [](void* freeType) { FT_Done_FreeType(static_cast<FT_Library>(freeType)); };
    if (cairo_font_face_set_user_data(face.get(), &key, library, release) != CAIRO_STATUS_SUCCESS) {
        FT_Done_FreeType(library);
        throw Error("cannot paint with " + path + ": out of memory");
    }
    return face;
}

}  // namespace

namespace {

/// From here on places are the sheet's own: 0.1 mm, upwards from the lower-left corner.
void placeOnSheet(cairo_t* context, Size sheet, double unitsPerInch) {
    const double scale = unitsPerInch / paperUnitsPerInch;
    cairo_scale(context, scale, -scale);
    cairo_translate(context, 0, -sheet.height);
}

void clipTo(cairo_t* context, const std::optional<Rect>& clip) {
    if (!clip) return;
    addRectangle(context, *clip);
    cairo_clip(context);
}

}  // namespace

void Painter::paint(const Sheet& sheet, cairo_surface_t* surface, double unitsPerInch) {
    const CairoContext owner(cairo_create(surface));
    cairo_t* context = owner.get();
    placeOnSheet(context, sheet.size, unitsPerInch);
    forgetUnused();
    paintFills(context, sheet);
    for (const ImageItem& image : sheet.images) paintImage(context, image);
    paintRules(context, sheet);
    paintTexts(context, sheet.texts);
    checkCairo(cairo_status(context), "paint a sheet");
}

/// Bitmaps that only we still hold cannot come again.
void Painter::forgetUnused() {
    std::erase_if(images_, [](const auto& entry) { return entry.first.use_count() == 1; });
}

void Painter::paintImage(cairo_t* context, const ImageItem& image) {
    if (!image.bitmap || image.bitmap->empty() || image.paper.width() <= 0 || image.paper.height() <= 0) return;
    const Bitmap& bitmap = *image.bitmap;
    CairoSurface& surface = images_[image.bitmap];
    if (!surface) surface = surfaceOf(bitmap);

    const SavedCairoState saved(context);
    cairo_translate(context, image.paper.left, image.paper.top);
    cairo_scale(context, image.paper.width() / bitmap.width, -image.paper.height() / bitmap.height);
    cairo_set_source_surface(context, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), bitmap.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(context);
}

/// Neighbours in one font go out together: a call for each cell of a table takes twice as long.
void Painter::paintTexts(cairo_t* context, std::span<const TextItem> texts) {
    setColour(context, black);
    turnOffHinting(context);
    for (auto first = texts.begin(); first != texts.end();) {
        const auto end = std::find_if_not(first + 1, texts.end(), [&](auto& next) { return shareARun(*first, next); });
        paintRun(context, {first, end});
        first = end;
    }
}

void Painter::paintRun(cairo_t* context, std::span<const TextItem> run) {
    const TextItem& first = run.front();
    if (first.fontSize <= 0 || first.stretch <= 0) return;
    std::vector<cairo_glyph_t> glyphs;
    for (const TextItem& item : run) appendGlyphs(glyphs, item, faces_(item.face));

    const SavedCairoState saved(context);
    clipTo(context, first.clip);
    setFont(context, first);
    showGlyphs(context, glyphs);
}

void Painter::setFont(cairo_t* context, const TextItem& item) {
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, item.fontSize * item.stretch, -item.fontSize);
    cairo_set_font_face(context, cairoFace(item.face));
    cairo_set_font_matrix(context, &size);
}

cairo_font_face_t* Painter::cairoFace(Face face) {
    CairoFontFace& loaded = cairoFaces_[face];
    if (!loaded) loaded = faceFromFile(faces_(face).path);
    return loaded.get();
}

}  // namespace selvane::standin
