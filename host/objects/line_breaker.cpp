#include "host/objects/line_breaker.h"

#include <algorithm>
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

Lines words(const Text& paragraph) {
    Lines all;
    for (const Text& word : paragraph.split(" ")) {
        if (word.empty()) continue;
        if (!all.empty() && (continuesNumber(all.back(), word) || bindsToNext(all.back()))) {
            all.back() += " " + word;
        } else {
            all.push_back(word);
        }
    }
    return all;
}

/// Adds the full lines of an over-long word, and returns what is left of it.
Text breakWord(const LineBreaker& breaker, const Text& word, Lines& lines) {
    if (isFigure(word) || breaker.pen.textWidth(breaker.height, word) <= breaker.width * widestWord) return word;
    Text piece;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Text character = word.mid(i, 1);
        if (!piece.empty() && !breaker.fits(piece + character)) lines.push_back(std::exchange(piece, {}));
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
