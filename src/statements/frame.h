#pragma once

#include "layout/criteria.h"
#include "layout/grid.h"

// What the hand-ruled statements have in common.
namespace selvane::statements {

/// The caption band that has room for three lines.
inline const CaptionBand tallCaptions{.height = 105, .textHeight = 35, .depths = {{70}, {52, 88}, {35, 70, 105}}};

struct Statement {
    Text title;
    std::vector<Criterion> criteria;
    const Grid& grid;
    std::function<std::vector<Cell>(Host&, const Record&)> cells;
    std::optional<SumRow> sums;
    double threshold = 145;
};

/// A window without rows prints nothing, and does not even ask for the printer.
void printStatement(Host& host, const ListWindow& window, const Statement& statement);

/// "7/03/2021", or "7/2021" in a yearly series.
Text listNumber(const Record& document);
Text contractorName(Host& host, const Record& document);

}  // namespace selvane::statements
