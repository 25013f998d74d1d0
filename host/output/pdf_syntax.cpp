/*
 * Turns numbers, glyph codes and text into PDF syntax at the end of a caller's buffer, deflates
 * stream data, and keeps the place of each object for the table that closes the file. An object's
 * place is the count of bytes already handed out plus what the buffer holds, so both must be kept
 * in step whenever bytes leave. Numbers are reserved first, objects are then written in any order,
 * and the table comes last, when every reserved number has its place.
 */
#include "host/output/pdf_syntax.h"

#include <memory>

#include <libdeflate.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/error.h"

namespace selvane::standin::pdf {

void appendInteger(std::string& out, std::int64_t value) {
    char digits[24];
    const char* end = std::to_chars(digits, std::end(digits), value).ptr;
    out.append(digits, end - digits);
}

namespace {

/// The digits of `rest`, a fraction of `unit`, after a decimal point, without the zeros that would end them; nothing
/// for none. The end of what was written.
char* putFraction(char* at, std::uint64_t rest, std::uint64_t unit) {
    if (rest == 0) return at;
    *at++ = '.';
    // Starting at the first decimal keeps leading zeros, and stopping once nothing is left drops
    // trailing ones: with a unit of 100, 5 gives ".05" and 50 gives ".5".
    for (std::uint64_t digit = unit / 10; rest != 0; digit /= 10) {
        *at++ = static_cast<char>('0' + rest / digit);
        rest %= digit;
    }
    return at;
}

/// A place in the table of objects: ten digits.
void appendOffset(std::string& out, std::uint64_t offset) {
    char entry[21];
    std::string_view digits(entry, std::to_chars(entry, std::end(entry), offset).ptr);
    // The subtraction cannot wrap, because `place` refuses offsets of more than ten digits.
    out.append(10 - digits.size(), '0');
    out += digits;
    // Each entry must be exactly 20 bytes, the space before the line feed included, since readers
    // find entries by multiplying.
    out += " 00000 n \n";
}

}  // namespace

void appendFixedPoint(std::string& out, std::int64_t value, int decimals) {
    // Made up in a buffer of its own and appended at once: a number is short, and one append costs less than many.
    char digits[48];
    char* end = digits;
    if (value < 0) *end++ = '-';
    // Negated as unsigned, so that even the lowest 64-bit value has a magnitude. With two
    // decimals, -325 becomes 325, then 3 and 25, written "-3.25".
    const std::uint64_t magnitude = value < 0 ? -static_cast<std::uint64_t>(value) : value;
    const auto unit = static_cast<std::uint64_t>(powerOfTen(decimals));
    end = std::to_chars(end, std::end(digits), magnitude / unit).ptr;
    end = putFraction(end, magnitude % unit, unit);
    out.append(digits, end - digits);
}

/// Rounded to a whole count first: formatting an integer costs a fraction of formatting a double.
void appendNumber(std::string& out, double value, int decimals) {
    // A small negative value that rounds to 0 loses its sign here: -0.001 gives "0", not "-0".
    appendFixedPoint(out, fixedPoint(value, decimals), decimals);
}

void appendGlyphCode(std::string& out, unsigned glyph) {
    char code[maxGlyphCode];
    out.append(code, putGlyphCode(code, glyph) - code);
}

void appendHex4(std::string& out, unsigned value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xFU];
}

void appendTextString(std::string& out, std::u32string_view text) {
    out += "<FEFF";
    for (const char32_t character : text) {
        if (character < 0x10000) {
            appendHex4(out, character);
            continue;
        }
        // Beyond 16 bits a character takes a surrogate pair: U+1F600 leaves 0xF600, written as
        // D83D DE00.
        const char32_t above = character - 0x10000;
        appendHex4(out, 0xD800 + (above >> 10));
        appendHex4(out, 0xDC00 + (above & 0x3FFU));
    }
    out += '>';
}

void Objects::begin(std::string& out, int number) {
    // Taken before anything is appended, so that the place is that of the object's number.
    place(number, handedOut_ + out.size());
    appendInteger(out, number);
    out += " 0 obj\n";
}

void Objects::place(int number, std::uint64_t offset) {
    if (offset > farthestPlace)
        throw Error("cannot make the PDF: it would be larger than its table of objects can count");
    const auto index = static_cast<std::size_t>(number - 1);
    if (!wide_ && offset > std::numeric_limits<std::uint32_t>::max()) widen();
    if (wide_) {
        // Grown to every number reserved so far, not just this one, as objects may be written out
        // of order.
        if (index >= wideOffsets_.size()) wideOffsets_.resize(last_);
        wideOffsets_[index] = offset;
    } else {
        if (index >= offsets_.size()) offsets_.resize(last_);
        offsets_[index] = static_cast<std::uint32_t>(offset);
    }
}

void Objects::widen() {
    wideOffsets_.assign(offsets_.begin(), offsets_.end());
    // The swap gives the old memory back, which clearing would not.
    std::vector<std::uint32_t>().swap(offsets_);
    wide_ = true;
}

Deflater::~Deflater() {
    libdeflate_free_compressor(compressor_);
}

libdeflate_compressor* Deflater::compressor() {
    if (compressor_ == nullptr) compressor_ = libdeflate_alloc_compressor(level_);
    if (compressor_ == nullptr) throw Error("cannot make the PDF: out of memory for deflate");
    return compressor_;
}

std::size_t Deflater::compress(std::string_view data, char* into, std::size_t room) {
    const std::size_t size = libdeflate_zlib_compress(compressor(), data.data(), data.size(), into, room);
    // Zero means that the result did not fit; both callers offer the bound that libdeflate
    // computes for the size.
    if (size == 0) throw Error("cannot make the PDF: deflate failed");
    return size;
}

void Deflater::deflate(std::string_view data, std::string& deflated) {
    deflated.resize(libdeflate_zlib_compress_bound(compressor(), data.size()));
    deflated.resize(compress(data, deflated.data(), deflated.size()));
}

std::string Deflater::deflated(std::string_view data) {
    const std::size_t room = libdeflate_zlib_compress_bound(compressor(), data.size());
    // Left uninitialised: the pages that deflate does not write to are never given memory.
    const std::unique_ptr<char[]> into(new char[room]);
    return std::string(into.get(), compress(data, into.get(), room));
}

void Objects::stream(std::string& out, int number, std::string_view data, std::string_view entries) {
    // `data` must not point into `deflated_`, which is overwritten here and reused for the next
    // stream.
    deflater_.deflate(data, deflated_);
    deflatedStream(out, number, deflated_, entries);
}

void Objects::deflatedStream(std::string& out, int number, std::string_view deflated, std::string_view entries) {
    begin(out, number);
    out += "<< /Length ";
    // The line feed before "endstream" is not counted.
    appendInteger(out, static_cast<std::int64_t>(deflated.size()));
    out += " /Filter /FlateDecode";
    out += entries;
    out += " >>\nstream\n";
    out += deflated;
    out += "\nendstream";
    end(out);
}

void Objects::handOut(std::string& out, const Write& write) {
    write(out);
    handedOut_ += out.size();
    out.clear();
}

void Objects::writeTable(std::string& out, int root, int info, const Write& write) {
    // Noted before the table is begun, as pieces handed out on the way empty `out`.
    const std::uint64_t start = handedOut_ + out.size();
    out += "xref\n0 ";
    // One more than the last number, for entry 0, the head of the free list.
    appendInteger(out, last_ + 1);
    out += "\n0000000000 65535 f \n";
    appendOffsets(out, write);
    appendTrailer(out, root, info, start);
    handOut(out, write);
}

void Objects::appendOffsets(std::string& out, const Write& write) {
    const std::size_t count = wide_ ? wideOffsets_.size() : offsets_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (out.size() >= pieceBytes) handOut(out, write);
        appendOffset(out, wide_ ? wideOffsets_[i] : offsets_[i]);
    }
}

void Objects::appendTrailer(std::string& out, int root, int info, std::uint64_t start) const {
    out += "trailer\n<< /Size ";
    appendInteger(out, last_ + 1);
    out += " /Root ";
    appendInteger(out, root);
    out += " 0 R /Info ";
    appendInteger(out, info);
    out += " 0 R >>\nstartxref\n";
    appendInteger(out, static_cast<std::int64_t>(start));
    out += "\n%%EOF\n";
}

}  // namespace selvane::standin::pdf
