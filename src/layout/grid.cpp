/*
 * Draws a table from column data: the grey band of captions, rows of cells, a row of sums and the
 * rules between them. `row` measures the cells and takes their amounts at once, but returns a
 * closure that draws them later, at the y and on the sheet of the page it gets. Captions, cells
 * and sums ask `shows`, so the same calls can run for both sheets of a split page. Captions and
 * the sum row lower y; a row's drawing and the rules leave it alone.
 */
#include "layout/grid.h"

#include <algorithm>

#include "layout/split_sheets.h"

namespace selvane {
namespace {

TextBox boxBetween(double from, double to, Inset inset, double top, double height) {
    // A column from 100 to 300 with insets of 10, at top 500 and height 45, gives a box at x 110
    // and y 455, 180 wide.
    return {from + inset.left, top - height, to - from - inset.left - inset.right, height};
}

// The column's own depths come first, then the band's for that number of lines, then centring. Two
// lines of 30 in a band of 100 leave 40 free, half of it above, so their lower edges lie at 50 and
// 80.
double captionDepth(const CaptionBand& band, const Column& column, std::size_t line) {
    const std::size_t lines = column.caption.size();
    if (!column.captionDepths.empty()) return column.captionDepths.at(line);
    // The caller's loop runs only for a caption with at least one line, so `lines - 1` cannot wrap
    // round.
    if (lines <= band.depths.size()) return band.depths[lines - 1].at(line);
    const double height = column.captionHeight.value_or(band.textHeight);
    return (band.height - static_cast<double>(lines) * height) / 2 + static_cast<double>(line + 1) * height;
}

void printCaption(const Page& page, const CaptionBand& band, const Column& column) {
    page.greyBox({column.from, page.y - band.height}, {column.to, page.y});
    for (std::size_t line = 0; line < column.caption.size(); ++line) {
        const TextBox box{column.from, page.y - captionDepth(band, column, line), column.to - column.from,
                          column.captionHeight.value_or(band.textHeight)};
        page.text(box, column.caption[line], centred);
    }
}

double cellHeight(const Canvas& canvas, const Grid& grid, const Column& column, const Cell& cell) {
    // A drawn cell states its own height, and a text of another fit usually leaves it at 0, so the
    // row's minimum decides.
    if (cell.draw || column.fit != Fit::Wrapped) return cell.height;
    return canvas.wrappedHeight(grid.cellBox(column, 0), cell.text, {.step = grid.lineStep});
}

void printText(const Canvas& canvas, const Grid& grid, const Column& column, const Cell& cell, TextBox box) {
    const TextStyle style{.align = cell.align.value_or(column.align)};
    switch (column.fit) {
        case Fit::Condensed: canvas.text(box, cell.text, style); break;
        case Fit::OneLine: canvas.fitted(box, cell.text, style); break;
        case Fit::TwoLines: canvas.fitted(box, cell.text, {grid.lineStep, style}, 2); break;
        case Fit::Wrapped: canvas.wrapped(box, cell.text, {grid.lineStep, style}); break;
    }
}

}  // namespace

void Grid::printCaptions(Page& page) const {
    for (const Column& column : columns) {
        if (shows(page, column)) printCaption(page, captions, column);
    }
    page.y -= captions.height;
}

Row Grid::row(const Canvas& canvas, std::vector<Cell> cells) const {
    // Cells and columns are paired by index below, so a short row would be read past its end.
    if (cells.size() != columns.size()) throw Error("a row does not have one cell for each column");

    Row row{.height = rowHeight > 0 ? rowHeight : textHeight,
            .amounts = ColumnAmounts(static_cast<std::size_t>(std::ranges::count_if(columns, &Column::summed)))};
    std::size_t sum = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        row.height = std::max(row.height, cellHeight(canvas, *this, columns[i], cells[i]));
        // Amounts are numbered by summed column, not by column: if only columns 1 and 3 are
        // summed, they fill 0 and 1. `printSumRow` counts the same way.
        if (columns[i].summed) row.amounts.add(sum++, cells[i].amount);
    }
    // The cells are moved only after they have been measured. Drawing merely reads them, so the
    // closure can run again for a second sheet.
    row.draw = [this, cells = std::move(cells)](Page& page) {
        // The texts are drawn on the surface of the moment, read once; a drawn cell runs the printout's own code.
        std::optional<Canvas> bound;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Cell& cell = cells[i];
            if (!shows(page, columns[i])) continue;
            const TextBox box = cellBox(columns[i], page.y);
            if (cell.draw) {
                cell.draw(page, box);
                // The cell's own code may have changed what the bound canvas holds, so the next
                // text binds afresh.
                bound.reset();
            } else if (!cell.text.empty()) {
                if (!bound) bound = page.bound();
                printText(*bound, *this, columns[i], cell, box);
            }
        }
    };
    return row;
}

void Grid::printSumRow(Page& page, const SumRow& layout, const Text& label, const ColumnAmounts& sums) const {
    const double height = layout.height.value_or(textHeight);
    const Canvas canvas = page.bound();
    const auto printBox = [&](const Column& column, Inset margins, const Text& text, Align align) {
        if (!shows(page, column)) return;
        canvas.greyBox({column.from, page.y - height}, {column.to, page.y});
        const TextBox box = boxBetween(column.from, column.to, margins, page.y, layout.textHeight.value_or(height));
        canvas.text(box, text, {align});
    };

    // The label passes as a column with only its edges set, so its left edge decides which sheet
    // shows it.
    printBox({layout.labelFrom, layout.labelTo}, layout.labelInset, label, layout.labelAlign);
    std::size_t next = 0;
    for (const Column& column : columns) {
        if (!column.summed) continue;
        const double sum = sums[next++];
        // A hidden zero empties only the text; the grey box is still drawn.
        const bool hidden = layout.hideZeros && isZero(sum) && page.host()[ukryjWartoscZero];
        printBox(column, layout.amountInset.value_or(column.inset.value_or(inset)),
                 hidden ? Text() : (page.host().formats.*column.sumFormat)(sum), Align::Right);
    }
    page.y -= height;
}

void Grid::rule(const Page& page, Stroke stroke) const {
    if (splitX) return DRUKILINIA(page, *splitX, page.part, page.y, stroke);
    page.rule(page.y, columns.front().from, columns.back().to, stroke);
}

void Grid::endColumnRules(const Page& page) const {
    std::vector<double> edges;
    for (const Column& column : columns) {
        if (!shows(page, column)) continue;
        // Columns that touch share one rule: 0 to 100 and 100 to 250 give 0, 100, 250. If the
        // second starts at 120, both 100 and 120 are kept.
        if (edges.empty() || edges.back() != column.from) edges.push_back(column.from);
        edges.push_back(column.to);
    }
    page.endColumnRules(page.y, edges);
}

Ruling Grid::ruling() const {
    return {
        .top =
            [this](Page& page) {
                page.startColumnRules(page.y);
                rule(page, Stroke::Thick);
            },
        .afterRow = [this](Page& page) { rule(page); },
        .bottom =
            [this](Page& page) {
                rule(page, Stroke::Thick);
                endColumnRules(page);
            },
    };
}

bool Grid::shows(const Page& page, const Column& column) const {
    if (!splitX) return true;
    // Only the left edge counts: with a split at 1000, a column from 900 to 1100 belongs to the
    // left sheet.
    return column.from < *splitX ? showsLeft(page.part) : showsRight(page.part);
}

TextBox Grid::cellBox(const Column& column, double top) const {
    return boxBetween(column.from, column.to, column.inset.value_or(inset), top,
                      column.textHeight.value_or(textHeight));
}

}  // namespace selvane
