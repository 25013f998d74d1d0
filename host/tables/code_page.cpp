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
    for (unsigned byte = asciiEnd; byte < 256; ++byte) {
        if (codePoint(static_cast<char>(byte)) == point) return static_cast<char>(byte);
    }
    return std::nullopt;
}

}  // namespace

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

const char* nameOf(CodePage page) {
    switch (page) {
        case CodePage::Mazovia: return "Mazovia";
        case CodePage::Windows1250: return "Windows-1250";
        default: return "852";
    }
}

Recoding::Recoding(CodePage page) : page_(page) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        toHost_[byte] = toFile_[byte] = static_cast<char>(byte);
    }
    if (isIdentity()) return;
    const UpperHalf& half = page == CodePage::Mazovia ? mazovia : windows1250;
    std::ranges::fill(std::span(unwritable_).subspan(asciiEnd), true);
    for (unsigned byte = asciiEnd; byte < 256; ++byte) {
        const char32_t point = half[byte - asciiEnd];
        const auto host = point == 0 ? std::nullopt : codePage852Byte(point);
        lacking_[byte] = !host;
        toHost_[byte] = host.value_or(plainFor(point));
        if (host) {
            toFile_[static_cast<unsigned char>(*host)] = static_cast<char>(byte);
            unwritable_[static_cast<unsigned char>(*host)] = false;
        }
    }
}

bool Recoding::toHost(char* bytes, std::size_t count) const {
    bool whole = true;
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        whole = whole && !lacking_[byte];
        bytes[i] = toHost_[byte];
    }
    return whole;
}

std::string Recoding::toFile(std::string_view bytes) const {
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

}  // namespace selvane::standin::db
