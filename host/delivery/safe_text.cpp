#include "host/delivery/safe_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace selvane::standin {
namespace {

/// A character takes up to three bytes of UTF-8, and a name with its numbers and extension must fit in 255.
constexpr std::size_t longestStem = 75;

bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

/// Files are mailed and copied, so what any common file system refuses is left out.
bool isReserved(char c) {
    return std::string_view(R"(/\:*?"<>|)").find(c) != std::string_view::npos;
}

Text withoutPdfExtension(const Text& name) {
    const Text extension = ".pdf";
    return name.lower().endsWith(extension) ? name.left(name.size() - extension.size()) : name;
}

/// The bytes of the UTF-8 sequence that `lead` begins; 0 for a byte that cannot begin one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    return lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

char32_t decode(std::string_view sequence) {
    constexpr std::array leadBits{0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(sequence[0]) & leadBits[sequence.size() - 1];
    for (const char byte : sequence.substr(1)) code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    return code;
}

/// The sequence at the start of `rest` if it is sound UTF-8 in its shortest form, and otherwise its first byte alone.
std::string_view sequenceAt(std::string_view rest, bool& sound) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(rest[0]));
    sound = length != 0 && length <= rest.size();
    for (std::size_t i = 1; sound && i < length; ++i) sound = isContinuation(static_cast<unsigned char>(rest[i]));
    if (!sound) return rest.substr(0, 1);
    const char32_t code = decode(rest.substr(0, length));
    const char32_t shortest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    sound = code >= shortest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return rest.substr(0, sound ? length : 1);
}

/// C0 and C1 controls, DEL, and the separators that end a line in some readers.
bool isControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

std::string escaped(const char* form, unsigned value) {
    std::array<char, 8> written{};
    const int size = std::snprintf(written.data(), written.size(), form, value);
    return std::string(written.data(), static_cast<std::size_t>(size));
}

}  // namespace

std::vector<std::string> visibleCharacters(std::string_view input) {
    std::vector<std::string> shown;
    while (!input.empty()) {
        bool sound = false;
        const std::string_view sequence = sequenceAt(input, sound);
        if (!sound) {
            shown.push_back(escaped("\\x%02X", static_cast<unsigned char>(sequence[0])));
        } else if (const char32_t code = decode(sequence); isControlCharacter(code)) {
            shown.push_back(escaped("\\u%04x", static_cast<unsigned>(code)));
        } else {
            shown.emplace_back(sequence);
        }
        input.remove_prefix(sequence.size());
    }
    return shown;
}

std::string visible(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (const std::string& character : visibleCharacters(utf8)) shown += character;
    return shown;
}

std::string visibleOnOneLine(std::string_view utf8) {
    std::string line;
    line.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t breakAt = std::min(utf8.find_first_of("\r\n", at), utf8.size());
        line += visible(utf8.substr(at, breakAt - at));
        at = utf8.find_first_not_of("\r\n", breakAt);
        if (at == std::string_view::npos) break;
        if (!line.ends_with(' ')) line += ' ';
    }
    return line;
}

std::string visible(const Text& text) {
    return visible(text.utf8());
}

Text withoutControls(const Text& text, std::string_view kept) {
    std::string bytes = text.bytes();
    const auto unwanted = [&](char c) { return isControl(c) && kept.find(c) == std::string_view::npos; };
    std::replace_if(bytes.begin(), bytes.end(), unwanted, ' ');
    return Text::fromBytes(std::move(bytes));
}

Text fileStem(const Text& name) {
    std::string stem = withoutPdfExtension(oneLine(name)).bytes();
    std::replace_if(stem.begin(), stem.end(), isReserved, '-');
    // A leading dot would hide the file, and a leading dash make it look like an option.
    stem.erase(0, stem.find_first_not_of(". -"));
    stem.resize(std::min(stem.size(), longestStem));
    stem.erase(stem.find_last_not_of(". ") + 1);
    return NVL(Text::fromBytes(std::move(stem)), "wydruk");
}

}  // namespace selvane::standin
