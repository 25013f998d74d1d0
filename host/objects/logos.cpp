#include "host/objects/logos.h"

// The input of inflate is then const, as ours is.
#define ZLIB_CONST
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "host/bytes/byte_order.h"
#include "host/bytes/file_reads.h"
#include "host/output/raster_module.h"
#include "host/printer/printer_library.h"
#include "host/session/excerpt.h"

namespace selvane::standin {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason) {
    throw Error("logo " + excerpt(file.string()) + ": " + reason);
}

/// A FIFO or a device is never opened: reading one could wait for ever or never end.
WholeFile readWhole(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) fail(file, "no such file");
    if (type != std::filesystem::file_type::regular) fail(file, "not a regular file");
    try {
        return WholeFile(file);
    } catch (const UnreadableFile&) {
        fail(file, "cannot be read");
    }
}

/// A logo of more pixels than these is more than a page could show at any size that it is printed.
constexpr std::uint32_t longestSide = 10'000;
constexpr std::uint64_t mostPixels = 25'000'000;

/// What the layout and a PDF need of a PNG file, without decoding its pixels.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int compression = 0;
    int filter = 0;
    int interlace = 0;
    bool interlaced = false;
    bool transparency = false;  ///< A tRNS chunk.
    bool palette = false;       ///< A PLTE chunk before the image data.
    std::string rows;           ///< The IDAT chunks, one after the other.
};

/// A chunk whose type starts with a capital cannot be skipped: a reader that does not know it refuses the file.
bool isCritical(std::string_view type) {
    return (static_cast<unsigned char>(type[0]) & 0x20U) == 0;
}

/// PNG readers refuse a chunk of any other type.
bool isLetter(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

/// The chunk at `at`, of `length` bytes of data, as its checksum over its type and data says it was written.
bool holdsChecksum(std::string_view bytes, std::size_t at, std::uint32_t length) {
    const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
    return crc32(0, checked, length + 4) == bigEndian<std::uint32_t>(bytes, at + 8 + length);
}

/// Of 1 to 256 colours of three bytes each, before the image data.
void takePalette(PngHeader& header, std::size_t length, const std::filesystem::path& file) {
    if (!header.rows.empty()) fail(file, "damaged: its PLTE chunk comes after its image data");
    constexpr std::size_t mostColours = 256;
    if (length == 0 || length % 3 != 0 || length > 3 * mostColours) {
        fail(file, "damaged: its PLTE chunk holds " + std::to_string(length) + " bytes, not 1 to 256 colours of 3");
    }
    header.palette = true;
}

/// A chunk of the file: its type, its data and whether its checksum holds.
struct Chunk {
    std::string_view type;
    std::string_view data;
    bool whole = false;
};

/// The chunk at `at`, which must lie within the file; `at` moves past it.
Chunk chunkAt(std::string_view bytes, std::size_t& at, const std::filesystem::path& file) {
    if (bytes.size() - at < 12) fail(file, "cut short");
    const auto length = bigEndian<std::uint32_t>(bytes, at);
    if (length > bytes.size() - at - 12) fail(file, "cut short");
    const Chunk chunk{.type = bytes.substr(at + 4, 4),
                      .data = bytes.substr(at + 8, length),
                      .whole = holdsChecksum(bytes, at, length)};
    at += 12 + length;
    return chunk;
}

/// A chunk whose type is four letters; one that may not be skipped also of a type that readers know, with a checksum
/// that holds.
void checkChunk(const Chunk& chunk, const std::filesystem::path& file) {
    const std::string type(chunk.type);
    if (!std::ranges::all_of(type, isLetter)) {
        fail(file, "damaged: it has a chunk whose type " + excerpt(type) + " is not four letters");
    }
    if (!isCritical(type)) return;
    if (!chunk.whole) fail(file, "damaged: its " + type + " chunk fails its checksum");
    if (type != "IHDR" && type != "PLTE" && type != "IDAT" && type != "IEND") {
        fail(file, "damaged: it has a chunk " + excerpt(type) + " that a reader must know, and none does");
    }
}

/// The IHDR chunk, which comes first.
PngHeader imageHeaderOf(std::string_view data) {
    PngHeader header;
    header.width = bigEndian<std::uint32_t>(data, 0);
    header.height = bigEndian<std::uint32_t>(data, 4);
    header.bitDepth = static_cast<unsigned char>(data[8]);
    header.colourType = static_cast<unsigned char>(data[9]);
    header.compression = static_cast<unsigned char>(data[10]);
    header.filter = static_cast<unsigned char>(data[11]);
    header.interlace = static_cast<unsigned char>(data[12]);
    header.interlaced = header.interlace != 0;
    return header;
}

/// A chunk after the first, skipped where its checksum fails; false at the IEND chunk, which ends the file.
bool takeChunk(PngHeader& header, const Chunk& chunk, const std::filesystem::path& file) {
    checkChunk(chunk, file);
    const std::string_view type = chunk.type;
    if (!chunk.whole) return true;
    if (type == "IHDR") fail(file, "damaged: it has a second IHDR chunk");
    if (type == "PLTE") takePalette(header, chunk.data.size(), file);
    if (type == "IDAT") header.rows += chunk.data;
    if (type == "tRNS") header.transparency = true;
    return type != "IEND";
}

/// Checks every chunk's length and checksum, so that a cut or damaged file is named here and not half painted. A chunk
/// that may be skipped is skipped when its checksum fails, as PNG readers skip it, so that every writer shows the
/// same picture.
PngHeader readHeader(std::string_view bytes, const std::filesystem::path& file) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (!bytes.starts_with(signature)) fail(file, "not a PNG image");
    std::size_t at = signature.size();
    const Chunk first = chunkAt(bytes, at, file);
    if (first.type != "IHDR" || first.data.size() != 13) fail(file, "not a PNG image");
    checkChunk(first, file);
    PngHeader header = imageHeaderOf(first.data);
    for (bool more = true; more;) more = takeChunk(header, chunkAt(bytes, at, file), file);
    if (header.width == 0 || header.height == 0 || header.rows.empty()) fail(file, "not a readable PNG image");
    return header;
}

bool isAmong(int depth, std::initializer_list<int> allowed) {
    return std::ranges::count(allowed, depth) > 0;
}

/// The samples of a pixel; 0 where PNG has no such colour type, or not at that depth.
int samplesOf(const PngHeader& header) {
    const int depth = header.bitDepth;
    switch (header.colourType) {
        case 0: return isAmong(depth, {1, 2, 4, 8, 16}) ? 1 : 0;
        case 2: return isAmong(depth, {8, 16}) ? 3 : 0;
        case 3: return isAmong(depth, {1, 2, 4, 8}) ? 1 : 0;
        case 4: return isAmong(depth, {8, 16}) ? 2 : 0;
        case 6: return isAmong(depth, {8, 16}) ? 4 : 0;
        default: return 0;
    }
}

void checkSize(const PngHeader& header, const std::filesystem::path& file) {
    if (header.width > longestSide || header.height > longestSide ||
        std::uint64_t{header.width} * header.height > mostPixels) {
        fail(file, std::to_string(header.width) + " × " + std::to_string(header.height) +
                       " pixels is more than a page can show (at most 10,000 a side and 25 million in all)");
    }
}

/// "compression method 1, interlace method 2": the methods of the header that PNG does not have.
std::string unknownMethods(const PngHeader& header) {
    std::string unknown;
    const auto check = [&](const char* what, int method, int highest) {
        if (method <= highest) return;
        unknown += (unknown.empty() ? "" : ", ") + std::string(what) + " method " + std::to_string(method);
    };
    check("compression", header.compression, 0);
    check("filter", header.filter, 0);
    check("interlace", header.interlace, 1);
    return unknown;
}

void checkMethods(const PngHeader& header, const std::filesystem::path& file) {
    const std::string unknown = unknownMethods(header);
    if (!unknown.empty()) fail(file, "damaged: its header names the unknown " + unknown);
    if (samplesOf(header) == 0) {
        fail(file, "damaged: its header names colour type " + std::to_string(header.colourType) + " at " +
                       std::to_string(header.bitDepth) + " bits");
    }
    if (header.colourType == 3 && !header.palette) fail(file, "damaged: it has no PLTE chunk before its image data");
}

/// Rows of one length: the whole image, or one pass of an interlaced one. Each row starts with its filter type.
struct RowRun {
    std::uint64_t length = 0;  ///< With the filter type.
    std::uint64_t rows = 0;
};

/// The bytes of a row of `pixels`, with its filter type.
std::uint64_t rowLength(const PngHeader& header, std::uint64_t pixels) {
    const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(samplesOf(header)) * header.bitDepth;
    return 1 + (pixels * bitsPerPixel + 7) / 8;
}

/// The seven passes of an interlaced image each hold every so many pixels of every so many rows.
struct Pass {
    std::uint32_t x, y, everyX, everyY;
};
constexpr std::array<Pass, 7> passes{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

/// Of `size` pixels or rows, those from `from` on, every `every`.
std::uint32_t everyOf(std::uint32_t size, std::uint32_t from, std::uint32_t every) {
    return size > from ? (size - from + every - 1) / every : 0;
}

/// A pass without pixels has no rows at all.
std::vector<RowRun> rowRunsOf(const PngHeader& header) {
    if (!header.interlaced) return {{rowLength(header, header.width), header.height}};
    std::vector<RowRun> runs;
    for (const Pass& pass : passes) {
        const std::uint32_t columns = everyOf(header.width, pass.x, pass.everyX);
        const std::uint32_t rows = everyOf(header.height, pass.y, pass.everyY);
        if (columns > 0 && rows > 0) runs.push_back({rowLength(header, columns), rows});
    }
    return runs;
}

/// Follows the inflated bytes row by row, checking the filter type that starts each.
class RowCheck {
public:
    explicit RowCheck(std::vector<RowRun> runs) : runs_(std::move(runs)) {}

    /// False at a row whose filter type PNG does not have.
    bool take(const unsigned char* bytes, std::size_t size) {
        while (size > 0 && !complete()) {
            if (within_ == 0 && *bytes > 4) return false;
            const std::size_t step = std::min<std::uint64_t>(size, runs_[run_].length - within_);
            within_ += step;
            bytes += step;
            size -= step;
            if (within_ == runs_[run_].length) endRow();
        }
        return true;
    }

    bool complete() const { return run_ == runs_.size(); }
    std::uint64_t rowsRead() const { return rowsRead_; }

private:
    void endRow() {
        within_ = 0;
        ++rowsRead_;
        if (++rowsOfRun_ == runs_[run_].rows) {
            rowsOfRun_ = 0;
            ++run_;
        }
    }

    std::vector<RowRun> runs_;
    std::size_t run_ = 0;
    std::uint64_t rowsOfRun_ = 0;
    std::uint64_t within_ = 0;
    std::uint64_t rowsRead_ = 0;
};

/// What inflating the image data came to: zlib's last status, and whether every row's filter was known.
struct Inflated {
    int status = Z_OK;
    bool filtersKnown = true;
};

/// The stream's checksum, its last four bytes, against `sum`: the Adler-32 of all that it inflated to.
bool checksumHolds(const z_stream& stream, std::string_view data, std::uint32_t sum) {
    const auto read = static_cast<std::size_t>(reinterpret_cast<const char*>(stream.next_in) - data.data());
    return bigEndian<std::uint32_t>(data, read - 4) == sum;
}

/// Inflates `data` through `stream` into nothing but `rows`, up to the stream's end or a row of an unknown filter.
Inflated inflateRows(z_stream& stream, std::string_view data, RowCheck& rows) {
    // zlib would sum what it inflates a byte at a time, which takes longer than inflating: libdeflate sums many bytes
    // at once, and the stream's checksum is compared here as zlib would compare it.
    inflateValidate(&stream, 0);
    std::uint32_t sum = 1;
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    std::array<unsigned char, 1 << 16> out{};
    Inflated inflated;
    while (inflated.status == Z_OK && inflated.filtersKnown) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        inflated.status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t size = out.size() - stream.avail_out;
        sum = libdeflate_adler32(sum, out.data(), size);
        inflated.filtersKnown = rows.take(out.data(), size);
    }
    if (inflated.status == Z_STREAM_END && !checksumHolds(stream, data, sum)) inflated.status = Z_DATA_ERROR;
    return inflated;
}

void checkComplete(const PngHeader& header, const RowCheck& rows, const std::filesystem::path& file) {
    if (rows.complete()) return;
    if (header.interlaced) fail(file, "cut short: its image data end before its last row");
    fail(file, "cut short: its image data hold " + std::to_string(rows.rowsRead()) + " of the " +
                   std::to_string(header.height) + " rows that its header names");
}

/// Inflates the image data into nothing, so that a reader is never handed a stream that it cannot read or that
/// holds fewer rows than the header names. Bytes after the last row are inflated too, without a look at what they
/// hold, since a reader goes on to the end of the stream and refuses one that fails its checksum there.
void checkRows(const PngHeader& header, const std::filesystem::path& file) {
    RowCheck rows(rowRunsOf(header));
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) fail(file, "cannot be read: out of memory");
    const Inflated inflated = inflateRows(stream, header.rows, rows);
    inflateEnd(&stream);
    if (!inflated.filtersKnown) {
        fail(file, "damaged: row " + std::to_string(rows.rowsRead() + 1) + " has an unknown filter");
    }
    if (inflated.status != Z_STREAM_END && inflated.status != Z_BUF_ERROR) {
        fail(file, "damaged: its image data cannot be inflated");
    }
    checkComplete(header, rows, file);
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
    auto bytes = std::make_shared<const WholeFile>(readWhole(file));
    PngHeader header = readHeader(bytes->bytes(), file);
    checkSize(header, file);
    checkMethods(header, file);
    checkRows(header, file);
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = static_cast<int>(header.width);
    bitmap->height = static_cast<int>(header.height);
    if (storedAsAPdfTakesIt(header)) {
        bitmap->rows = PngRows{.deflated = std::move(header.rows), .colours = header.colourType == 2 ? 3 : 1};
    }
    bitmap->later =
        std::make_shared<DecodedLater>([bytes, file, decodes, width = bitmap->width, height = bitmap->height] {
            ++*decodes;
            return decode(bytes->bytes(), file, width, height);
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
