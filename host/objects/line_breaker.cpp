#include "host/objects/line_breaker.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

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

/// Digits in groups parted by single hyphens, as a tax number is written: "827-903-35-58", "8279033558".
bool hasFormOfTaxNumber(const std::string& number) {
    if (number.empty() || !isDigit(number.front()) || !isDigit(number.back())) return false;
    for (std::size_t i = 1; i < number.size(); ++i) {
        if (!isDigit(number[i]) && (number[i] != '-' || !isDigit(number[i - 1]))) return false;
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

Lines words(const Text& paragraph) {
    Lines all;
    for (const Text& word : paragraph.split(" ")) {
        if (word.empty()) continue;
        const bool joins = !all.empty() && (continuesNumber(all.back(), word) || bindsToNext(all.back()) ||
                                            isCountryOf(all.back(), word));
        if (joins) {
            all.back() += " " + word;
        } else {
            all.push_back(word);
        }
    }
    return all;
}

/// Adds the full lines of an over-long word, each ending in a hyphen, and returns what is left of it. A tax number
/// too long even to be condensed gives its country a line of its own.
Text breakWord(const LineBreaker& breaker, const Text& word, Lines& lines) {
    if (isFigure(word) || breaker.pen.textWidth(breaker.height, word) <= breaker.width * widestWord) return word;
    if (const std::size_t country = countryOf(word); country > 0) {
        lines.push_back(word.left(country));
        return word.mid(country + 1);
    }
    Text piece;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Text character = word.mid(i, 1);
        const bool last = i + 1 == word.size();
        if (!piece.empty() && !breaker.fits(piece + character + (last ? "" : "-"))) {
            lines.push_back(piece.endsWith("-") ? piece : piece + "-");
            piece = {};
        }
        piece += character;
    }
    return piece;
}

void breakParagraph(const LineBreaker& breaker, const Text& paragraph, Lines& lines) {
    if (breaker.fits(paragraph)) return lines.push_back(paragraph);
    Text line;
    for (const Text& word : words(paragraph)) {
        if (!line.empty() && breaker.fits(line + " " + word)) {
            line += " " + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = breakWord(breaker, word, lines);
    }
    lines.push_back(line);
}

}  // namespace

Lines LineBreaker::operator()(const Text& text) const {
    if (text.blank()) return {};
    Lines lines;
    for (const Text& paragraph : text.replaced("\r\n", "\n").replaced("\r", "\n").split("\n")) {
        breakParagraph(*this, paragraph.trimmed(), lines);
    }
    while (lines.back().blank()) lines.pop_back();
    return lines;
}

bool isFigure(const Text& text) {
    return text.upper() == text.lower();
}

}  // namespace selvane::standin
