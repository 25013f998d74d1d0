/*
 * Converts between UTF-8 and the one-byte code page that Text stores, and implements its trimming,
 * case mapping, cutting, padding, splitting and joining. One table, upperHalf, serves both
 * directions: takeCharacter searches it for a code point and codePoint indexes it by byte. Past
 * that conversion the work is on single bytes, so a position or width is also a count of
 * characters. The cutting and padding methods lean on mid, which tolerates positions beyond the
 * end, and replaced is split followed by AJOIN.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>

#include "platform/error.h"

namespace selvane {
namespace {

// Bytes below this mean the same in ASCII, UTF-8 and the code page; byte b at or above it is entry
// b - 0x80 of upperHalf.
constexpr unsigned asciiEnd = 0x80;

// clang-format off
constexpr std::array<char32_t, 128> upperHalf{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};
// clang-format on

struct Alphabet {
    // The two strings pair up by position, so a letter added to one needs its partner at the same
    // place in the other. A character without a pair, such as ß, passes through upper and lower
    // unchanged.
    Text small = "abcdefghijklmnopqrstuvwxyzüéâäůćçłëőîĺôöľśťčáíóúąžęźşżăđďěńňšŕýţűř";
    Text capital = "ABCDEFGHIJKLMNOPQRSTUVWXYZÜÉÂÄŮĆÇŁËŐÎĹÔÖĽŚŤČÁÍÓÚĄŽĘŹŞŻĂĐĎĚŃŇŠŔÝŢŰŘ";
};

// Built on first use, because the constructor decodes the literals through upperHalf.
const Alphabet& alphabet() {
    static const Alphabet letters;
    return letters;
}

// Replaces a byte found in `from` by the one at the same position in `to`, which must therefore be
// at least as long.
Text mapped(const Text& text, const Text& from, const Text& to) {
    std::string bytes = text.bytes();
    for (char& c : bytes) {
        if (const auto at = from.bytes().find(c); at != Text::npos) c = to.bytes()[at];
    }
    return Text::fromBytes(std::move(bytes));
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

/// Takes one character off the front of `utf8`. Beyond ASCII the code page holds only two- and three-byte characters.
std::optional<char> takeCharacter(std::string_view& utf8) {
    // The caller must pass a non-empty view. Example: "ł" is C5 82, giving 5 << 6 | 2 = 0x142,
    // which is entry 8 of the table and so byte 0x88.
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < asciiEnd) return static_cast<char>(lead);

    char32_t point = lead & 0x1FU;
    int following = 0;
    // Up to three continuation bytes are taken even after a bad lead, so a four-byte character is
    // consumed whole and the lossy conversion writes one "?" for it, not four.
    for (; following < 3 && !utf8.empty() && isContinuation(utf8.front()); ++following) {
        point = point << 6U | (static_cast<unsigned char>(utf8.front()) & 0x3FU);
        utf8.remove_prefix(1);
    }
    // The 0x800 bound refuses overlong forms: E0 83 87 would otherwise pass for Ç (0xC7). Two-byte
    // forms need no such bound, as an overlong one yields an ASCII value, which the table does not
    // hold.
    const bool wellFormed =
        ((lead & 0xE0U) == 0xC0U && following == 1) || ((lead & 0xF0U) == 0xE0U && following == 2 && point >= 0x800);
    const auto* found = std::find(upperHalf.begin(), upperHalf.end(), point);
    if (!wellFormed || found == upperHalf.end()) return std::nullopt;
    return static_cast<char>(asciiEnd + (found - upperHalf.begin()));
}

// Three bytes are enough for the largest entry of the table. Example: 0x2500 becomes E2 94 80.
void appendUtf8(std::string& out, char32_t point) {
    const auto put = [&](char32_t byte) { out += static_cast<char>(byte); };
    if (point < asciiEnd) return put(point);
    if (point < 0x800) {
        put(0xC0U | point >> 6U);
    } else {
        put(0xE0U | point >> 12U);
        put(0x80U | (point >> 6U & 0x3FU));
    }
    put(0x80U | (point & 0x3FU));
}

}  // namespace

char32_t codePoint(char codePage852) {
    // Plain char may be signed; without the cast a byte from 0x80 up could turn into a negative
    // index.
    const auto byte = static_cast<unsigned char>(codePage852);
    return byte < asciiEnd ? byte : upperHalf[byte - asciiEnd];
}

Text Text::fromUtf8(std::string_view utf8) {
    Text text;
    text.bytes_.reserve(utf8.size());
    for (std::string_view rest = utf8; !rest.empty();) {
        const auto character = takeCharacter(rest);
        // Quotes up to 40 characters already converted, which show where in the input the
        // conversion stopped.
        if (!character) throw Error("a character outside code page 852 after \"" + text.right(40).utf8() + "\"");
        text.bytes_ += *character;
    }
    return text;
}

Text Text::fromUtf8Lossy(std::string_view utf8) {
    Text text;
    while (!utf8.empty()) text.bytes_ += takeCharacter(utf8).value_or('?');
    return text;
}

Text Text::fromBytes(std::string codePage852) {
    Text text;
    text.bytes_ = std::move(codePage852);
    return text;
}

std::string Text::utf8() const {
    std::string out;
    out.reserve(size());
    for (const char c : bytes_) appendUtf8(out, codePoint(c));
    return out;
}

Text Text::trimmedLeft() const {
    // In a text of blanks only, the search gives npos, and mid turns that into an empty text.
    return mid(bytes_.find_first_not_of(' '));
}

namespace {

/// Where the blanks that end a text begin.
std::size_t endOfContent(const std::string& bytes) {
    // A stored text is padded with blanks, often many: they are passed eight at a time.
    constexpr std::uint64_t eightBlanks = 0x2020202020202020;
    std::size_t end = bytes.size();
    // All eight bytes of the pattern are equal, so byte order does not matter, and memcpy allows
    // any alignment. Example: "AB" with 14 blanks goes from 16 to 8 here, and the byte loop below
    // finishes at 2.
    for (std::uint64_t eight = 0; end >= sizeof eight; end -= sizeof eight) {
        std::memcpy(&eight, bytes.data() + end - sizeof eight, sizeof eight);
        if (eight != eightBlanks) break;
    }
    while (end > 0 && bytes[end - 1] == ' ') --end;
    return end;
}

}  // namespace

Text Text::trimmedRight() const {
    return left(endOfContent(bytes_));
}

/// Copied once, for it is done to nearly every field that is printed.
Text Text::trimmed() const& {
    const std::size_t end = endOfContent(bytes_);
    std::size_t from = 0;
    while (from < end && bytes_[from] == ' ') ++from;
    return from < end ? mid(from, end - from) : Text();
}

Text Text::trimmed() && {
    const std::size_t end = endOfContent(bytes_);
    std::size_t from = 0;
    while (from < end && bytes_[from] == ' ') ++from;
    // The tail goes first: `end` counts from the original start and would be wrong once the front
    // is erased.
    bytes_.erase(end);
    bytes_.erase(0, from);
    return std::move(*this);
}

Text Text::upper() const {
    return mapped(*this, alphabet().small, alphabet().capital);
}

Text Text::lower() const {
    return mapped(*this, alphabet().capital, alphabet().small);
}

Text Text::mid(std::size_t from, std::size_t count) const {
    // substr throws for a start beyond the end; the test makes that an empty text instead.
    return from < size() ? fromBytes(bytes_.substr(from, count)) : Text();
}

Text Text::paddedRight(std::size_t width) const {
    return size() < width ? *this + blanks(width - size()) : left(width);
}

Text Text::paddedLeft(std::size_t width) const {
    return size() < width ? blanks(width - size()) + *this : left(width);
}

Text Text::centred(std::size_t width) const {
    // An odd blank goes to the right: 3 characters in a width of 6 get 1 blank before and 2 after.
    return (blanks(size() < width ? (width - size()) / 2 : 0) + *this).paddedRight(width);
}

Text Text::replaced(const Text& part, const Text& by) const {
    // Inserted text is not searched again, so `by` may contain `part`. An empty `part` leaves the
    // text as it is.
    return AJOIN(split(part), by);
}

Text Text::repeated(std::size_t times) const {
    Text all;
    for (std::size_t i = 0; i < times; ++i) all += *this;
    return all;
}

std::vector<Text> Text::split(const Text& separator) const {
    // An empty separator would be found at `from` again and again without advancing, and the loop
    // would not end.
    if (separator.empty()) return {*this};
    std::vector<Text> pieces;
    std::size_t from = 0;
    for (auto at = find(separator); at != npos; at = find(separator, from)) {
        pieces.push_back(mid(from, at - from));
        // Continues behind the separator, so matches do not overlap. "a,,b" gives "a", "" and "b";
        // "a," gives "a" and "".
        from = at + separator.size();
    }
    pieces.push_back(mid(from));
    return pieces;
}

std::ostream& operator<<(std::ostream& out, const Text& text) {
    return out << text.utf8();
}

Text AJOIN(const std::vector<Text>& pieces, const Text& separator) {
    Text joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

Text withoutControlCharacters(const Text& text) {
    std::string bytes = text.bytes();
    // Taking the byte as unsigned keeps letters from 0x80 up from counting as negative, and so as
    // control characters. One byte replaces one, so the length stays.
    std::ranges::replace_if(
        bytes, [](unsigned char c) { return c < ' ' || c == 0x7F; }, ' ');
    return Text::fromBytes(std::move(bytes));
}

}  // namespace selvane
