// floor ROWS OUT.pdf: the floor of a printout's cost, a ruled list of ROWS rows drawn with bare Cairo and nothing
// else. Ten columns 80 pt apart from x = 20, rows 13 pt apart from y = 30, 40 rows on a page of 842 × 595 pt, 8 pt
// Liberation Sans. Each row is a number, a date, an invoice's number, a firm, a tax number, four amounts and the form
// of payment, with a 0.3 pt line under it. A page's lines are stroked at once and its glyphs shown in one call.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double pageWidth = 842;
constexpr double pageHeight = 595;
constexpr int columns = 10;
constexpr double firstX = 20;
constexpr double columnStep = 80;
constexpr double firstY = 30;
constexpr double rowStep = 13;
constexpr int rowsPerPage = 40;
constexpr double fontSize = 8;
constexpr double lineWidth = 0.3;
constexpr double lineBelowBaseline = 3;
constexpr const char* fontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

constexpr std::array<std::string_view, 3> firms{"Żółć i Wspólnicy", "Hurtownia Łąka", "Zakład Ślusarski Kęty"};

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

/// "12 345,67": an amount that varies from row to row, with its grosze.
std::string amount(int row, int which) {
    const long grosze = 10'000 + (static_cast<long>(row) * 7919 + which * 104'729) % 9'990'000;
    std::string zlote = std::to_string(grosze / 100);
    for (auto at = static_cast<std::ptrdiff_t>(zlote.size()) - 3; at > 0; at -= 3) zlote.insert(at, " ");
    return zlote + "," + twoDigits(static_cast<int>(grosze % 100));
}

std::array<std::string, columns> cellsOf(int row) {
    const int n = row + 1;
    return {std::to_string(n),
            "2026-03-" + twoDigits(1 + row % 28),
            "FA " + std::to_string(n) + "/03/2026",
            std::string(firms[static_cast<std::size_t>(row) % firms.size()]),
            "526-000-12-46",
            amount(row, 0),
            amount(row, 1),
            amount(row, 2),
            amount(row, 3),
            "przelew"};
}

void drawPage(cairo_t* context, cairo_scaled_font_t* font, int firstRow, int rows) {
    std::vector<cairo_glyph_t> page;
    for (int line = 0; line < rows; ++line) {
        const double baseline = firstY + line * rowStep;
        const std::array<std::string, columns> cells = cellsOf(firstRow + line);
        for (int column = 0; column < columns; ++column) {
            const std::string& text = cells[static_cast<std::size_t>(column)];
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            cairo_scaled_font_text_to_glyphs(font, firstX + column * columnStep, baseline, text.data(),
                                             static_cast<int>(text.size()), &glyphs, &count, nullptr, nullptr, nullptr);
            page.insert(page.end(), glyphs, glyphs + count);
            cairo_glyph_free(glyphs);
        }
        cairo_move_to(context, firstX, baseline + lineBelowBaseline);
        cairo_line_to(context, firstX + columns * columnStep, baseline + lineBelowBaseline);
    }
    cairo_stroke(context);
    cairo_show_glyphs(context, page.data(), static_cast<int>(page.size()));
    cairo_show_page(context);
}

}  // namespace

int main(int argc, char** argv) {
    int rows = 0;
    if (argc != 3 || std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), rows).ec != std::errc{} ||
        rows < 1) {
        std::fputs("usage: floor ROWS OUT.pdf\n", stderr);
        return 2;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile, 0, &face) != 0) {
        std::fprintf(stderr, "floor: cannot read %s\n", fontFile);
        return 1;
    }
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The face goes with Cairo's last reference to it, which may outlive ours.
    static cairo_user_data_key_t faceKey;
    cairo_font_face_set_user_data(fontFace, &faceKey, face,
                                  [](void* held) { FT_Done_Face(static_cast<FT_Face>(held)); });
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], pageWidth, pageHeight);
    cairo_t* context = cairo_create(surface);
    cairo_set_font_face(context, fontFace);
    cairo_set_font_size(context, fontSize);
    cairo_set_line_width(context, lineWidth);
    cairo_scaled_font_t* font = cairo_get_scaled_font(context);
    for (int first = 0; first < rows; first += rowsPerPage)
        drawPage(context, font, first, std::min(rowsPerPage, rows - first));
    cairo_destroy(context);
    cairo_surface_finish(surface);
    const int failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(fontFace);
    return failed;
}
