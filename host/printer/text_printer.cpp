/*
 * Gathers the lines of a text printout page by page, gives them to the output when the job ends,
 * and cuts texts into lines of a fixed number of columns. `pages_` doubles as the mark of an open
 * job: it gets one empty page at the start and is emptied when the job is taken, so adding a line
 * or a page outside a job throws. Cutting needs no job.
 */
#include "host/printer/text_printer.h"

#include <algorithm>
#include <utility>

#include "host/printer/line_cutter.h"

namespace selvane::standin::lumbrant {
namespace {

// With each advance at 1, the widths given to the cutter are counts of columns.
constexpr Advances oneColumnEach = [] {
    Advances advances{};
    advances.fill(1);
    return advances;
}();

/// A control character would take no column, and might be a command to the printer.
Text padded(std::string_view line, std::size_t width, Align align) {
    std::string bytes(line);
    std::replace_if(bytes.begin(), bytes.end(), isSpace, ' ');
    const Text text = Text::fromBytes(std::move(bytes));
    if (align == Align::Right) return text.paddedLeft(width);
    if (align == Align::Centre) return text.trimmedLeft().centred(width);
    return text.paddedRight(width);
}

}  // namespace

bool TextPrinter::IGLOWASTART() {
    if (!script_.outputReady) return false;
    pages_ = TextPages(1);
    ++log_.openJobs;
    return true;
}

void TextPrinter::IGLOWALINIA(const Text& line) {
    openJob().back().push_back(line);
}

void TextPrinter::IGLOWANASTEPNASTRONA() {
    openJob().emplace_back();
}

void TextPrinter::IGLOWAKONIEC() {
    // The job is closed before its pages are looked at, so one with nothing to print is closed
    // too. Empty pages are dropped at the end only; one between others stays.
    TextPages pages = takeJob();
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    if (!pages.empty()) output_.printText("Wydruk tekstowy", pages);
}

TextPages& TextPrinter::openJob() {
    if (pages_.empty()) throw Error("nothing can be printed before IGLOWASTART has opened a job");
    return pages_;
}

TextPages TextPrinter::takeJob() {
    if (!pages_.empty()) --log_.openJobs;
    return std::exchange(pages_, {});
}

std::vector<Text> TextPrinter::IGLOWATEKST(const Text& text, int width, Align align) {
    if (width <= 0) return {Text()};
    // The padding of a right-aligned number must not push its digits onto a second line.
    const std::string_view bytes = align == Align::Right ? withoutLeadingSpace(text.bytes()) : text.bytes();
    LineCutter cutter(bytes, oneColumnEach, HashSign::BreaksLine);
    std::vector<Text> lines;
    // Runs at least once, so an empty text still gives one padded line.
    do {
        lines.push_back(padded(cutter.next(width), static_cast<std::size_t>(width), align));
    } while (!cutter.done());
    return lines;
}

std::vector<Text> TextPrinter::IGLOWATEKSTA(const std::vector<Text>& texts, int width) {
    std::vector<Text> lines;
    for (const Text& text : texts) {
        for (Text& line : IGLOWATEKST(text, width, Align::Left)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace selvane::standin::lumbrant
