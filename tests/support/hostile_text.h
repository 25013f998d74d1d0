#pragma once

#include <string>

#include "platform/text.h"

// What a user might type into a name or an address to break out of it.
namespace selvane::test {

/// `start`, then a line break, a way up the folders, a field separator, NUL and 10,000 more characters.
inline Text hostile(const std::string& start) {
    std::string text = start + "\r\n../..|x";
    text += '\0';
    text += std::string(10'000, 'W');
    return Text::fromBytes(text);
}

/// Holds no CR, LF or NUL, so it cannot end a mail header or a field.
inline bool lineFree(const Text& header) {
    return !header.contains("\r") && !header.contains("\n") && !header.contains(Text::fromBytes(std::string(1, '\0')));
}

}  // namespace selvane::test
