/*
 * Turns the bytes of table files into the host's code page 852 and back. The free functions give
 * grounds for choosing a page, from the bytes themselves, a mark or a name; a Recoding is then
 * built for that page. For Mazovia and Windows-1250 its constructor fills lookup tables by way of
 * Unicode, and toHost and toFile replace byte for byte. UTF-8 takes paths of its own, since its
 * characters differ in length. Reading replaces what code page 852 lacks and reports it, while
 * writing throws for what the file cannot hold.
 */
#include "host/tables/code_page.h"

#include <algorithm>
#include <span>

#include "platform/error.h"
#include "platform/text.h"

namespace selvane::standin::db {
namespace {

using UpperHalf = std::array<char32_t, 128>;

// clang-format off
/// Code page 437 with the Polish letters in eighteen of its places.
constexpr UpperHalf mazovia{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x0105, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x0107, 0x00C4, 0x0104,
    0x0118, 0x0119, 0x0142, 0x00F4, 0x00F6, 0x0106, 0x00FB, 0x00F9,
    0x015A, 0x00D6, 0x00DC, 0x00A2, 0x0141, 0x00A5, 0x015B, 0x0192,
    0x0179, 0x017B, 0x00F3, 0x00D3, 0x0144, 0x0143, 0x017A, 0x017C,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

/// 0 where the code page has no character.
constexpr UpperHalf windows1250{
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

constexpr unsigned asciiEnd = 0x80;

bool isBeyondAscii(char c) {
    return (static_cast<unsigned char>(c) & 0x80U) != 0;
}

/// What a reader would take for a quote or a dash, which the texts of Windows programs are full of.
char plainFor(char32_t point) {
    switch (point) {
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x2039:
        case 0x203A: return '\'';
        case 0x201C:
        case 0x201D:
        case 0x201E: return '"';
        case 0x2013:
        case 0x2014: return '-';
        default: return '?';
    }
}

std::optional<char> codePage852Byte(char32_t point) {
    using Entry = std::pair<char32_t, char>;
    // Built at the first call from the character of each upper byte, then sorted by code point:
    // the binary search below needs that order, and the bytes' own order is not that of their
    // characters.
    static const std::array<Entry, 256 - asciiEnd> byPoint = [] {
        std::array<Entry, 256 - asciiEnd> entries{};
        for (unsigned byte = asciiEnd; byte < 256; ++byte) {
            entries[byte - asciiEnd] = {codePoint(static_cast<char>(byte)), static_cast<char>(byte)};
        }
        std::ranges::sort(entries);
        return entries;
    }();
    if (point < asciiEnd) return static_cast<char>(point);
    const auto found = std::ranges::lower_bound(byPoint, point, {}, &Entry::first);
    return found != byPoint.end() && found->first == point ? std::optional(found->second) : std::nullopt;
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

/// The character of UTF-8 that starts at `at`, and how many bytes it takes; none for bytes that are not one, such as
/// a character that the end of a field cuts.
std::pair<std::optional<char32_t>, std::size_t> utf8Character(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // A continuation byte met as a lead gets length 1 here, which the check below turns down.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four. So
    // 0xC4 0x85 gives 4, then 4 * 64 + 5 = 0x105.
    char32_t point = lead & (0x7FU >> length);
    bool sound = length > 1 && lead < 0xF8 && at + length <= bytes.size();
    for (std::size_t i = 1; sound && i < length; ++i) {
        sound = isContinuation(bytes[at + i]);
        point = point << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3FU);
    }
    if (sound) return {point, length};
    // Takes the continuation bytes that follow along, so that a broken character counts as one:
    // 0xE2 0x80 at the end of a field becomes one question mark, not two.
    std::size_t taken = 1;
    while (at + taken < bytes.size() && isContinuation(bytes[at + taken])) ++taken;
    return {std::nullopt, taken};
}

// Writes at most three bytes, so the code point must be below 0x10000, as those of code page 852
// are.
void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

}  // namespace

// Looks for a byte that rules UTF-8 out: a single 0xB9 where a character should start is enough.
// Ascii leaves the question open, as such bytes read the same either way.
Spelling spellingOf(std::string_view bytes) {
    Spelling spelling = Spelling::Ascii;
    for (std::size_t at = 0; at < bytes.size();) {
        if (!isBeyondAscii(bytes[at])) {
            ++at;
            continue;
        }
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // Past 0xF4, and at 0xC0 and 0xC1 which could only spell what fewer bytes do, no character of UTF-8 starts.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4) return Spelling::OtherThanUtf8;
        // Stops at the end of the bytes, so a last character that is cut short still counts as
        // UTF-8; the step past the end then ends the outer loop.
        for (std::size_t i = 1; i < length && at + i < bytes.size(); ++i) {
            if (!isContinuation(bytes[at + i])) return Spelling::OtherThanUtf8;
        }
        spelling = Spelling::Utf8;
        at += length;
    }
    return spelling;
}

std::optional<CodePage> codePageOfMark(unsigned char mark) {
    switch (mark) {
        case 0x00:
        case 0x1F:
        case 0x22:
        case 0x23:
        case 0x40:
        case 0x64:
        case 0x87: return CodePage::Cp852;
        case 0x69: return CodePage::Mazovia;
        case 0xC8: return CodePage::Windows1250;
        default: return std::nullopt;
    }
}

std::optional<CodePage> codePageNamed(std::string_view name) {
    constexpr std::string_view blanks = " \t\r\n";
    // As an editor that saves UTF-8 may start the file.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (name.starts_with(byteOrderMark)) name.remove_prefix(byteOrderMark.size());
    // With blanks alone both searches find npos: the prefix taken is then the whole name, and npos
    // + 1 wraps to 0, so the suffix taken is empty.
    name.remove_prefix(std::min(name.find_first_not_of(blanks), name.size()));
    name.remove_suffix(name.size() - (name.find_last_not_of(blanks) + 1));
    std::string upper = upperCase(name);
    if (upper == "UTF-8" || upper == "UTF8") return CodePage::Utf8;
    // Each prefix is tried once, in turn: "cp1250" has become "CP1250" and leaves "1250".
    for (const std::string_view prefix : {"CP", "WINDOWS-", "IBM"}) {
        if (upper.starts_with(prefix)) upper.erase(0, prefix.size());
    }
    if (upper == "852") return CodePage::Cp852;
    if (upper == "1250") return CodePage::Windows1250;
    return std::nullopt;
}

const char* nameOf(CodePage page) {
    switch (page) {
        case CodePage::Mazovia: return "Mazovia";
        case CodePage::Windows1250: return "Windows-1250";
        case CodePage::Utf8: return "UTF-8";
        default: return "852";
    }
}

Recoding::Recoding(CodePage page) : page_(page) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        toHost_[byte] = toFile_[byte] = static_cast<char>(byte);
    }
    if (isIdentity() || page == CodePage::Utf8) return;
    const UpperHalf& half = page == CodePage::Mazovia ? mazovia : windows1250;
    // Upper host bytes count as unwritable until the loop finds a file byte for them.
    std::ranges::fill(std::span(unwritable_).subspan(asciiEnd), true);
    for (unsigned byte = asciiEnd; byte < 256; ++byte) {
        const char32_t point = half[byte - asciiEnd];
        // A 0 must not reach codePage852Byte, which would take it for the ASCII character 0 and
        // call it found.
        const auto host = point == 0 ? std::nullopt : codePage852Byte(point);
        lacking_[byte] = !host;
        toHost_[byte] = host.value_or(plainFor(point));
        if (host) {
            // The way back is set only for an exact match. In Windows-1250, 0xB9 is 0x105, host
            // byte 0xA5, so 0xA5 is written as 0xB9; 0x84, a low quote, is read as a plain quote
            // and written back as one.
            toFile_[static_cast<unsigned char>(*host)] = static_cast<char>(byte);
            unwritable_[static_cast<unsigned char>(*host)] = false;
        }
    }
}

// Works in place and goes on after a character that code page 852 lacks: the replacement stands in
// the bytes, and whole turns false.
Recoding::Recoded Recoding::toHost(char* bytes, std::size_t count) const {
    if (page_ == CodePage::Utf8) return fromUtf8(bytes, count);
    bool whole = true;
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        whole = whole && !lacking_[byte];
        bytes[i] = toHost_[byte];
    }
    return {.size = count, .whole = whole};
}

/// Each character takes one byte of code page 852, which is never more than it took.
Recoding::Recoded Recoding::fromUtf8(char* bytes, std::size_t count) const {
    const std::string_view text(bytes, count);
    Recoded recoded;
    for (std::size_t at = 0; at < count;) {
        if (!isBeyondAscii(text[at])) {
            // The write position never passes the read position, so no byte is overwritten before
            // it is read. Bytes from size on are left over and mean nothing.
            bytes[recoded.size++] = text[at++];
            continue;
        }
        const auto [point, length] = utf8Character(text, at);
        const auto host = point ? codePage852Byte(*point) : std::nullopt;
        // Any replaced character costs whole, but only bytes that are no UTF-8 cost sound: a euro
        // sign loses the first and keeps the second.
        recoded.whole = recoded.whole && host;
        recoded.sound = recoded.sound && point;
        bytes[recoded.size++] = host.value_or(point ? plainFor(*point) : '?');
        at += length;
    }
    return recoded;
}

// The result is as long as the input. The first character without a place in the page throws,
// before anything is returned.
std::string Recoding::toFile(std::string_view bytes) const {
    if (page_ == CodePage::Utf8) return toUtf8(bytes);
    std::string file(bytes);
    for (char& c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if (unwritable_[byte]) {
            throw Error(Text::fromBytes(std::string(1, c)).utf8() + " cannot be written in code page " + nameOf(page_));
        }
        c = toFile_[byte];
    }
    return file;
}

std::string Recoding::toUtf8(std::string_view bytes) const {
    std::string file;
    for (const char c : bytes) appendUtf8(file, codePoint(c));
    const std::size_t used = file.find_last_not_of(' ') + 1;
    // The field keeps its length in bytes, so only trailing blanks can give way to longer
    // characters: in a field of four, two Polish letters and two blanks just fit, while two Polish
    // letters, an "a" and a blank need five bytes and throw.
    if (used > bytes.size()) {
        throw Error(Text::fromBytes(std::string(bytes)).trimmedRight().utf8() + " does not fit the field in UTF-8");
    }
    file.resize(bytes.size(), ' ');
    return file;
}

}  // namespace selvane::standin::db
