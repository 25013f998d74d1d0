/*
 * Wraps remarks to the paper's width and places them one by one until one has to wait.
 */
#include "invoice/text/table/remarks.h"

namespace selvane::textmode {

Lines remarkLines(Host& host, const Remark& remark, int width) {
    Lines lines;
    if (!remark.caption.blank()) lines = wrapped(host, remark.caption + ":", width);
    append(lines, wrapped(host, remark.text, width));
    return lines;
}

bool placeRemark(Host& host, TextPages& pages, const Remark& remark) {
    const auto gap = remark.caption.blank() ? TextPages::Gap::None : TextPages::Gap::BlankLine;
    return pages.placeAtRight(remarkLines(host, remark, pages.paper().width), gap);
}

bool DrukujUwagi(Host& host, TextPages& pages, const Remarks& remarks, std::size_t& next) {
    while (next < remarks.size() && placeRemark(host, pages, remarks[next])) ++next;
    // On false, `next` still points at the remark that did not fit; an empty list is done at once.
    return next >= remarks.size();
}

}  // namespace selvane::textmode
