/*
 * Prints the item table of an issue note, once for each listing, and under the last one a row of
 * sums. Lines become rows with their notes as tails, the rows become a list with its rules, and
 * DocumentPages places the list on the pages. The columns are built once in printItems and shared
 * by the tables and the sums, which keeps the sums under their columns. Rows and lists only refer
 * to them, so the columns must live until printing is done.
 */
#include "warehouse/documents/issue_note/columns.h"
#include "warehouse/documents/shared/line_list.h"

namespace selvane::warehouse_documents {
namespace {

constexpr double sumsHeight = 45;

/// The name's cell stays open towards the note under it.
Row lineRow(const Canvas& canvas, const IssueColumns& columns, const Line& line, int number) {
    const Row cells = columns.grid().row(canvas, columns.cells(line, number));
    // The cells are copied into the closure while the columns are borrowed. The column rules are
    // started before y drops and ended after it, so that they span the height of the row.
    const auto draw = [&columns, cells](Page& page) {
        page.startColumnRules(page.y);
        cells.draw(page);
        page.y -= cells.height;
        page.rule(page.y, columns.quantityFrom(), 2100);
        columns.grid().endColumnRules(page);
    };
    return {.height = cells.height, .draw = draw, .tail = noteBand(line.note, 2020)};
}

RuledList listOf(const Canvas& canvas, const IssueColumns& columns, const Listing& listing, double threshold) {
    const auto row = [&](std::size_t index, int number) {
        return lineRow(canvas, columns, listing.lines.at(index), number);
    };
    // Borrows the columns and the listing, so both must outlive the returned list.
    const auto top = [&](Page& page) {
        printTableCaption(page, listing.caption());
        // An empty listing keeps its caption and the rule, but gets no column captions.
        if (!listing.lines.empty()) columns.grid().printCaptions(page);
        ruleAcross(page);
    };
    return {rowsOf(listing.lines.size(), row),
            {.threshold = threshold, .ruling = {top, closeNoteBand, ruleAcross}, .whenEmpty = WhenEmpty::EmptyTable}};
}

struct SumCell {
    double from = 0;
    double to = 0;
    Text text;
};

/// A plain note has its value in the summary instead.
std::vector<SumCell> sumCells(const IssueNote& note, const IssueColumns& columns) {
    Host& host = note.host();
    // The names are bound by position to the members of TableSums. All three are doubles, so a new
    // order there would swap the sums without an error.
    const auto& [value, quantity, weight] = note.lastTable;
    std::vector<SumCell> cells;
    if (host[MagazynDrukujIlosc]) {
        cells.push_back({columns.quantityFrom(), columns.quantityFrom() + 150, host.ZLOTYILOSC(quantity)});
    }
    if (host[WZWAGA]) {
        cells.push_back({columns.weightFrom(), columns.weightFrom() + 150, host.formats.ZLOTYMPP(weight, 3)});
    }
    if (host[NaWZDrukujCeny] && note.isCorrection()) {
        cells.push_back({columns.valueFrom(), columns.valueTo(), host.ZLOTY(value)});
    }
    return cells;
}

/// What follows a plain note's row begins with a gap, so y drops by less than the row's height. A correction's notes
/// follow without one, and take the row's full height so as not to run into it.
double sumsDrop(const IssueNote& note) {
    return note.isCorrection() ? sumsHeight : 20;
}

void printSums(Page& page, double labelTo, const std::vector<SumCell>& cells, double drop) {
    // The label ends at labelTo, the left edge of the quantity column, whether or not a quantity
    // is summed.
    page.text(page.lineBox(labelTo - 290, 290, sumsHeight), "Razem", rightAligned);
    for (const auto& [from, to, text] : cells) {
        page.greyBox({from, page.y - sumsHeight}, {to, page.y});
        // The text stops 10 short of the box: a cell from 1500 to 1650 gets a text 140 wide.
        page.text(page.lineBox(from, to - from - 10, sumsHeight), text, rightAligned);
    }
    // For a plain note y ends 25 above the foot of the boxes, since it drops by 20 and they are 45
    // high.
    page.y -= drop;
}

}  // namespace

void printItems(Page& page, DocumentPages& pages, const IssueNote& note) {
    const IssueColumns columns(note);
    for (const Listing& listing : note.listings) {
        RuledList list = listOf(page, columns, listing, note.vatPayer ? 250 : 230);
        pages.print({itemSection(list)});
    }
    const std::vector<SumCell> cells = sumCells(note, columns);
    // With no sum switched on there is no row at all, and y stays where the table ended.
    if (cells.empty()) return;
    // The closure borrows the cells and columns of this call, so the section must not be kept
    // beyond it.
    pages.print(
        {keptWhole(sumsHeight, [&](Page& foot) { printSums(foot, columns.quantityFrom(), cells, sumsDrop(note)); })},
        ruleEmptyTable);
}

}  // namespace selvane::warehouse_documents
