#pragma once

#include "layout/criteria.h"
#include "layout/grid.h"

// What the statements have in common.
namespace selvane::statements {

/// The caption bands for two and for three lines.
inline const CaptionBand lowCaptions{.height = 70, .textHeight = 35, .depths = {{52}, {35, 70}}};
inline const CaptionBand tallCaptions{.height = 105, .textHeight = 35, .depths = {{70}, {52, 88}, {35, 70, 105}}};

/// The grid of a hand-ruled statement: its columns under a band of captions, every cell inset by 5 on either side.
Grid statementGrid(const CaptionBand& captions, std::vector<Column> columns);

/// The top of every page, down to the table.
void printHeading(Page& page, const Text& title, const std::vector<Criterion>& criteria);
/// The signature, if need be on a page of its own under the title.
void printClosing(Page& page, const Text& title);

/// A hand-ruled statement.
struct Statement {
    Text title;
    std::vector<Criterion> criteria;
    const Grid& grid;
    /// The area is selected, and stands on the document.
    std::function<Row(const Canvas&, const Area&)> row;
    Ruling ruling = grid.ruling();
    std::optional<SumRow> sums;
    double threshold = 145;
    std::function<void(Page&, const Text& title)> closing = printClosing;
};

/// A window without rows prints nothing, and does not even ask for the printer.
void printStatement(Host& host, const ListWindow& window, const Statement& statement);

/// "7/03/2021", or "7/2021" in a yearly series.
Text listNumber(const Record& document);
Text contractorName(const Record& document);
Text postingState(const Record& document);
/// "Tak" or "Nie"; the column's sum takes the value of the rows that say yes.
Cell yesOrNo(bool yes, double value = 0);

}  // namespace selvane::statements
