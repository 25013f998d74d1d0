#pragma once

#include "invoice/text/table/pages.h"

namespace selvane::textmode {

/// What the text invoice needs of something that it carries: the order block, or the list of unpaid invoices.
class Attachment {
public:
    virtual ~Attachment() = default;

    /// Goes back to the start. Called once before the first page, within the invoice's translation.
    virtual void PrzygotujDoDrukuIglowej() = 0;
    /// Places what fits on the last page. False asks for a new page and another call; on a fresh page something
    /// must be placed.
    virtual bool DrukujIglowa(TextPages& pages) = 0;
};

}  // namespace selvane::textmode
