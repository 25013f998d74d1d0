#pragma once

#include "invoice/text/content/invoice_content.h"

namespace selvane::textmode {

/// One copy of an invoice, ready for the printer but for its caption.
struct InvoicePages {
    std::vector<Lines> pages;
    std::optional<std::size_t> captionLine;  ///< The index, on every page, of the line left for the copy's caption.
};

InvoicePages layOutInvoice(Host& host, const TrescFaktury& content);

}  // namespace selvane::textmode
