/*
 * Breaks the captions of a table's head into lines and draws them in boxes that share one middle
 * line. The constructor walks the printed columns, gives each caption its tier, and settles the
 * line counts last; drawing only places what was measured. The pen is held by reference and must
 * outlive the layout.
 */
#include "host/objects/table/head.h"

#include <algorithm>

#include "host/objects/cell_wrapper.h"

namespace selvane::standin {
namespace {

/// Captions are condensed this much before they take another line.
constexpr double captionSqueeze = 1.2;

}  // namespace

HeadLayout::HeadLayout(const Pen& pen, const TableColumns& columns, int headRows, Span span, double textHeight)
    : pen_(pen), textHeight_(textHeight) {
    const std::vector<Column>& printed = columns.printed();
    for (auto first = printed.begin(); first != printed.end();) {
        const TableColumn& cell = columns[first->upper];
        // A span is cut to the columns that are left: 3 on the second last column covers 2, and 0
        // counts as 1.
        const auto end = first + std::clamp<std::ptrdiff_t>(cell.columnSpan, 1, printed.end() - first);
        const bool stacked = std::any_of(first, end, [](const Column& column) { return bool(column.lower); });
        add(cell, {span.at(first->from), span.at((end - 1)->to)}, stacked ? Tier::Upper : Tier::Both);
        for (; stacked && first != end; ++first) {
            // A column without a lower cell gets an empty box, or the frame would have a gap under
            // the shared caption.
            add(first->lower ? columns[first->lower] : TableColumn{}, {span.at(first->from), span.at(first->to)},
                Tier::Lower);
        }
        first = end;
    }
    lowerLines_ = mostLines(Tier::Lower);
    const std::size_t allLines =
        std::max({mostLines(Tier::Upper) + lowerLines_, mostLines(Tier::Both), static_cast<std::size_t>(headRows)});
    // Spare lines go to the upper tier: with 1 upper line, 1 lower line and a full-height caption
    // of 3, the head has 3 lines and the upper tier takes 2 of them.
    upperLines_ = allLines - lowerLines_;
}

void HeadLayout::draw(double top) const {
    const double middle = top - textHeight_ * static_cast<double>(upperLines_);
    for (const Caption& caption : captions_) {
        const Rect box{.left = caption.span.left,
                       .bottom = caption.tier == Tier::Upper ? middle : top - height(),
                       .right = caption.span.right,
                       .top = caption.tier == Tier::Lower ? middle : top};
        pen_.tintedFrame(box);
        pen_.linesInMiddle(box, textHeight_, caption.lines, {.align = Align::Centre});
    }
}

void HeadLayout::add(const TableColumn& cell, Span span, Tier tier) {
    const double room = (span.right - span.left - 2 * Pen::inset) * captionSqueeze;
    captions_.push_back({span, tier, CellWrapper{pen_, textHeight_, room}(cell.title)});
}

std::size_t HeadLayout::mostLines(Tier tier) const {
    std::size_t most = 0;
    for (const Caption& caption : captions_) {
        // An empty caption still counts as one line, while a tier without captions counts 0.
        if (caption.tier == tier) most = std::max({most, caption.lines.size(), std::size_t{1}});
    }
    return most;
}

}  // namespace selvane::standin
