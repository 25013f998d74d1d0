/*
 * Keeps one rewritable status line on a terminal and wipes it before other text goes out. show
 * limits how often it draws, and progressText fits the words to the width. Other writers use a
 * stream whose buffer calls clear first, with shown_ telling both sides whether a line is up.
 */
#include "host/command/progress_line.h"

#include <utility>

#include "host/session/excerpt.h"

namespace selvane::standin {
namespace {

/// 4763 as "4,763".
std::string withThousands(int number) {
    std::string digits = std::to_string(number);
    // Commas go in from the right, so positions still to come stay valid: 1234567 gets one at 4,
    // then at 1.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The first `count` characters of UTF-8 text.
std::string leftCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // Stops only where a character starts, so none is cut in half.
        if (startsCharacter(text[at]) && seen++ == count) break;
    }
    return text.substr(0, at);
}

std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) count += startsCharacter(byte) ? 1 : 0;
    return count;
}

}  // namespace

std::string progressText(const PageProgress& progress, std::size_t columns) {
    std::string tail = progress.counting ? ": counting the pages, " + withThousands(progress.page)
                                         : ": page " + withThousands(progress.page);
    if (!progress.counting && progress.total >= progress.page) tail += " of " + withThousands(progress.total);
    std::string name = visible(progress.run);
    // One column is left free, so that the cursor never wraps to a line of its own.
    const std::size_t room = columns > characters(tail) + 1 ? columns - characters(tail) - 1 : 0;
    // With 20 columns and the tail ": page 7", room is 11: a name of 15 characters keeps 8 and
    // gains the dots.
    if (characters(name) > room && room > 3) name = leftCharacters(name, room - 3) + "...";
    return leftCharacters(name + tail, columns > 0 ? columns - 1 : 0);
}

ProgressLine::ProgressLine(std::ostream& terminal, int columns, Clock clock)
    : terminal_(terminal),
      columns_(columns > 0 ? static_cast<std::size_t>(columns) : 80),
      clock_(std::move(clock)),
      start_(clock_()) {}

ProgressLine::~ProgressLine() {
    clear();
}

void ProgressLine::show(const PageProgress& progress) {
    const auto now = clock_();
    // The interval counts only while a line is up, so after a clear the next call draws at once.
    if (now - start_ < delay || (shown_ && now - shownAt_ < interval)) return;
    terminal_ << '\r' << progressText(progress, columns_) << "\x1b[K" << std::flush;
    shown_ = true;
    shownAt_ = now;
}

void ProgressLine::clear() {
    // Writes nothing when no line is up, so repeated calls are harmless.
    if (!std::exchange(shown_, false)) return;
    terminal_ << "\r\x1b[K" << std::flush;
}

ProgressLine::ClearingBuffer::int_type ProgressLine::ClearingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    line_.clear();
    return line_.terminal_.rdbuf()->sputc(traits_type::to_char_type(c));
}

std::streamsize ProgressLine::ClearingBuffer::xsputn(const char* text, std::streamsize count) {
    line_.clear();
    return line_.terminal_.rdbuf()->sputn(text, count);
}

int ProgressLine::ClearingBuffer::sync() {
    return line_.terminal_.rdbuf()->pubsync();
}

}  // namespace selvane::standin
