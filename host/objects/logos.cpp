#include "host/objects/logos.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "host/output/raster_module.h"
#include "host/printer/printer_library.h"
#include "host/session/excerpt.h"

namespace selvane::standin {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason) {
    throw Error("logo " + excerpt(file.string()) + ": " + reason);
}

std::string readWhole(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) fail(file, "no such file");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) fail(file, "cannot be read");
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), std::ssize(bytes))) fail(file, "cannot be read");
    return bytes;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// What the layout and a PDF need of a PNG file, without decoding its pixels.
struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    bool transparency = false;  ///< A tRNS chunk.
    std::string rows;           ///< The IDAT chunks, one after the other.
};

/// Checks every chunk's length and checksum, so that a cut or damaged file is named here and not half painted.
PngHeader readHeader(std::string_view bytes, const std::filesystem::path& file) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (!bytes.starts_with(signature)) fail(file, "not a PNG image");
    PngHeader header;
    bool ended = false;
    for (std::size_t at = signature.size(); !ended;) {
        if (bytes.size() - at < 12) fail(file, "cut short");
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - 12) fail(file, "cut short");
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, checked, length + 4) != bigEndian(bytes, at + 8 + length)) fail(file, "damaged");
        if (at == signature.size()) {
            if (type != "IHDR" || length != 13) fail(file, "not a PNG image");
            header.width = static_cast<int>(std::min<std::uint32_t>(bigEndian(data, 0), INT32_MAX));
            header.height = static_cast<int>(std::min<std::uint32_t>(bigEndian(data, 4), INT32_MAX));
            header.bitDepth = static_cast<unsigned char>(data[8]);
            header.colourType = static_cast<unsigned char>(data[9]);
            header.interlaced = data[12] != 0;
        } else if (type == "IDAT") {
            header.rows += data;
        } else if (type == "tRNS") {
            header.transparency = true;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    // Cairo paints at most 32767 pixels a side.
    if (header.width <= 0 || header.height <= 0 || header.width > 32767 || header.height > 32767 ||
        header.rows.empty()) {
        fail(file, "not a readable PNG image");
    }
    return header;
}

/// Grey or RGB samples of 8 bits, row after row, are what a PDF's PNG predictor takes.
bool storedAsAPdfTakesIt(const PngHeader& header) {
    return header.bitDepth == 8 && (header.colourType == 0 || header.colourType == 2) && !header.interlaced &&
           !header.transparency;
}

/// Decoding needs Cairo, which only a logo that a PDF cannot take as it is brings into a PDF run.
std::vector<std::uint32_t> decode(std::string_view bytes, const std::filesystem::path& file, int width, int height) {
    std::vector<std::uint32_t> pixels = raster().decodePng(bytes, width, height);
    if (pixels.empty()) fail(file, "not a readable PNG image");
    return pixels;
}

/// Reads the file now and keeps its bytes; its pixels are decoded only for a writer that asks for them.
std::shared_ptr<const Bitmap> readPng(const std::filesystem::path& file, const std::shared_ptr<int>& decodes) {
    auto bytes = std::make_shared<const std::string>(readWhole(file));
    PngHeader header = readHeader(*bytes, file);
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = header.width;
    bitmap->height = header.height;
    if (storedAsAPdfTakesIt(header)) {
        bitmap->rows = PngRows{.deflated = std::move(header.rows), .colours = header.colourType == 2 ? 3 : 1};
    }
    bitmap->later =
        std::make_shared<DecodedLater>([bytes, file, decodes, width = header.width, height = header.height] {
            ++*decodes;
            return decode(*bytes, file, width, height);
        });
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
    if (missing) return readPng(file, decodes_);
    std::shared_ptr<const Bitmap>& cached = decoded_[canonical];
    if (!cached) cached = readPng(file, decodes_);
    return cached;
}

}  // namespace selvane::standin
