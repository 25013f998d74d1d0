#pragma once

#include <array>
#include <string_view>

namespace selvane::standin::lumbrant {

/// The width of each byte of code page 852, in any unit.
using Advances = std::array<double, 256>;

/// Blanks and control characters count alike.
constexpr bool isSpace(char byte) {
    return static_cast<unsigned char>(byte) <= ' ';
}
std::string_view withoutLeadingSpace(std::string_view text);
std::string_view withoutTrailingSpace(std::string_view text);

/// The length of the longest start of `text` that is no wider than `width`.
std::size_t fittingLength(std::string_view text, const Advances& advances, double width);

enum class HashSign { Prints, BreaksLine };

/// Cuts a text into lines one at a time, each to the width that the caller asks for it: at CR, LF or CR LF, at
/// blanks, and inside a word that is longer than a line.
/// Blanks and breaks at the text's end add nothing, so a blank text has no lines. It only views the text.
class LineCutter {
public:
    LineCutter(std::string_view text, const Advances& advances, HashSign hashSign);

    bool done() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }
    /// The next line, without its trailing blanks. However small the width, it takes something off the text.
    /// A word that begins the line and is no wider than `wholeWord` stays whole, for the caller to condense.
    std::string_view next(double width, double wholeWord = 0);

private:
    bool isBreak(char byte) const;
    std::size_t wordEnd(std::size_t end, double used, double wholeWord) const;
    std::string_view take(std::size_t length);

    std::string_view rest_;
    const Advances& advances_;
    HashSign hashSign_;
};

}  // namespace selvane::standin::lumbrant
