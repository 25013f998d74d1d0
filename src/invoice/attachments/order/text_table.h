#pragma once

#include "invoice/attachments/order/order.h"
#include "invoice/text/table/content.h"

namespace selvane::advance {

/// The order's lines and their finished sums, for a character printer.
textmode::IglowaTabelaTresc textTable(Host& host, const Order& order);

}  // namespace selvane::advance
