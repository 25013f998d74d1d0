#include "host/session/excerpt.h"

#include <vector>

#include "host/delivery/safe_text.h"

namespace selvane::standin {
namespace {

constexpr std::string_view leftOut = "…";

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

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

}  // namespace

std::string excerpt(std::string_view input, std::size_t longest) {
    // What this leaves is shorter, and is excerpted in full.
    if (input.size() > 2 * keptOfEachEnd(longest) + leftOut.size()) {
        std::string_view tail;
        const std::string_view head = endsOf(input, longest, tail);
        return excerpt(std::string(head) + std::string(leftOut) + std::string(tail), longest);
    }
    const std::vector<std::string> shown = visibleCharacters(input);
    std::size_t width = 0;
    for (const std::string& character : shown) width += widthOf(character);

    std::string text;
    if (width <= longest) {
        for (const std::string& character : shown) text += character;
        return text;
    }
    // Two thirds from the start, the rest from the end, and the mark of what is left out between them.
    const std::size_t room = longest > 1 ? longest - 1 : 0;
    std::size_t head = 0;
    std::size_t used = 0;
    while (head < shown.size() && used + widthOf(shown[head]) <= room * 2 / 3) used += widthOf(shown[head++]);
    std::size_t tail = shown.size();
    while (tail > head && used + widthOf(shown[tail - 1]) <= room) used += widthOf(shown[--tail]);
    for (std::size_t i = 0; i < head; ++i) text += shown[i];
    text += leftOut;
    for (std::size_t i = tail; i < shown.size(); ++i) text += shown[i];
    return text;
}

}  // namespace selvane::standin
