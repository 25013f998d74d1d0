#pragma once

#include "invoice/text/table/content.h"

namespace selvane::textmode {

/// Shares a line out among the visible columns, in proportion to their declared widths, so that with the separators
/// they fill it. A hidden column gets 0, and a visible one at least 1, even on a line too short for that.
std::vector<int> characterWidths(const std::vector<Column>& columns, int lineWidth);

/// The characters that the widest figure of each column takes, its cells and its sums alike; 0 for a column of prose.
std::vector<int> widestFigures(Host& host, const IglowaTabelaTresc& content);

/// A figure broken over two lines reads as two other figures. A column of figures narrower than its widest
/// therefore takes the characters it lacks from the widest column of prose, as long as that keeps a few.
std::vector<int> withRoomForFigures(std::vector<int> widths, const std::vector<Column>& columns,
                                    const std::vector<int>& figures);

/// Turns the parts of a table into ruled lines. It knows nothing of pages.
class Ruling {
public:
    /// `figures` holds the widest figure of each column, as `widestFigures` gives it.
    Ruling(Host& host, std::vector<Column> columns, int lineWidth, const std::vector<int>& figures = {});

    /// The titles between two rules.
    const Lines& header() const { return header_; }
    const Text& plainRule() const { return header_.front(); }

    Lines row(const Cells& cells) const;
    /// Runs under all the columns but the first. A blank description has no lines.
    Lines description(const Text& text) const;

    /// False when exactly one visible column is summed.
    bool sumsSpanColumns() const { return firstSummed_ != lastSummed_; }
    /// The end of a table with a box of sums hanging from it, labelled "Razem". `sums` has one for each column.
    Lines sumsBox(const std::vector<double>& sums) const;

private:
    void findSummedRange();
    Lines buildHeader() const;
    Lines sumCell(int column, double sum) const;
    /// The visible widths of the columns `from` to `to`.
    std::vector<int> widthsOf(int from, int to) const;
    int columnCount() const { return static_cast<int>(columns_.size()); }

    Host& host_;
    std::vector<Column> columns_;
    int lineWidth_;
    std::vector<int> widths_;
    Text separator_;
    Lines header_;
    int firstSummed_ = 0;  ///< Without a visible summed column this is the last column,
    int lastSummed_ = 0;   ///< and this is the first.
};

}  // namespace selvane::textmode
