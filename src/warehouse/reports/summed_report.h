#pragma once

#include "warehouse/lists/listing.h"

// The frame of the warehouse reports that sum their values page by page: the sales with cost and profit, the
// slow-moving goods and the purchases. A page holds the title, the criteria, the captions, the rows while y is above
// 200 (the first row whatever is left), and the sums of the page, carried and in total; the report ends with the
// signature, on a page of its own under the title when the last sums leave y at 250 or lower.
namespace selvane::stock {

/// The rows under each page's table.
struct SumRows {
    /// Prints one row of grey boxes with its label and the sums, and lowers y by the row's height.
    std::function<void(Page&, const Text& label, const ColumnAmounts& sums)> print;
    /// Whether the sums carried from the earlier pages get a row; "Razem" adds them in any case.
    bool (ColumnAmounts::*showsCarried)() const = &ColumnAmounts::anyPositive;
    /// Further room under "Razem".
    double gapAfterTotal = 0;
};

struct SummedReport {
    Text title;
    /// Between the title and the criteria.
    Blocks underTitle;
    std::vector<Criterion> criteria;
    CriteriaLayout criteriaLayout;
    /// Under the criteria.
    Blocks captions;
    RowMaker row;
    Ruling ruling;
    /// None: the rows are not summed.
    std::optional<SumRows> sums;
};

/// One pass. An area without records prints the signature alone. The area is left selected, on its record.
void printSummedReport(Page& page, const Area& area, const SummedReport& report);

/// The criteria's caption stands beside the first of them; 20 of room follow the block.
CriteriaLayout criteriaColumns(double labelX, double valueX);

/// A criterion's text as the window holds it, blanks and all.
Text asGiven(const Input& value);

/// The caption band of one or two lines 30 high, 60 in all.
inline const CaptionBand reportCaptions{.height = 60, .textHeight = 30, .depths = {{45}, {30, 60}}};

/// For rows that end their own column rules: a thick rule under the captions and under the last row of a page, and a
/// thin one under each row, from where the column rules start again, with a grey band along it if the user prints
/// horizontal lines. It refers to the grid.
Ruling rulesUnderEachRow(const Grid& grid);

/// A grey box of a sum row, `height` high from y.
void printSumBox(const Page& page, double from, double to, double height);

}  // namespace selvane::stock
