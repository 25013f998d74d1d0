#include "host/output/png_writer.h"

#include <cmath>
#include <cstring>

#include <png.h>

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

/// Cairo's rounding, so that a logo has the same pixels as Cairo's own reader gave it.
unsigned multiplied(unsigned colour, unsigned alpha) {
    const unsigned product = colour * alpha + 0x80;
    return ((product >> 8) + product) >> 8;
}

/// Four bytes R, G, B, A as one pixel of premultiplied ARGB.
std::uint32_t premultiplied(const unsigned char* rgba) {
    const unsigned alpha = rgba[3];
    if (alpha == 0) return 0;
    std::uint32_t pixel = alpha << 24;
    for (int channel = 0; channel < 3; ++channel) {
        const unsigned colour = alpha == 0xFF ? rgba[channel] : multiplied(rgba[channel], alpha);
        pixel |= colour << (16 - 8 * channel);
    }
    return pixel;
}

void readFromMemory(png_structp png, png_bytep data, std::size_t length) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (rest.size() < length) png_error(png, "cut short");
    std::memcpy(data, rest.data(), length);
    rest.remove_prefix(length);
}

/// The caller's check has named what is wrong with a file; libpng is not to print it again.
void keepQuiet(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads a PNG file row by row into the caller's rows, as 8-bit RGBA, the pixels' own memory being the only copy.
class PngReader {
public:
    PngReader()
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, keepQuiet, keepQuiet)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool ready() const { return info_ != nullptr; }

    /// libpng leaves a failed call by longjmp, which skips destructors: this frame has none to skip.
    bool read(std::string_view bytes, int width, int height, png_bytepp rows) {
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_set_read_fn(png_, &bytes, readFromMemory);
        png_read_info(png_, info_);
        if (png_get_image_width(png_, info_) != static_cast<png_uint_32>(width) ||
            png_get_image_height(png_, info_) != static_cast<png_uint_32>(height)) {
            return false;
        }
        toRgba();
        png_read_image(png_, rows);
        return true;
    }

private:
    void toRgba() {
        const int type = png_get_color_type(png_, info_);
        if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
        if (type == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png_);
        if (png_get_valid(png_, info_, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png_);
        if (png_get_bit_depth(png_, info_) == 16) png_set_strip_16(png_);
        if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
    }

    png_structp png_;
    png_infop info_;
};

}  // namespace

std::string pngOf(const Sheet& sheet, Painter& painter) {
    const CairoSurface paper = whitePaper(sheet.size);
    painter.paint(sheet, paper.get(), pixelsPerInch);
    std::string bytes;
    checkCairo(cairo_surface_write_to_png_stream(paper.get(), appendToString, &bytes), "make the PNG");
    return bytes;
}

std::vector<std::uint32_t> decodePng(std::string_view bytes, int width, int height) {
    PngReader reader;
    if (!reader.ready()) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = reinterpret_cast<png_bytep>(pixels.data() + row * static_cast<std::size_t>(width));
    }
    if (!reader.read(bytes, width, height, rows.data())) return {};
    for (std::uint32_t& pixel : pixels) pixel = premultiplied(reinterpret_cast<const unsigned char*>(&pixel));
    return pixels;
}

}  // namespace selvane::standin
