#include "host/session/excerpt.h"

#include <array>
#include <cstdio>
#include <vector>

namespace selvane::standin {
namespace {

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

constexpr std::string_view leftOut = "…";

std::size_t widthOf(const std::string& shown) {
    return shown.size() > 1 && shown[0] == '\\' ? shown.size() : 1;
}

/// Past its first and last bytes, `input` is left out anyway: no character is shown in more than 4 of them, nor
/// takes less than one. The end is taken from the start of a character.
std::size_t keptOfEachEnd(std::size_t longest) {
    return 4 * (longest + 1);
}

std::string_view endsOf(std::string_view input, std::size_t longest, std::string_view& tail) {
    const std::size_t kept = keptOfEachEnd(longest);
    std::size_t from = input.size() - kept;
    for (int i = 0; i < 3 && isContinuation(static_cast<unsigned char>(input[from])); ++i) ++from;
    tail = input.substr(from);
    return input.substr(0, kept);
}

/// A character as it is shown: a byte that starts no sound sequence, and a control character, as an escape.
void addShown(std::vector<std::string>& shown, std::string_view sequence, bool sound) {
    if (!sound) return shown.push_back(escaped("\\x%02X", static_cast<unsigned char>(sequence[0])));
    const char32_t code = decode(sequence);
    if (isControlCharacter(code)) return shown.push_back(escaped("\\u%04x", static_cast<unsigned>(code)));
    shown.emplace_back(sequence);
}

std::size_t widthOfAll(const std::vector<std::string>& shown) {
    std::size_t width = 0;
    for (const std::string& character : shown) width += widthOf(character);
    return width;
}

/// The characters of `shown` from `from` to `to`, one after the other.
std::string joined(const std::vector<std::string>& shown, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += shown[i];
    return text;
}

/// Two thirds from the start, the rest from the end, and the mark of what is left out between them.
std::string withMiddleLeftOut(const std::vector<std::string>& shown, std::size_t longest) {
    const std::size_t room = longest > 1 ? longest - 1 : 0;
    std::size_t head = 0;
    std::size_t used = 0;
    while (head < shown.size() && used + widthOf(shown[head]) <= room * 2 / 3) used += widthOf(shown[head++]);
    std::size_t tail = shown.size();
    while (tail > head && used + widthOf(shown[tail - 1]) <= room) used += widthOf(shown[--tail]);
    return joined(shown, 0, head) + std::string(leftOut) + joined(shown, tail, shown.size());
}

}  // namespace

std::vector<std::string> visibleCharacters(std::string_view input) {
    std::vector<std::string> shown;
    while (!input.empty()) {
        bool sound = false;
        const std::string_view sequence = sequenceAt(input, sound);
        addShown(shown, sequence, sound);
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

std::string excerpt(std::string_view input, std::size_t longest) {
    // What this leaves is shorter, and is excerpted in full.
    if (input.size() > 2 * keptOfEachEnd(longest) + leftOut.size()) {
        std::string_view tail;
        const std::string_view head = endsOf(input, longest, tail);
        return excerpt(std::string(head) + std::string(leftOut) + std::string(tail), longest);
    }
    const std::vector<std::string> shown = visibleCharacters(input);
    return widthOfAll(shown) <= longest ? joined(shown, 0, shown.size()) : withMiddleLeftOut(shown, longest);
}

}  // namespace selvane::standin
