#pragma once

#include "invoice/attachments/attached_list.h"
#include "invoice/attachments/order/order.h"

namespace selvane::advance {

/// The order's sums by rate and their total, at the right of the page. Lowers y.
void printVatSummary(Page& page, const Order& order, const AttachmentMetrics& metrics);

}  // namespace selvane::advance
