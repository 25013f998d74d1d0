#include "host/objects/cell_wrapper.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "host/objects/hyphenation.h"

namespace selvane::standin {
namespace {

/// A word that is more times as wide as its cell would be illegible when condensed.
constexpr double widestWord = 1.8;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether `word` goes on with the number that `before` ends in, as "234,50" does after "1".
bool continuesNumber(const Text& before, const Text& word) {
    const std::string& bytes = word.bytes();
    const auto digits = std::ranges::find_if_not(bytes, isDigit) - bytes.begin();
    return digits == 3 && isFigure(word) && isFigure(before) && isDigit(before.bytes().back());
}

/// Whether `before` is a word of one letter, as "z" or "w", which Polish does not leave at the end of a line.
bool bindsToNext(const Text& before) {
    return before.size() == 1 && !isFigure(before);
}

/// The prefixes of the VAT numbers of the European Union, Greece's and Northern Ireland's among them.
bool isVatCountry(const std::string& country) {
    static constexpr std::array<std::string_view, 28> countries{
        "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "HR", "HU",
        "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"};
    return std::ranges::find(countries, country) != countries.end();
}

bool isFigureOrCapital(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z');
}

/// Figures and capitals in groups parted by single hyphens, a figure among the first three, as a tax number is
/// written: "827-903-35-58", "8279033558", "123456789B01", "U12345678", "XX999999999".
bool hasFormOfTaxNumber(const std::string& number) {
    if (number.empty() || !isFigureOrCapital(number.back())) return false;
    if (std::ranges::none_of(number.substr(0, 3), isDigit)) return false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (!isFigureOrCapital(number[i]) && (number[i] != '-' || i == 0 || !isFigureOrCapital(number[i - 1]))) {
            return false;
        }
    }
    return true;
}

/// Whether `before` is the country of the tax number `word`, as "PL" of "PL 827-903-35-58"; not "II" of "II 32,5".
bool isCountryOf(const Text& before, const Text& word) {
    return isVatCountry(before.bytes()) && hasFormOfTaxNumber(word.bytes());
}

/// The length of the country of a tax number such as "PL 827-903-35-58"; 0 for any other word.
std::size_t countryOf(const Text& word) {
    const std::size_t blank = word.bytes().find(' ');
    return blank != std::string::npos && isCountryOf(word.left(blank), word.mid(blank + 1)) ? blank : 0;
}

/// Whether `word` stays on the line of the word before it.
bool joinsPrevious(const Text& previous, const Text& word) {
    return continuesNumber(previous, word) || bindsToNext(previous) || isCountryOf(previous, word);
}

Lines words(const Text& paragraph) {
    Lines all;
    for (const Text& word : paragraph.split(" ")) {
        if (word.empty()) continue;
        if (!all.empty() && joinsPrevious(all.back(), word)) {
            all.back() += " " + word;
        } else {
            all.push_back(word);
        }
    }
    return all;
}

/// The first `count` characters of `piece` as a line, with a hyphen unless they end in one.
Text startOf(const Text& piece, std::size_t count) {
    const Text head = piece.left(count);
    return head.endsWith("-") ? head : head + "-";
}

/// The most characters of `piece` that fit on a line with a hyphen, at least one.
std::size_t fittingCharacters(const CellWrapper& wrapper, const Text& piece) {
    std::size_t count = 1;
    while (count + 1 < piece.size() && wrapper.fits(startOf(piece, count + 1))) ++count;
    return count;
}

/// The longest start of `piece` that fits on a line with its hyphen, as so many characters: at the last
/// hyphenation point that fits, or at a character where none does. A start that ends in a hyphen of its own takes
/// none more. At least one character, so that every line takes something.
std::size_t fittingStart(const CellWrapper& wrapper, const Text& piece, std::size_t from,
                         const std::vector<std::size_t>& points) {
    std::size_t best = 0;
    // A longer start is no narrower, so the first that does not fit ends the search.
    for (auto point = std::ranges::upper_bound(points, from); point != points.end(); ++point) {
        if (*point - from >= piece.size() || !wrapper.fits(startOf(piece, *point - from))) break;
        best = *point - from;
    }
    return best > 0 ? best : fittingCharacters(wrapper, piece);
}

/// Adds lines of the start of `word` that fit, broken where Polish hyphenates it, until what is left fits, and
/// returns that.
Text breakAtPoints(const CellWrapper& wrapper, const Text& word, Lines& lines) {
    const std::vector<std::size_t> points = Hyphenation::polish().points(word);
    Text piece = word;
    for (std::size_t from = 0; !wrapper.fits(piece) && piece.size() > 1;) {
        const std::size_t count = fittingStart(wrapper, piece, from, points);
        lines.push_back(startOf(piece, count));
        piece = piece.mid(count);
        from += count;
    }
    return piece;
}

/// Adds the full lines of an over-long word, each ending in a hyphen, and returns what is left of it. The word is
/// broken where Polish hyphenates it, and by characters only where no such place fits. A tax number too long even
/// to be condensed gives its country a line of its own.
Text breakWord(const CellWrapper& wrapper, const Text& word, Lines& lines) {
    if (isFigure(word) || wrapper.pen.textWidth(wrapper.height, word) <= wrapper.width * widestWord) return word;
    if (const std::size_t country = countryOf(word); country > 0) {
        lines.push_back(word.left(country));
        return word.mid(country + 1);
    }
    return breakAtPoints(wrapper, word, lines);
}

void breakParagraph(const CellWrapper& wrapper, const Text& paragraph, Lines& lines) {
    if (wrapper.fits(paragraph)) return lines.push_back(paragraph);
    Text line;
    for (const Text& word : words(paragraph)) {
        if (!line.empty() && wrapper.fits(line + " " + word)) {
            line += " " + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = breakWord(wrapper, word, lines);
    }
    lines.push_back(line);
}

}  // namespace

Lines CellWrapper::operator()(const Text& text) const {
    if (text.blank()) return {};
    Lines lines;
    if (text.bytes().find_first_of("\r\n") == std::string::npos) {
        breakParagraph(*this, text.trimmed(), lines);  // as most cells are: one paragraph
    } else {
        for (const Text& paragraph : text.replaced("\r\n", "\n").replaced("\r", "\n").split("\n")) {
            breakParagraph(*this, paragraph.trimmed(), lines);
        }
    }
    while (lines.back().blank()) lines.pop_back();
    return lines;
}

bool isFigure(const Text& text) {
    // The code page's letters are those that either case changes; a text of none is the same in both.
    static const std::array<bool, 256> letters = [] {
        std::array<bool, 256> cased{};
        for (std::size_t byte = 0; byte < cased.size(); ++byte) {
            const Text character = Text::fromBytes(std::string(1, static_cast<char>(byte)));
            cased[byte] = character.upper() != character.lower();
        }
        return cased;
    }();
    return std::ranges::none_of(text.bytes(), [](char c) { return letters[static_cast<unsigned char>(c)]; });
}

}  // namespace selvane::standin
