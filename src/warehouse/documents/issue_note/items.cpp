#include "warehouse/documents/issue_note/columns.h"
#include "warehouse/documents/shared/line_list.h"

namespace selvane::warehouse_documents {
namespace {

constexpr double sumsHeight = 45;

/// The name's cell stays open towards the note under it.
Row lineRow(const Canvas& canvas, const IssueColumns& columns, const Line& line, int number) {
    const Row cells = columns.grid().row(canvas, columns.cells(line, number));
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
    const auto top = [&](Page& page) {
        printTableCaption(page, listing.caption());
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

/// Lowers y by less than the row's height, since what follows mostly begins with a gap.
void printSums(Page& page, double labelTo, const std::vector<SumCell>& cells) {
    page.text(page.lineBox(labelTo - 290, 290, sumsHeight), "Razem", rightAligned);
    for (const auto& [from, to, text] : cells) {
        page.greyBox({from, page.y - sumsHeight}, {to, page.y});
        page.text(page.lineBox(from, to - from - 10, sumsHeight), text, rightAligned);
    }
    page.y -= 20;
}

}  // namespace

void printItems(Page& page, DocumentPages& pages, const IssueNote& note) {
    const IssueColumns columns(note);
    for (const Listing& listing : note.listings) {
        RuledList list = listOf(page, columns, listing, note.vatPayer ? 250 : 230);
        pages.print({itemSection(list)});
    }
    const std::vector<SumCell> cells = sumCells(note, columns);
    if (cells.empty()) return;
    pages.print({keptWhole(sumsHeight, [&](Page& foot) { printSums(foot, columns.quantityFrom(), cells); })},
                ruleEmptyTable);
}

}  // namespace selvane::warehouse_documents
