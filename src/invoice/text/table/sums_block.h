#pragma once

#include "invoice/text/table/content.h"

namespace selvane::textmode {

enum class SumColumns { NetVatGross = 0, NetGross = 1, Net = 2 };

/// The default is the plainest table: the first amount column alone, in the home currency.
struct SumsStyle {
    SumColumns columns = SumColumns::Net;
    Text currency;
    double rate = 1;  ///< As quoted, which for some currencies is the price of 100.
};

/// The ruled table of a content's ready sums: one block in złoty, after one in the currency if that is foreign.
std::vector<Lines> sumsBlocks(Host& host, const IglowaTabelaTresc& content, const TextPaper& paper,
                              const SumsStyle& style);

}  // namespace selvane::textmode
