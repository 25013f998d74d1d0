// floor ROWS OUT.pdf: the floor of a printout's cost, a ruled table of ROWS rows drawn with bare Cairo and nothing
// else: ten columns of texts of 10 to 30 letters, 8 pt Liberation Sans, 40 rows on an A4 landscape page, a hairline
// under each row. Each row's glyphs go out in one call and each page's rules in one stroke.
#include <cairo-pdf.h>
#include <cairo.h>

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
constexpr double margin = 28;
constexpr int rowsPerPage = 40;
constexpr double rowHeight = (pageHeight - 2 * margin) / rowsPerPage;
constexpr double fontSize = 8;
/// The longest text of each column, in letters; each row takes up to two fewer.
constexpr std::array<int, 10> columnLetters{30, 12, 14, 22, 12, 18, 12, 26, 16, 12};
constexpr double letterWidth = 4.3;  ///< Wide enough for 8 pt Liberation Sans.
constexpr double gap = 5;

/// Polish words, two bytes for each letter with a diacritic.
constexpr std::string_view words =
    "Zażółć gęślą jaźń, pchnąć w tę łódź jeża lub ośm skrzyń fig. Hurtownia materiałów budowlanych, Łódź, "
    "ul. Źródlana 7. Wapno hydratyzowane, gładź gipsowa, klej do płytek, płyta gipsowo-kartonowa. ";

/// `letters` letters of the words from the `start`-th byte on, never cutting a letter in two.
std::string textOf(std::size_t start, int letters) {
    std::string text;
    std::size_t at = start % words.size();
    while ((words[at] & 0xC0) == 0x80) at = (at + 1) % words.size();
    for (int count = 0; count < letters; ++count) {
        do {
            text += words[at];
            at = (at + 1) % words.size();
        } while ((words[at] & 0xC0) == 0x80);
    }
    return text;
}

void drawPage(cairo_t* context, cairo_scaled_font_t* font, int firstRow, int rows) {
    std::vector<cairo_glyph_t> row;
    for (int line = 0; line < rows; ++line) {
        const int number = firstRow + line;
        const double baseline = margin + (line + 1) * rowHeight - 3;
        double x = margin;
        row.clear();
        for (std::size_t column = 0; column < columnLetters.size(); ++column) {
            const std::string text =
                textOf(static_cast<std::size_t>(number) * 37 + column * 11, columnLetters[column] - number % 3);
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            cairo_scaled_font_text_to_glyphs(font, x, baseline, text.data(), static_cast<int>(text.size()), &glyphs,
                                             &count, nullptr, nullptr, nullptr);
            row.insert(row.end(), glyphs, glyphs + count);
            cairo_glyph_free(glyphs);
            x += columnLetters[column] * letterWidth + gap;
        }
        cairo_show_glyphs(context, row.data(), static_cast<int>(row.size()));
        cairo_move_to(context, margin, margin + (line + 1) * rowHeight);
        cairo_line_to(context, pageWidth - margin, margin + (line + 1) * rowHeight);
    }
    cairo_stroke(context);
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
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], pageWidth, pageHeight);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, fontSize);
    cairo_set_line_width(context, 0.25);
    cairo_scaled_font_t* font = cairo_get_scaled_font(context);
    for (int first = 0; first < rows; first += rowsPerPage)
        drawPage(context, font, first, std::min(rowsPerPage, rows - first));
    cairo_destroy(context);
    cairo_surface_finish(surface);
    const int failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return failed;
}
