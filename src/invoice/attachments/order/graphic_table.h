#pragma once

#include "invoice/attachments/order/order.h"

namespace selvane::advance {

/// A prepared table with a row for each line of the order, and sums of zero.
std::unique_ptr<DRUKARKATABELA> graphicTable(Host& host, const Order& order);

}  // namespace selvane::advance
