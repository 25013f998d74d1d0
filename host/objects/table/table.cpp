/*
 * Stores the rows of a table as texts and numbers, and lays out head, rows and sums when they are
 * drawn or measured. The calls that draw a head, a row or the sums take the upper edge and return
 * the lower one, from which the caller goes on. The last row layout is used again while row, span,
 * text height and change count stay the same, so whatever changes the columns or rows must raise
 * that count.
 */
#include "host/objects/table/table.h"

#include "host/objects/table/head.h"
#include "host/objects/table/report.h"

namespace selvane::standin {
namespace {

/// Only its column tells a count from money; a number in a plain column keeps the decimals that it needs.
int decimalsOf(const TableColumn& column, double number) {
    if (column.decimals) return *column.decimals;
    if (column.summed) return 2;
    // 2.5 gets 2 decimals and 0.125 gets 4, while 3.00001 gets none, since at four decimals it
    // equals 3.
    const double exact = ZAOKRAGLIJ(number, 4);
    if (ZAOKRAGLIJ(number, 0) == exact) return 0;
    return ZAOKRAGLIJ(number, 2) == exact ? 2 : 4;
}

}  // namespace

void PrintedTable::IloscWierszy(int rows) {
    if (rows != 1 && rows != 2) throw Error("IloscWierszy: a table's head has 1 or 2 rows");
    // The change count stays as it is: row layouts do not depend on this number, and the head is
    // laid out anew at each call.
    headRows_ = rows;
}

double PrintedTable::PolozenieKolumny(ColumnId column, double fallback) {
    const Column* found = columns_.find(column);
    // The fallback serves a cell that is unknown, omitted or without width. The lower cell of a
    // pair has the position of the column it shares.
    return found == nullptr ? fallback : from(0).at(found->from);
}

double PrintedTable::SzerokoscKolumny(ColumnId column, double fallback) {
    const Column* found = columns_.find(column);
    return found == nullptr ? fallback : from(0).at(found->to) - from(0).at(found->from);
}

void PrintedTable::Dodaj(ColumnId column, const Value& content, std::optional<double> value) {
    if (!columns_.has(column)) return;
    TableCell cell = cellOf(columns_[column], content);
    if (value) {
        cell.value = value;
        // Where no column is marked as summed, this is what makes the column a summed one. A
        // number found in the content fills the cell's value but does not mark the column.
        sums_.noteValue(column);
    }
    lastRow().set(column, std::move(cell));
    ++changes_;
}

void PrintedTable::addSpanning(ColumnId column, const Text& text) {
    if (!columns_.has(column)) return;
    // Without a value the cell stays out of the sums.
    lastRow().set(column, {.text = text.trimmed(), .spanning = true});
    ++changes_;
}

double PrintedTable::DrukujNaglowek(double x, double y, double height) {
    const Pen pen(host_);
    const HeadLayout head(pen, columns_, headRows_, from(x), height);
    head.draw(y);
    return y - head.height();
}

double PrintedTable::DrukujWiersz(int row, double x, double y, double height) {
    const Pen pen(host_);
    const RowLayout& layout = layoutOf(pen, row, from(x), height);
    layout.draw(pen, y);
    return y - layout.height();
}

void PrintedTable::DodrukujZamkniecie(double x, double top, double bottom) {
    if (top == bottom) return;
    const Pen pen(host_);
    const Span span = from(x);
    for (const Column& column : columns_.printed()) pen.columnRule(span.at(column.from), top, bottom);
    pen.columnRule(span.right, top, bottom);
    pen.rule(bottom, span.left, span.right);
}

double PrintedTable::headHeight(double height) {
    return HeadLayout(Pen(host_), columns_, headRows_, from(0), height).height();
}

double PrintedTable::rowHeight(int row, double height) {
    // Measured from 0: a row then drawn from another x has another width, so it is laid out again
    // and may differ in height.
    return layoutOf(Pen(host_), row, from(0), height).height();
}

const RowLayout& PrintedTable::layoutOf(const Pen& pen, int row, Span span, double height) {
    const bool same = layout_ && laid_.row == row && laid_.changes == changes_ && laid_.span.left == span.left &&
                      laid_.span.right == span.right && laid_.height == height;
    if (!same) {
        // Looked up first, so that a wrong row number throws while the kept layout is still whole.
        const TableRow& cells = rowAt(row);
        layout_.reset();
        // Built in place, because the reference inside RowLayout rules out assignment. If this
        // throws, layout_ is left empty and the next call lays out again.
        layout_.emplace(pen, columns_, cells, span, height);
        laid_ = {.row = row, .changes = changes_, .span = span, .height = height};
    }
    return *layout_;
}

double PrintedTable::DrukujSumy(double x, double y, double height) {
    // With DrukarkaPisz off, as while a list measures its foot, every drawing call draws nothing.
    if (host_[DrukarkaPisz]) sums_.draw(host_, from(x), y, height);
    // The height counts even when nothing was drawn, so that measuring and printing agree.
    return y - sums_.height(height);
}

void PrintedTable::drukuj() {
    printReport(host_, *this, criteria_);
}

const TableRow& PrintedTable::rowAt(int row) const {
    // Rows are numbered from 1, so 0 and rowCount() + 1 both throw.
    if (row < 1 || row > std::ssize(rows_)) throw Error("the table has no row " + std::to_string(row));
    return rows_[static_cast<std::size_t>(row - 1)];
}

TableRow& PrintedTable::lastRow() {
    if (rows_.empty()) throw Error("a table was given a cell before NastepnyWiersz");
    return rows_.back();
}

TableCell PrintedTable::cellOf(const TableColumn& column, const Value& content) const {
    if (content.isNil()) return {};
    if (content.is(Value::Kind::Date)) return {content.isEmpty() ? Text() : host_.DTOCDRUK(content.date())};
    if (content.is(Value::Kind::Text)) return {content.text().trimmed()};
    if (!content.is(Value::Kind::Number)) return {Input(content, "column " + column.title.utf8()).text().trimmed()};

    // The sums take the number as it is printed, so that the column adds up on paper.
    const int decimals = decimalsOf(column, content.number());
    // In a column with 2 decimals, two cells of 1.004 print as 1.00 and add up to 2.00; unrounded,
    // they would give 2.008 and print as 2.01.
    return {host_.formats.ZLOTYMPP(content.number(), decimals), ZAOKRAGLIJ(content.number(), decimals)};
}

}  // namespace selvane::standin
