#pragma once

#include "platform/host.h"

namespace selvane::lumpsum {

/// What the host's calculation object has worked out: for each period a row of amounts, by position from 1.
using ResultTable = std::vector<std::vector<double>>;

enum class SumsLayout {
    A,  ///< The amounts before the deductions beside those after them, with the amount to pay.
    B,  ///< The amounts with the deductions beside the cumulative ones.
};

struct SumsRequest {
    std::vector<Text> periods;  ///< The labels of the rows, in print order.
    Input calculation;          ///< The host's object, asked for the chosen period and for the two tables.
    Input choice;               ///< A list of entries whose first element is a name, and the position chosen in it.
    Value period;               ///< Handed to the calculation object as it came.
    SumsLayout layout = SumsLayout::A;
    int registerNumber = 0;  ///< 0 for the whole record.
};

/// The sums of the lump-sum record by rate for the chosen period, and the tables of every period.
void DRUKUJRYCZALTSUMY(Host& host, const SumsRequest& request);

}  // namespace selvane::lumpsum
