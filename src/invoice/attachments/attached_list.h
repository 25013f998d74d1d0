#pragma once

#include "layout/continued_text.h"

namespace selvane {

/// The measures that an invoice hands to the blocks that it carries.
struct AttachmentMetrics {
    double textHeight = 40;  ///< Of column captions and labels.
    double rowHeight = 45;
    double limit = 100;  ///< What the room tests keep free, on top of the page's reserve.
};

/// A list whose lines are separated by "#", over the whole width of the field and over as many pages as it needs.
class AttachedList {
public:
    explicit AttachedList(TextStyle style = {}) : style_(style) {}

    /// Every call must give the same text and metrics.
    Progress print(Page& page, const Text& text, const AttachmentMetrics& metrics);
    bool finished() const { return rest_ && rest_->finished(); }
    int linesPrinted() const { return linesPrinted_; }

private:
    TextStyle style_;
    std::optional<ContinuedText> rest_;
    int linesPrinted_ = 0;
};

}  // namespace selvane
