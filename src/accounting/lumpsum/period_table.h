#pragma once

#include "accounting/lumpsum/record_sums.h"
#include "layout/page_flow.h"

namespace selvane::lumpsum {

struct PeriodColumn {
    std::vector<Text> caption;  ///< One line, or two of which the second may be empty.
    int position = 0;           ///< Of the amount in a row of the result table, from 1.
};

/// The amount at a position, from 1, of a row, from 0. Refuses one that the host's table does not have.
double amountAt(const ResultTable& table, std::size_t row, int position);

/// "Przychód" and "Ryczałt" over each rate.
std::vector<PeriodColumn> ratePairs(const std::vector<double>& rates);

struct PeriodTableLayout {
    const char* title = "";
    std::vector<PeriodColumn> columns;
    double gapAfter = 0;  ///< Below the table, besides the usual 15.
};

/// A row for each period under a band of captions, the label column 150 wide and the amount columns sharing the
/// rest of the page. It waits for a page with room for the whole of it; on a fresh page too short for it, it goes on
/// over the next pages, under its captions again.
class PeriodTable {
public:
    /// Both tables must outlive it; `rows` of them are printed.
    PeriodTable(PeriodTableLayout layout, const std::vector<Text>& labels, const ResultTable& table, std::size_t rows);

    /// It refers to the table.
    Section section();

private:
    Progress print(Page& page);
    void printCaptions(Page& page) const;
    void printRow(Page& page, std::size_t row) const;
    double height() const;
    double x(std::size_t column) const;
    double right() const { return x(layout_.columns.size()); }

    PeriodTableLayout layout_;
    const std::vector<Text>& labels_;
    const ResultTable& table_;
    std::size_t rows_;
    std::size_t next_ = 0;
};

}  // namespace selvane::lumpsum
