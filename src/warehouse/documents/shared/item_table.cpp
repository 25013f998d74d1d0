/*
 * Prints a document's lines as a table that can run over several pages, with a note under each row
 * and sums at the foot. The constructor fills both the host's table and a parallel list of items
 * holding notes and amounts. The RuledList then calls back for the page top, the rows and the
 * foot. Those callbacks hold a pointer to the object, so it must stay where it is until its
 * section has been printed.
 */
#include "warehouse/documents/shared/item_table.h"

#include <algorithm>
#include <utility>

#include "layout/paged_table.h"
#include "warehouse/documents/shared/line_list.h"
#include "warehouse/documents/shared/notes.h"
#include "warehouse/documents/shared/pages.h"

namespace selvane::warehouse_documents {
namespace {

constexpr double textHeight = 45;

std::vector<ItemColumn> shownOf(std::vector<ItemColumn> columns) {
    // Hidden columns go before the headings are made, so that one index fits the columns, their
    // headings and their amounts.
    std::erase_if(columns, [](const ItemColumn& column) { return !column.shown; });
    return columns;
}

std::vector<TableColumn> headsOf(Host& host, const std::vector<ItemColumn>& columns) {
    std::vector<TableColumn> heads{{.title = "L.p.", .width = 75, .align = Align::Right, .itemLine = 2}};
    for (const ItemColumn& column : columns) heads.push_back(column.head);
    for (TableColumn& head : heads) head.title = host.TXTTRANSLATE(head.title);
    return heads;
}

}  // namespace

// Members are initialised in the order of their declaration, and columns_ and layout_ have to come
// before table_ and list_, which read them. The list learns the number of rows here, but items_ is
// filled only in the body, so no row may be requested before the constructor ends.
ItemTable::ItemTable(Host& host, std::vector<ItemColumn> columns, const std::vector<Line>& lines,
                     ItemTableLayout layout)
    : host_(host),
      columns_(shownOf(std::move(columns))),
      layout_(std::move(layout)),
      table_(host, headsOf(host, columns_)),
      list_(rowsOf(lines.size(), std::bind_front(&ItemTable::row, this)),
            {.threshold = layout_.threshold,
             .ruling = {.top = std::bind_front(&ItemTable::printTop, this)},
             .foot = std::bind_front(&ItemTable::printFoot, this),
             .whenEmpty = WhenEmpty::EmptyTable}) {
    table_->DrukujSumyWyczysc();
    for (const Line& line : lines) add(line);
}

Section ItemTable::section() {
    return itemSection(list_);
}

void ItemTable::printSums(Page& page) const {
    page.y = table_->DrukujSumy(0, page.y, 50);
}

void ItemTable::add(const Line& line) {
    Item& item = items_.emplace_back(Item{line.note});
    // The item is added first, so the size is already this line's number: 1 for the first line.
    std::vector<TableCell> cells{STRTRIM(static_cast<double>(items_.size()))};
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        cells.push_back(columns_[column].cell(line));
        item.amounts.add(column, cells.back().value.value_or(0));
    }
    table_.addRow(cells);
}

/// Of one of `columns_`, which do not count the number column.
double ItemTable::leftEdge(std::size_t column) const {
    // The table has the number column in front, so columns_[0] is its column 1.
    return table_->PolozenieKolumny(table_.column(column + 1), 0);
}

Row ItemTable::row(std::size_t index, int number) const {
    Row row = tableRow(*table_, number, textHeight);
    row.amounts = items_.at(index).amounts;
    row.tail = noteUnderRow(items_.at(index).note);
    return row;
}

Section ItemTable::noteUnderRow(const Text& note) const {
    const auto name = std::ranges::find(columns_, Align::Prose, [](const ItemColumn& c) { return c.head.align; });
    const double x = leftEdge(static_cast<std::size_t>(name - columns_.begin()));
    // With a right edge of 2100 and the name column at 500, the text starts at 505 and is 1590
    // wide, which leaves 5 units free on both sides.
    ContinuedText text(note, {.x = x + 5, .width = host_[DrukarkaPX] - 10 - x, .height = textHeight});
    return [this, text = std::move(text), underRow = true](Page& page) mutable {
        const double top = page.y;
        const Progress progress = text.print(page, lowestNoteY);
        // The section can be called again on the next page, and the text keeps what is still to be
        // printed. The exchange makes underRow true for the first call only, so later parts are
        // ruled only if the layout asks for it.
        if (std::exchange(underRow, false) || layout_.ruleContinuedNotes) ruleNote(page, top);
        return progress;
    };
}

// Called after the text is printed, when y is the note's lower edge and top its upper one.
void ItemTable::ruleNote(const Page& page, double top) const {
    const double right = host_[DrukarkaPX];
    page.verticalRule(0, page.y, top);
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        if (columns_[column].ruledBesideNotes) page.verticalRule(leftEdge(column), page.y, top);
    }
    page.verticalRule(right, page.y, top);
    page.rule(page.y, 0, right, Stroke::Thick);
}

void ItemTable::printTop(Page& page) const {
    // A page that only finishes the last note repeats the sums of the page before it.
    const ListState& list = list_.state();
    if (list.more && list.rowsPrinted < std::ssize(items_)) table_->DrukujSumyNastepnaStrona();

    printTableCaption(page, layout_.caption);
    if (!items_.empty()) page.y = table_->DrukujNaglowek(0, page.y, 40);
    ruleAcross(page);
}

void ItemTable::printFoot(Page& page, const ListState& list) const {
    if (items_.empty()) return;
    if (!layout_.foot) return printSums(page);

    std::vector<ColumnSum> sums;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        if (!columns_[column].head.summed) continue;
        const double width = table_->SzerokoscKolumny(table_.column(column + 1), 0);
        // Collected in column order, so a custom foot can pick a sum by its position among the
        // summed columns. The index into the totals is the one add() stored the amounts under.
        sums.push_back({leftEdge(column), width, list.sums.total()[column]});
    }
    layout_.foot(page, sums, list.more);
}

}  // namespace selvane::warehouse_documents
