#pragma once

#include "invoice/text/content/invoice_content.h"
#include "invoice/text/content/sales_document.h"

namespace selvane::textmode {

/// Gives the content's table its columns, rows and sums by rate. A correction fills table 1 with its lines as they
/// were, and table 2 with them as they should be.
void fillItemTable(TrescFaktury& content, const SalesDocument& document);

}  // namespace selvane::textmode
