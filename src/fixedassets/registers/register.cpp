/*
 * Turns a Register into the parts that a list is printed from: a page head, a source of rows, and
 * the tests and ruling for the end of a page. The callbacks refer to the page, layout, assets and
 * criteria they were made with, so these must stay in place until printing ends. printRegister
 * does a whole run; a caller with more to print after the rows joins the parts itself.
 */
#include "fixedassets/registers/register.h"

#include "common/header_lines.h"
#include "layout/page_head.h"
#include "layout/signature.h"

namespace selvane::fixedassets {
namespace {

constexpr double clearance = 60;

void printPageHeader(Page& page, const Register& layout) {
    if (!layout.pageSuffix) return printWideHeader(page, textSplitX);
    page.y = DRUKNAGLOWEKSTRONYDOD(
        page, page.y, {.page = page.number, .part = page.part, .width = textSplitX, .suffix = *layout.pageSuffix});
}

void printCaptions(Page& page, const Register& layout) {
    if (showsLeft(page.part)) layout.description.printCaption(page);
    Grid others = layout.grid;
    // The description has drawn its own caption, so it is taken out of this copy of the grid. Its
    // column is known by the left edge, which column() passes on unchanged, so the exact
    // comparison holds.
    std::erase_if(others.columns, [&](const Column& column) { return column.from == layout.description.from; });
    others.printCaptions(page);
}

void printTotals(Page& page, const Grid& grid, const TotalsRow& row, const ColumnAmounts& totals) {
    page.y -= row.gapAbove;
    if (row.wholeOnBothSheets || showsLeft(page.part)) {
        page.text(page.lineBox(50, row.labelWidth, grid.textHeight), "R A Z E M");
    }
    std::size_t next = 0;
    for (const Column& column : grid.columns) {
        if (!column.summed) continue;
        // The index also moves past a summed column that this sheet doesn't show. Otherwise the
        // right sheet would begin with the totals of the left one.
        const Text total = page.host().ZLOTY(totals[next++]);
        if (row.wholeOnBothSheets || grid.shows(page, column))
            page.text(grid.cellBox(column, page.y), total, rightAligned);
    }
    page.y -= grid.textHeight;
}

Ruling ruling(const Register& layout, const Area& assets) {
    Ruling rules = layout.grid.ruling();
    if (!layout.rulesFillPage) return rules;
    // The capture copies the grid's own closing step before bottom is replaced, so close(page)
    // doesn't call this lambda again.
    rules.bottom = [&layout, &assets, close = rules.bottom](Page& page) {
        // Assets remain though y is still above the threshold, so a row was too high for the page.
        // With a threshold of 120, y at 180 drops to 0 and the rules reach the bottom; y at 110
        // stays.
        const bool rowDidNotFit = !assets.atEnd() && page.y > layout.threshold;
        if (rowDidNotFit) page.y = 0;
        close(page);
    };
    return rules;
}

}  // namespace

Grid registerGrid(std::vector<std::vector<double>> captionDepths, double leastRowHeight, std::vector<Column> columns) {
    return {.captions = {.height = 150, .textHeight = 31, .depths = std::move(captionDepths)},
            .textHeight = 35,
            .lineStep = 30,
            .rowHeight = leastRowHeight,
            .splitX = textSplitX,
            .columns = std::move(columns)};
}

void printRegisterHead(Page& page, const Register& layout, const std::vector<Text>& criteria, PageLine line) {
    if (line == PageLine::Printed) printPageHeader(page, layout);
    printWideTitle(page, layout.title + STRTRIM(page.host()[RokKsiegowy]));
    printWideCriteria(page, layout.criteriaCaption, criteria);
    printCaptions(page, layout);
    printUnitRow(page, layout.grid, layout.units);
}

PageFrame registerFrame(const Register& layout, const std::vector<Text>& criteria) {
    return {.head = [&](Page& top) { printRegisterHead(top, layout, criteria); }, .beforeBreak = signOff};
}

RowSource registerRows(const Page& page, const Register& layout, const Area& assets) {
    const auto row = [&](const Record& asset, int number) {
        return layout.grid.row(page, layout.cells(page, asset, number));
    };
    RowSource rows = rowsOf(assets, row);
    if (!rows.atEnd() || !layout.blankRowWhenEmpty) return rows;

    // Of a split page only the first sheet has the blank row.
    return rowsOf(1, [&page, &assets, row](std::size_t /*index*/, int number) {
        return showsRight(page.part) ? std::optional(row(assets, number)) : std::nullopt;
    });
}

ListLayout registerList(const Register& layout, const Area& assets) {
    const auto accepts = [&](const Page& page, const Row& row) {
        // A row 70 high needs y above 130 here. If its description takes only 40, the second test
        // lets it stay from just above 100, so y at 115 passes under RoomFor::Description and
        // fails under RoomFor::Row. That test measures the record on which assets stands.
        if (page.y > row.height + clearance) return true;
        return layout.roomFor == RoomFor::Description &&
               page.y > layout.description.cell(page, assets).height + clearance;
    };
    const auto foot = [&](Page& page, const ListState& list) {
        if (layout.totals) printTotals(page, layout.grid, *layout.totals, list.sums.total());
    };
    return {.threshold = layout.threshold, .accepts = accepts, .ruling = ruling(layout, assets), .foot = foot};
}

void printRegister(Page& page, const Register& layout, const ListWindow& window, const std::vector<Text>& criteria) {
    const ListedArea assets(window.area(page.host()));
    printList(page, registerFrame(layout, criteria), registerRows(page, layout, assets), registerList(layout, assets));
    // Breaks sign off the pages before them, so the last page is left to this call.
    signOff(page);
}

}  // namespace selvane::fixedassets
