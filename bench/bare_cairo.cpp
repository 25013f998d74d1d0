// Bare Cairo writing a printout's items as a careful program would: batched, with nothing of ours in between.
#include <cairo-pdf.h>
#include <cairo.h>

#include <stdexcept>
#include <vector>

#include "page_items.h"

namespace selvane::bench {
namespace {

// Selects the face on the context as a side effect, so each call replaces the font that the one
// before left there. The scaled font that Cairo hands out belongs to the context, hence the added
// reference: it keeps the regular font alive once the bold one is chosen, and the caller must
// release it.
cairo_scaled_font_t* fontOf(cairo_t* context, cairo_font_weight_t weight) {
    cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(context, itemFontSize);
    return cairo_scaled_font_reference(cairo_get_scaled_font(context));
}

/// Glyphs gathered while the font stays the same, and shown in one call when it changes.
class GlyphRun {
public:
    explicit GlyphRun(cairo_t* context) : context_(context) {}

    // Glyphs carry their own absolute positions, so texts from different places can share one
    // array. Texts in regular, regular, bold, regular come to three calls of Cairo, not four.
    void add(cairo_scaled_font_t* font, double x, double y, const std::string& utf8) {
        // Must come before `font_` changes, since `show` draws what was gathered with the font
        // still held there. On the first text there is nothing to show yet.
        if (font != font_) show();
        font_ = font;
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_text_to_glyphs(font, x, y, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr);
        glyphs_.insert(glyphs_.end(), glyphs, glyphs + count);
        // `glyphs` went in as null, so Cairo allocated the array and the caller has to free it
        // after copying.
        cairo_glyph_free(glyphs);
    }

    // No destructor calls this: whoever fills the run must show it once more at the end, or its
    // last glyphs are lost.
    void show() {
        if (glyphs_.empty()) return;
        cairo_set_scaled_font(context_, font_);
        cairo_show_glyphs(context_, glyphs_.data(), static_cast<int>(glyphs_.size()));
        glyphs_.clear();
    }

private:
    cairo_t* context_;
    cairo_scaled_font_t* font_ = nullptr;
    std::vector<cairo_glyph_t> glyphs_;
};

void paint(cairo_t* context, const ItemSheet& sheet, cairo_scaled_font_t* regular, cairo_scaled_font_t* bold) {
    const auto x = [](double units) { return units * pointsPerUnit; };
    // The sheet measures upwards from its bottom and Cairo downwards from the top: on a sheet 2970
    // units high, a place at 2900 lies 70 units below the top.
    const auto y = [&](double units) { return (sheet.height - units) * pointsPerUnit; };
    for (const auto& [left, bottom, right, top] : sheet.fills)
        cairo_rectangle(context, x(left), y(top), x(right) - x(left), y(bottom) - y(top));
    cairo_set_source_rgb(context, 0.9, 0.9, 0.9);
    // Filling also empties the path, so the rules below start a new one and are not mixed with the
    // boxes.
    cairo_fill(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    for (const auto& [place, frame] : sheet.rules) {
        const auto& [fromX, fromY, toX, toY] = place;
        if (frame) {
            cairo_rectangle(context, x(fromX), y(toY), x(toX) - x(fromX), y(fromY) - y(toY));
        } else {
            cairo_move_to(context, x(fromX), y(fromY));
            cairo_line_to(context, x(toX), y(toY));
        }
    }
    cairo_stroke(context);
    GlyphRun run(context);
    for (const ItemText& text : sheet.texts) run.add(text.bold ? bold : regular, x(text.x), y(text.y), text.utf8);
    run.show();
    cairo_show_page(context);
}

}  // namespace

// Needs at least one sheet, as the first gives the surface its initial size.
void writeWithCairo(const std::vector<ItemSheet>& sheets, const std::filesystem::path& pdf) {
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), sheets.front().width * pointsPerUnit,
                                                        sheets.front().height * pointsPerUnit);
    cairo_t* context = cairo_create(surface);
    cairo_set_line_width(context, 0.5);
    cairo_scaled_font_t* regular = fontOf(context, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_scaled_font_t* bold = fontOf(context, CAIRO_FONT_WEIGHT_BOLD);
    for (const ItemSheet& sheet : sheets) {
        // Cairo takes a new page size only before anything is drawn on that page.
        cairo_pdf_surface_set_size(surface, sheet.width * pointsPerUnit, sheet.height * pointsPerUnit);
        paint(context, sheet, regular, bold);
    }
    cairo_scaled_font_destroy(regular);
    cairo_scaled_font_destroy(bold);
    cairo_destroy(context);
    // Finishing writes out the rest of the file, so the status is read after it, and before the
    // surface is released.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + pdf.string());
}

}  // namespace selvane::bench
