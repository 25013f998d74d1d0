#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "platform/name.h"

namespace selvane::exports {

/// A name that a host gave, as an error line shows it: a control character written out, so that it neither hides nor
/// ends the line, and a long one cut at a letter's start, so that the line stays readable.
inline std::string shownName(Name name) {
    constexpr std::size_t longest = 80;
    std::string shown;
    for (const char c : name.spelling()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool startsLetter = (byte & 0xC0) != 0x80;
        if (startsLetter && shown.size() >= longest) return shown + "…";
        if (byte < 0x20 || byte == 0x7F) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
            shown += escaped.data();
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace selvane::exports
