#pragma once

#include "warehouse/lists/listing.h"
#include "warehouse/reports/stock_reports.h"

// The frame of the warehouse's reports, and what else they have in common beside the lists' frame.
namespace selvane::stock {

/// A report's pages: the title, the table's head (criteria and captions) and the rows while y is above the
/// threshold, the first of a page whatever is left, with the page's sums under them; then the signature, 220 lower,
/// on a page of its own when the last sums leave y at 250 or lower. An area without records gives the signature alone.
struct Report {
    Blocks title;
    Blocks tableHead;
    RowMaker row;
    Ruling ruling;
    /// Under each page's rows (see `printReportSums`). None when the rows are not summed.
    std::function<void(Page&, const ListState&)> sums;
    double threshold = 200;
    /// Of the page that the signature takes alone; by default the whole title.
    std::optional<Blocks> signaturePageTitle;
};

/// One pass, and a whole run. The area is left selected, on its record.
void printReport(Page& page, const Area& area, const Report& report);
void printReport(const RunOptions& run, const Area& area, const Report& report);

/// Prints one sum row with its label from y, and lowers y by its height.
using SumRowPrinter = std::function<void(Page&, const Text& label, const ColumnAmounts& sums)>;
using CarriedTest = std::function<bool(const ColumnAmounts& carried)>;

/// Where a report's sum rows print their label and their amounts. The amounts are those of the summed columns of
/// `boxes`, in order; a list may sum more than it prints.
struct ReportSums {
    Grid boxes;
    SumRow label;
    /// Whether the sums carried from earlier pages get a row of their own.
    CarriedTest showsCarried;
};

/// Under a page's rows: "Suma strony" when the list runs over pages or does not start on page 1, the carried sums
/// when `showsCarried` wants them, and "Razem".
void printReportSums(Page& page, const ReportSums& rows, const ListState& list);
/// The same, for sum rows of a shape of their own.
void printReportSums(Page& page, const ListState& list, const CarriedTest& showsCarried, const SumRowPrinter& printRow);
/// The same as the foot of a list. It refers to the rows.
std::function<void(Page&, const ListState&)> reportFoot(const ReportSums& rows);

/// The criteria under a report's title: the caption beside the first of them, lines 40 high, and 20 of room after.
CriteriaLayout reportCriteria(double labelX = 400, double valueX = 800);
/// The caption band of one or two lines 30 high, 60 in all.
inline const CaptionBand reportCaptions{.height = 60, .textHeight = 30, .depths = {{45}, {30, 60}}};

/// Whether the carried sum of a column is above 0; any of several columns.
std::function<bool(const ColumnAmounts&)> carriedAbove0(std::vector<std::size_t> columns);

/// "[Magazyn GLOWNY Magazyn główny" + `more` + "]", the warehouse as the host holds it.
Text warehouseOf(Host& host, const Text& more = {});
/// "[Magazyn GLOWNY Magazyn główny z okresu od 01-01-2026 do 31-03-2026]".
Text warehousePeriod(Host& host, const ListWindow& window);

/// A criterion's text as the window holds it, blanks and all.
Text asGiven(const Input& value);

/// For rows that end their own column rules: a thick rule under the captions and under the last row of a page, and a
/// thin one under each row, from where the column rules start again, with a grey band along it if the user prints
/// horizontal lines. It refers to the grid.
Ruling rulesUnderEachRow(const Grid& grid);

/// For rows of two tiers, a line of columns over a text across the table: thick rules above and below the rows, and
/// under each row a thin rule, to which the column rules at `edges` run down.
Ruling twoTierRuling(std::vector<double> edges);
/// Under the first tier of a row whose top is `top`: the column rules at `edges` end there, a partial rule runs from
/// `from` to the table's end, and the rules of the tier below start.
void endFirstTier(const Page& page, double top, double height, const std::vector<double>& edges, double from);

/// A grey box of a sum row, `height` high from y.
void printSumBox(const Page& page, double from, double to, double height);

/// The title of a turnover listing and its subject: a goods item's name, or a contractor's name and address.
Text subjectTitle(Text title, const TurnoverSubject& subject);
/// The title, 60 high, the subject's lines that are not blank, 60 high each, and a gap of 10.
Blocks subjectHead(Host& host, const Text& title, const TurnoverSubject& subject);

}  // namespace selvane::stock
