#include "invoice/attachments/attached_list.h"

#include <cmath>

#include "common/multiline.h"

namespace selvane {

Progress AttachedList::print(Page& page, const Text& text, const AttachmentMetrics& metrics) {
    if (finished()) return Progress::Done;
    if (!rest_) {
        const TextColumn column{.width = page.host()[DrukarkaPX], .height = metrics.rowHeight, .style = style_};
        rest_.emplace(PODZIELHASHEMNALINIE(text), column);
    }

    // The lines are as high as rows, but the first stands only one text height below y.
    const double rise = metrics.rowHeight - metrics.textHeight;
    const double top = page.y += rise;
    const Progress progress = rest_->print(page, 230 - metrics.rowHeight);
    if (metrics.rowHeight > 0) linesPrinted_ += static_cast<int>(std::lround((top - page.y) / metrics.rowHeight));
    page.y -= rise + (finished() ? 10 : 0);
    return progress;
}

}  // namespace selvane
