#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace selvane::standin {

/// Text from outside (a server's reply, a name or value from a table, a file name, a job's key) as every message shows
/// it: each control character (C0, DEL, C1, and the separators that end a line in some readers) written as \u001b, and
/// each byte that is not UTF-8 as \xFF, so that nothing that it holds can end the line, move the cursor, change the
/// colours or ring the bell.
std::string visible(std::string_view utf8);
std::string visible(const Text& text);
inline std::string visible(const char* utf8) {
    return visible(std::string_view(utf8));
}
/// As `visible`, with each run of line breaks made one blank: a text of several lines told on one.
std::string visibleOnOneLine(std::string_view utf8);
/// The characters of `visible(utf8)`, one a string, for a message that cuts it to a length.
std::vector<std::string> visibleCharacters(std::string_view utf8);

/// What an error line shows of a name, key or value that came from the input.
constexpr std::size_t longestExcerpt = 80;
/// A whole error line, whatever its parts were.
constexpr std::size_t longestErrorLine = 1000;

/// `input` as an error line can show it: as `visible` shows it, so that nothing ends the line, cuts it short or hides,
/// and at most `longest` characters of that, the middle of a longer one left out, since names begin and paths end with
/// what tells them apart.
std::string excerpt(std::string_view input, std::size_t longest = longestExcerpt);

}  // namespace selvane::standin
