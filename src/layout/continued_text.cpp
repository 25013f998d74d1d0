#include "layout/continued_text.h"

#include <algorithm>

namespace selvane {

ContinuedText::ContinuedText(Text text, TextColumn column) : text_(std::move(text)), column_(column) {
    if (column_.step == 0) column_.step = column_.height;
}

Progress ContinuedText::print(Page& page, double lowestY) {
    if (finished()) return Progress::Done;

    const TextBox firstLine = page.lineBox(column_.x, column_.width, column_.height);
    const double limit = page.fresh() ? std::min(lowestY + page.reserve, firstLine.y) : lowestY + page.reserve;
    const int before = progress_.linesDone;
    progress_ = page.host().drawing.DRUKUJTEKSTCALYODLINII(page.surface(), firstLine, text_,
                                                           {column_.step, column_.style}, before, limit);
    if (progress_.linesDone > before) page.markUsed();
    page.y -= (progress_.linesDone - before) * column_.step;
    return finished() ? Progress::Done : Progress::NeedsPage;
}

Section continuedText(Text text, TextColumn column, double lowestY) {
    return [rest = ContinuedText(std::move(text), column), lowestY](Page& page) mutable {
        return rest.print(page, lowestY);
    };
}

}  // namespace selvane
