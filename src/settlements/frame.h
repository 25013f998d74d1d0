#pragma once

#include "layout/criteria.h"
#include "layout/grid.h"
#include "layout/ruled_list.h"

// What the pages of the settlement printouts have in common.
namespace selvane::settlements {

/// Where the rule that ends a page stops, however wide the table is.
inline constexpr double pageEndRuleWidth = 1900;
/// Between a band of captions and its table.
inline constexpr double captionGap = 15;

inline const CriteriaLayout criteriaLayout{
    .labelX = 250, .labelWidth = 280, .valueX = 550, .valueWidth = 1550, .lineHeight = 40, .gapAfter = 50};

/// The company's header, the title and the criteria.
void printListHead(Page& page, const Text& title, const std::vector<Criterion>& criteria = {});
/// A grid's captions, and the gap under them.
void printCaptions(Page& page, const Grid& grid);
/// Ends a page that another follows.
void endPage(Page& page);
/// A list with that page end, and the hook after its last page.
void printPages(Page& page, Draw head, RowSource rows, ListLayout layout);

/// "Bank 2026 rok".
Text withBookYear(Host& host, const Text& title);
/// "12/2026". Offsets are numbered within the book year, whatever their date.
Text offsetNumber(Host& host, int number);
/// Two neighbouring date criteria, the first at `from`: "<subject> od" and "do", or "<subject> do" alone.
void addPeriod(Criteria& criteria, int from, const Text& subject);
/// The name with the number that a filter holds, counted from 1; "" for any other number.
Text nameAt(const Input& filter, const std::vector<Text>& names);

/// A right-aligned column of amounts that ends 5 short of its edge, and has a sum.
Column summedColumn(double from, double to, std::vector<Text> caption);
/// A contractor's name over the address, each wrapped to its own width.
Cell nameAndAddress(const Canvas& canvas, const Text& shortName, double textHeight, double nameWidth,
                    double addressWidth);

inline constexpr const char* carriedLabel = "Przeniesienie z poprzedniej strony";
inline constexpr const char* pageSumsLabel = "Podsumowanie strony";
inline constexpr const char* totalLabel = "Razem";

using PrintSumRow = std::function<void(const Text& label, const ColumnAmounts& sums)>;

/// What has been carried, unless it is all zero; the page's own sums, if wanted; and the total.
void printSumRows(const RunningSums& sums, bool withPageSums, const PrintSumRow& printRow);

}  // namespace selvane::settlements
