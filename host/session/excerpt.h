#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace selvane::standin {

/// What an error line shows of a name, key or value that came from the input.
constexpr std::size_t longestExcerpt = 80;
/// A whole error line, whatever its parts were.
constexpr std::size_t longestErrorLine = 1000;

/// `input` as an error line can show it: each control character written as \u0000 and each byte that is not UTF-8 as
/// \xFF, so that nothing ends the line, cuts it short or hides; and at most `longest` characters of that, the middle
/// of a longer one left out, since names begin and paths end with what tells them apart.
std::string excerpt(std::string_view input, std::size_t longest = longestExcerpt);

}  // namespace selvane::standin
