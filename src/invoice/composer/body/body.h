#pragma once

#include "invoice/composer/body/items.h"
#include "invoice/composer/body/totals.h"
#include "invoice/composer/body/trace.h"
#include "layout/page_flow.h"

namespace selvane::composer {

/// What one copy carries beside the document's own values. A section that it does not have is empty.
struct Attachments {
    Section order;
    Section unpaidInvoices;
    Text qrPayload;
};

/// Everything under the header of an invoice page. It reads its lines once, and no other record at all.
class Body {
public:
    Body(Host& host, BodyValues values, const LineSource& lines);

    /// Prints one copy from the top of the present page, with the frame's head on every page.
    void print(Page& page, const PageFrame& frame, const Attachments& attachments = {}, PageTrace trace = {}) const;

private:
    BodyValues values_;
    std::vector<ItemList> lists_;
    Totals totals_;
};

}  // namespace selvane::composer
