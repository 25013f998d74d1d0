#include "layout/continued_text.h"

#include <algorithm>

namespace selvane {
namespace {

bool leavesInk(char byte) {
    return static_cast<unsigned char>(byte) > ' ';
}

/// Where a piece may start: after a line break, as the printer library takes it (CR LF, CR or LF), provided that
/// neither the piece before nor the text after is blank, since a blank text would lose its empty lines.
/// In an address "#" breaks lines too; such a text stays whole.
std::vector<std::size_t> pieceStartsOf(const std::string& text, Align align) {
    const std::size_t lastInk = std::ranges::find_if(text.rbegin(), text.rend(), leavesInk).base() - text.begin();
    if (lastInk == 0) return {};
    std::vector<std::size_t> starts{0};
    if (align == Align::Address) return starts;
    bool ink = false;
    for (std::size_t at = 0; at < lastInk; ++at) {
        if (text[at] != '\r' && text[at] != '\n') {
            ink = ink || leavesInk(text[at]);
            continue;
        }
        if (text.compare(at, 2, "\r\n") == 0) ++at;
        if (ink && at + 1 < lastInk) {
            starts.push_back(at + 1);
            ink = false;
        }
    }
    return starts;
}

}  // namespace

ContinuedText::ContinuedText(Text text, TextColumn column)
    : text_(std::move(text)), column_(column), pieceStarts_(pieceStartsOf(text_.bytes(), column.style.align)) {
    if (column_.step == 0) column_.step = column_.height;
}

Text ContinuedText::piece(std::size_t index) const {
    if (pieceStarts_.size() == 1) return text_;
    const std::size_t from = pieceStarts_[index];
    const std::size_t to = index + 1 < pieceStarts_.size() ? pieceStarts_[index + 1] : text_.size();
    return Text::fromBytes(text_.bytes().substr(from, to - from));
}

Progress ContinuedText::print(Page& page, double lowestY) {
    // A line that ends exactly on the limit still goes, whatever residue the sums of steps have left.
    constexpr double onTheLimit = 1e-3;
    return printWhileTopAbove(page, lowestY + column_.height - onTheLimit);
}

Progress ContinuedText::printWhileAbove(Page& page, double room) {
    return printWhileTopAbove(page, room);
}

Progress ContinuedText::printWhileTopAbove(Page& page, double limit) {
    if (finished()) return Progress::Done;

    // A fresh page takes its first line, whose top is the page's y, whatever the limit.
    constexpr double belowTheTop = 1e-3;
    const double reserved = limit + page.reserve;
    const double lowest = page.fresh() ? std::min(reserved, page.y - belowTheTop) : reserved;
    for (; piece_ < pieceStarts_.size(); ++piece_, pieceLinesDone_ = 0) {
        const TextProgress progress = page.host().drawing.DRUKUJTEKSTCALYODLINII(
            page.surface(), page.lineBox(column_.x, column_.width, column_.height), piece(piece_),
            {column_.step, column_.style}, pieceLinesDone_, lowest);
        const int placed = progress.linesDone - pieceLinesDone_;
        if (placed > 0) page.markUsed();
        page.y -= placed * column_.step;
        linesDone_ += placed;
        pieceLinesDone_ = progress.linesDone;
        if (!progress.finished) return Progress::NeedsPage;
    }
    finished_ = true;
    return Progress::Done;
}

Section continuedText(Text text, TextColumn column, double lowestY) {
    return [rest = ContinuedText(std::move(text), column), lowestY](Page& page) mutable {
        return rest.print(page, lowestY);
    };
}

}  // namespace selvane
