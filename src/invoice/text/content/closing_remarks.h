#pragma once

#include "invoice/text/content/invoice_content.h"
#include "invoice/text/content/sales_document.h"

namespace selvane::textmode {

/// Appends what follows the sums: the amount due, the notes, the legal notices, the exchange rate and the footer.
/// The content's currency and its item table must be complete.
void addClosingRemarks(TrescFaktury& content, const SalesDocument& document);

}  // namespace selvane::textmode
