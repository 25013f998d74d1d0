#pragma once

#include "invoice/text/table/pages.h"

namespace selvane::textmode {

struct Remark {
    Text caption;  ///< Printed with a colon above the text, unless it is blank.
    Text text;

    friend bool operator==(const Remark&, const Remark&) = default;
};

using Remarks = std::vector<Remark>;

Lines remarkLines(Host& host, const Remark& remark, int width);

/// Places one remark whole, or returns false.
bool placeRemark(Host& host, TextPages& pages, const Remark& remark);

/// Places the remarks from index `next` on, and advances it. False when one of them has to wait for a new page.
bool DrukujUwagi(Host& host, TextPages& pages, const Remarks& remarks, std::size_t& next);

}  // namespace selvane::textmode
