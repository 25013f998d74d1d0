#include "host/printer/line_cutter.h"

#include <algorithm>

namespace selvane::standin::lumbrant {
namespace {

/// Lets a text into a box that was made to its own measure.
constexpr double roundingSlack = 1e-9;

/// Where to end a line of which `fitting` characters fit and more follow.
std::size_t wrapPoint(std::string_view text, std::size_t fitting) {
    const std::size_t indent = text.size() - withoutLeadingSpace(text).size();
    for (std::size_t end = fitting; end > indent; --end) {
        if (isSpace(text[end])) return end;
    }
    return std::max<std::size_t>(fitting, 1);
}

}  // namespace

std::string_view withoutLeadingSpace(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view withoutTrailingSpace(std::string_view text) {
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t fittingLength(std::string_view text, const Advances& advances, double width) {
    double used = 0;
    for (std::size_t length = 0; length < text.size(); ++length) {
        used += advances[static_cast<unsigned char>(text[length])];
        if (used > width + roundingSlack) return length;
    }
    return text.size();
}

LineCutter::LineCutter(std::string_view text, const Advances& advances, HashSign hashSign)
    : rest_(text), advances_(advances), hashSign_(hashSign) {
    while (!rest_.empty() && (isSpace(rest_.back()) || isBreak(rest_.back()))) rest_.remove_suffix(1);
}

std::string_view LineCutter::next(double width, double wholeWord) {
    // One pass that stops at the first break or at the first character that does not fit, so that a line costs no
    // more than its own length, however long the rest of the text and however wide the box.
    double used = 0;
    for (std::size_t end = 0; end < rest_.size(); ++end) {
        if (isBreak(rest_[end])) return take(end);
        used += advances_[static_cast<unsigned char>(rest_[end])];
        if (used > width + roundingSlack) {
            const std::size_t wrap = wrapPoint(rest_, end);
            const bool insideWord = wrap < rest_.size() && !isSpace(rest_[wrap]) && !isBreak(rest_[wrap]);
            return take(insideWord ? wordEnd(end, used, wholeWord) : wrap);
        }
    }
    return take(rest_.size());
}

/// Where a line that holds one word too wide for it ends: after the word when it is no wider than `wholeWord`,
/// else where the width ran out. `used` is the width up to and including the character at `end`.
std::size_t LineCutter::wordEnd(std::size_t end, double used, double wholeWord) const {
    const std::size_t cut = std::max<std::size_t>(end, 1);
    for (std::size_t next = end + 1; used <= wholeWord + roundingSlack; ++next) {
        if (next == rest_.size() || isSpace(rest_[next]) || isBreak(rest_[next])) return next;
        used += advances_[static_cast<unsigned char>(rest_[next])];
    }
    return cut;
}

bool LineCutter::isBreak(char byte) const {
    return byte == '\r' || byte == '\n' || (byte == '#' && hashSign_ == HashSign::BreaksLine);
}

/// Also drops the blanks after the line, and one break.
std::string_view LineCutter::take(std::size_t length) {
    const std::string_view line = rest_.substr(0, length);
    rest_.remove_prefix(length);
    while (!done() && isSpace(rest_.front()) && !isBreak(rest_.front())) rest_.remove_prefix(1);
    if (!done() && isBreak(rest_.front())) rest_.remove_prefix(rest_.starts_with("\r\n") ? 2 : 1);
    return withoutTrailingSpace(line);
}

}  // namespace selvane::standin::lumbrant
