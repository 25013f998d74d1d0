#pragma once

#include "common/pricing.h"
#include "layout/page.h"

namespace selvane::warehouse_documents {

/// The summary by VAT rate, from x 1200 to 2100: the totals first, then the rates that do not come to nothing.
struct VatTable {
    double vatFrom = 0;  ///< The left edge of the VAT column.
    double totalLabelWidth = 0;
    double amountInset = 0;  ///< From the right edge of a column.
    double labelRise = 0;    ///< Of the rates' labels, and of the frames' bottom, above the rows' lower edge.
    double frameDepth = 0;   ///< Where the frames of the rates' columns begin, below the table's top.
    Date rateDate;
    Text notSubjectLabel = "np.";
    bool hideVat = false;

    /// Lowers y to the last row's lower edge.
    void print(Page& page, const RateSums& sums) const;
};

/// Works the VAT of each rate out from its sum, by the percentages of a date.
void settle(RateSums& sums, Host& host, Prices side, Date date);

}  // namespace selvane::warehouse_documents
