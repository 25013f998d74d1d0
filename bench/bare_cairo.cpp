#include "bare_cairo.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace selvane::bench {
namespace {

constexpr double pointsPerUnit = 72.0 / 254;
constexpr double fontSize = 9;

std::string unquoted(const std::string& line) {
    std::string text;
    for (std::size_t i = line.find('"') + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            text += line[i];
        } else if (line[++i] == 'x') {
            text += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += line[i];
        }
    }
    return text;
}

void addItem(BareSheet& sheet, const std::string& kind, std::istringstream& words, const std::string& line) {
    std::array<double, 4> place{};
    for (double& number : place) words >> number;
    if (kind == "box") sheet.boxes.push_back(place);
    if (kind == "line") sheet.lines.push_back(place);
    if (kind == "text") {
        const std::string flags = line.substr(0, line.find('"'));
        sheet.texts.push_back({place[0], place[1], flags.find(" bold") != std::string::npos, unquoted(line)});
    }
}

void readDump(const std::filesystem::path& file, std::vector<BareSheet>& sheets) {
    std::ifstream dump(file);
    for (std::string line; std::getline(dump, line);) {
        std::istringstream words(line);
        std::string number;
        std::string kind;
        words >> number >> kind;
        if (kind == "sheet") {
            sheets.emplace_back();
            words >> sheets.back().width >> sheets.back().height;
        } else if (!sheets.empty()) {
            addItem(sheets.back(), kind, words, line);
        }
    }
}

cairo_scaled_font_t* fontOf(cairo_t* context, cairo_font_weight_t weight) {
    cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(context, fontSize);
    return cairo_scaled_font_reference(cairo_get_scaled_font(context));
}

void showText(cairo_t* context, cairo_scaled_font_t* font, double x, double y, const std::string& utf8) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(font, x, y, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs, &count, nullptr,
                                     nullptr, nullptr);
    cairo_set_scaled_font(context, font);
    cairo_show_glyphs(context, glyphs, count);
    cairo_glyph_free(glyphs);
}

void paint(cairo_t* context, const BareSheet& sheet, cairo_scaled_font_t* regular, cairo_scaled_font_t* bold) {
    const auto x = [](double units) { return units * pointsPerUnit; };
    const auto y = [&](double units) { return (sheet.height - units) * pointsPerUnit; };
    cairo_set_line_width(context, 0.5);
    for (const auto& [left, bottom, right, top] : sheet.boxes) {
        cairo_rectangle(context, x(left), y(top), x(right) - x(left), y(bottom) - y(top));
        cairo_stroke(context);
    }
    for (const auto& [fromX, fromY, toX, toY] : sheet.lines) {
        cairo_move_to(context, x(fromX), y(fromY));
        cairo_line_to(context, x(toX), y(toY));
        cairo_stroke(context);
    }
    for (const BareText& text : sheet.texts)
        showText(context, text.bold ? bold : regular, x(text.x), y(text.y), text.utf8);
    cairo_show_page(context);
}

}  // namespace

std::vector<BareSheet> readDumps(const std::filesystem::path& folder) {
    std::vector<BareSheet> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".dump") readDump(entry.path(), sheets);
    }
    if (sheets.empty()) throw std::runtime_error("no page dumps in " + folder.string());
    return sheets;
}

void writeBarePdf(const std::vector<BareSheet>& sheets, const std::filesystem::path& pdf) {
    const double width = sheets.front().width * pointsPerUnit;
    const double height = sheets.front().height * pointsPerUnit;
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), width, height);
    cairo_t* context = cairo_create(surface);
    cairo_scaled_font_t* regular = fontOf(context, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_scaled_font_t* bold = fontOf(context, CAIRO_FONT_WEIGHT_BOLD);
    for (const BareSheet& sheet : sheets) {
        cairo_pdf_surface_set_size(surface, sheet.width * pointsPerUnit, sheet.height * pointsPerUnit);
        paint(context, sheet, regular, bold);
    }
    cairo_scaled_font_destroy(regular);
    cairo_scaled_font_destroy(bold);
    cairo_destroy(context);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + pdf.string());
}

}  // namespace selvane::bench
