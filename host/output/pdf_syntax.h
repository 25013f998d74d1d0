#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct libdeflate_compressor;

// The pieces of PDF syntax that the writer is made of. Everything is appended to a buffer that is reused, so that
// writing an item allocates nothing.
namespace selvane::standin::pdf {

/// The shortest form with at most `decimals` places, as PDF wants it: "12", "0.5", "-3.25", never "1e+20".
void appendNumber(std::string& out, double value, int decimals = 2);
void appendInteger(std::string& out, std::int64_t value);

/// A number kept as a whole count of 10^-decimals, so that moves relative to one another add up without drift and
/// values that would be written alike compare equal.
constexpr std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}
/// Rounded half away from zero, as std::llround does, at a fraction of its cost: below 2^53 the part that the cast
/// cuts off is exact, so the comparison with a half decides just as llround would. Anything past a billion, or not
/// finite, is 0.
inline std::int64_t fixedPoint(double value, int decimals) {
    constexpr double largest = 1e9;
    if (!(std::abs(value) < largest)) return 0;
    const double scaled = value * static_cast<double>(powerOfTen(decimals));
    auto whole = static_cast<std::int64_t>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
}
void appendFixedPoint(std::string& out, std::int64_t value, int decimals);

inline std::int64_t hundredths(double value) {
    return fixedPoint(value, 2);
}
inline void appendHundredths(std::string& out, std::int64_t value) {
    appendFixedPoint(out, value, 2);
}
inline std::int64_t thousandths(double value) {
    return fixedPoint(value, 3);
}
inline void appendThousandths(std::string& out, std::int64_t value) {
    appendFixedPoint(out, value, 3);
}

/// A glyph's two-byte code within a literal string (...): half the bytes of hexadecimal digits, which the deflating
/// of a page full of texts notices.
void appendGlyphCode(std::string& out, unsigned glyph);

/// The same code written at `at`, for a run of glyphs made up in a buffer: at most `maxGlyphCode` bytes, and the end
/// of what was written.
constexpr int maxGlyphCode = 4;
inline char* putGlyphCode(char* at, unsigned glyph) {
    for (const char byte : {static_cast<char>(glyph >> 8), static_cast<char>(glyph & 0xFFU)}) {
        // A reader takes a carriage return in a string for a line end, so it is written as an escape.
        if (byte == '\r') {
            *at++ = '\\';
            *at++ = 'r';
            continue;
        }
        if (byte == '(' || byte == ')' || byte == '\\') *at++ = '\\';
        *at++ = byte;
    }
    return at;
}

/// Four hexadecimal digits, as a two-byte character code in a string of the form <...>.
void appendHex4(std::string& out, unsigned value);

/// A text string in UTF-16 with its byte order mark, so that any letter reads the same in every viewer.
void appendTextString(std::string& out, std::u32string_view text);

/// A resource that a page names, listed once.
inline void addOnce(std::vector<int>& objects, int object) {
    if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
}

/// Deflates whole buffers into zlib streams, which is what FlateDecode reads. The compressor is large, so it is made
/// at the first stream and kept for all the others of a document.
class Deflater {
public:
    /// For page content and fonts, which a long register is made of. At 5, deflate costs 44 % fewer instructions than
    /// zlib's default did, and no sample grows by 1 %; at 4, one grows by 2.3 %.
    static constexpr int contentLevel = 5;
    /// An image is deflated once for the whole run, and a logo keeps its size best at 6.
    static constexpr int imageLevel = 6;

    /// From 1, the quickest, to 12, the smallest.
    explicit Deflater(int level) : level_(level) {}
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    /// Replaces what `deflated` held.
    void deflate(std::string_view data, std::string& deflated);
    /// Just the deflated bytes, for data that is kept: the room that deflate may need, as large as the data, is only
    /// reserved, so that a large image costs no memory for it.
    std::string deflated(std::string_view data);

private:
    libdeflate_compressor* compressor();
    std::size_t compress(std::string_view data, char* into, std::size_t room);

    int level_;
    libdeflate_compressor* compressor_ = nullptr;
};

/// Where each object of a file starts, and the table that says so at its end.
class Objects {
public:
    /// Object 1 is always the page tree, so that pages can name it before it is written.
    static constexpr int pageTree = 1;

    /// Each number that is handed out must be written before the table.
    int reserve() { return ++last_; }
    /// `out` is what has not yet been handed out, and the object starts at its end.
    void begin(std::string& out, int number);
    void end(std::string& out) const { out += "\nendobj\n"; }
    /// A stream whose data is deflated; `entries` go into its dictionary besides the length and the filter.
    void stream(std::string& out, int number, std::string_view data, std::string_view entries = {});
    /// The same for data that is deflated already.
    void deflatedStream(std::string& out, int number, std::string_view deflated, std::string_view entries = {});
    /// For the streams that are deflated before they are written.
    Deflater& deflater() { return deflater_; }
    /// So many bytes have left, those that were in `out` at the last `begin`.
    void handOut(std::uint64_t bytes) { handedOut_ += bytes; }
    /// Takes bytes of the file that have to leave, in its order.
    using Write = std::function<void(std::string_view)>;
    /// Hands out what `out` holds, and then the table and the trailer, a piece of about `pieceBytes` at a time, so
    /// that the table of a long document never stands whole in memory. `out` is left empty.
    void writeTable(std::string& out, int root, int info, const Write& write);

    static constexpr std::size_t pieceBytes = std::size_t{16} << 10;
    /// A place in the table has ten digits: a file that would hold an object beyond them cannot be made.
    static constexpr std::uint64_t farthestPlace = 9'999'999'999;

private:
    void place(int number, std::uint64_t offset);
    /// Eight bytes an object from now on.
    void widen();
    void handOut(std::string& out, const Write& write);
    void appendOffsets(std::string& out, const Write& write);
    /// `start` is where the table starts in the file.
    void appendTrailer(std::string& out, int root, int info, std::uint64_t start) const;

    int last_ = pageTree;
    /// Four bytes an object while the file is smaller than 4 GiB, as nearly every one is, and eight after that, up to
    /// the farthest place that the table can give.
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint64_t> wideOffsets_;
    bool wide_ = false;
    std::uint64_t handedOut_ = 0;
    std::string deflated_;
    Deflater deflater_{Deflater::contentLevel};
};

}  // namespace selvane::standin::pdf
