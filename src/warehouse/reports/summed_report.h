#pragma once

#include "warehouse/reports/stock_report_frame.h"

// The frame of the warehouse reports that sum their values page by page: the sales with cost and profit, the
// slow-moving goods and the purchases. A page holds the title, the criteria, the captions, the rows while y is above
// 200 (the first row whatever is left), and the sums of the page, carried and in total; the report ends with the
// signature, on a page of its own under the title when the last sums leave y at 250 or lower.
namespace selvane::stock {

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
    /// Under each page's rows: its sums (see `printReportSums`). None when the rows are not summed.
    std::function<void(Page&, const ListState&)> sums;
};

/// One pass. An area without records prints the signature alone. The area is left selected, on its record.
void printSummedReport(Page& page, const Area& area, const SummedReport& report);

/// A criterion's text as the window holds it, blanks and all.
Text asGiven(const Input& value);

/// For rows that end their own column rules: a thick rule under the captions and under the last row of a page, and a
/// thin one under each row, from where the column rules start again, with a grey band along it if the user prints
/// horizontal lines. It refers to the grid.
Ruling rulesUnderEachRow(const Grid& grid);

/// A grey box of a sum row, `height` high from y.
void printSumBox(const Page& page, double from, double to, double height);

}  // namespace selvane::stock
