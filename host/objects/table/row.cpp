/*
 * Breaks the cells of one item into lines and draws them as a framed row. The constructor first
 * makes a box for each column or run of columns, then may widen the first prose box into a band
 * above its neighbours. Height and drawing both come from the line counts of these boxes. The
 * boxes point into the column list, so a layout must not be used after the columns change.
 */
#include "host/objects/table/row.h"

#include <algorithm>

#include "host/objects/cell_wrapper.h"

namespace selvane::standin {
namespace {

/// Outside the prose columns a text is condensed this much before it takes another line.
constexpr double codeSqueeze = 1.3;

bool isProse(Align align) {
    return align == Align::Prose || align == Align::Address;
}

bool staysOnOneLine(const TableCell& cell, Align align) {
    return cell.value || align == Align::Right || isFigure(cell.text);
}

}  // namespace

const TableCell& TableRow::operator[](ColumnId id) const {
    // Static, so that the reference returned for an unset or unknown id stays valid.
    static const TableCell empty;
    return id && TableColumns::index(id) < cells_.size() ? cells_[TableColumns::index(id)] : empty;
}

void TableRow::set(ColumnId id, TableCell cell) {
    // The id must be set, as an unset one has no index. Columns skipped over get empty cells, and
    // a second call for a column replaces its cell.
    const std::size_t index = TableColumns::index(id);
    if (index >= cells_.size()) cells_.resize(index + 1);
    cells_[index] = std::move(cell);
}

RowLayout::RowLayout(const Pen& pen, const TableColumns& columns, const TableRow& row, Span span, double textHeight)
    : columns_(columns), span_(span), textHeight_(textHeight) {
    const Source source{pen, row};
    makeBoxes(source, span);
    // Needs the finished boxes, because it compares the name's line count with those beside it.
    runNameAsBand(source);
}

void RowLayout::makeBoxes(const Source& source, Span span) {
    const TableRow& row = source.row;
    const auto isTaken = [&row](const Column& column) {
        return !row[column.upper].text.empty() || !row[column.lower].text.empty();
    };
    const std::vector<Column>& printed = columns_.printed();
    boxes_.reserve(printed.size());
    for (auto first = printed.begin(); first != printed.end();) {
        // A spanning cell runs up to the next column with a text in either half: from column 1,
        // with the next text in column 3, its box covers columns 1 and 2.
        const auto end = row[first->upper].spanning ? std::find_if(first + 1, printed.end(), isTaken) : first + 1;
        Box box{.column = &*first, .span = {span.at(first->from), span.at((end - 1)->to)}};
        box.upper = content(source, first->upper, box.span);
        if (first->lower) box.lower = content(source, first->lower, box.span);
        boxes_.push_back(std::move(box));
        first = end;
    }
}

RowLayout::Content RowLayout::content(const Source& source, ColumnId id, Span span) const {
    const TableCell& cell = source.row[id];
    const Align align = cell.spanning ? Align::Prose : columns_[id].align;
    const double room = span.right - span.left - 2 * Pen::inset;
    if (isProse(align)) {
        const Text prose = align == Align::Address ? cell.text.replaced("#", "\n") : cell.text;
        return {CellWrapper{source.pen, textHeight_, room}(prose), Align::Left};
    }
    // Not wrapped, so a figure is never broken in two; one that is too wide is condensed in
    // drawLines.
    if (staysOnOneLine(cell, align)) return {{cell.text}, align};
    // Inner room of 100 is wrapped as if it were 130, and drawing condenses the lines that need
    // it.
    return {CellWrapper{source.pen, textHeight_, room * codeSqueeze}(cell.text), align};
}

void RowLayout::runNameAsBand(const Source& source) {
    const auto name =
        std::ranges::find_if(boxes_, [this](const Box& box) { return isProse(columns_[box.column->upper].align); });
    if (name == boxes_.end() || name->lower) return;
    name_ = static_cast<std::size_t>(name - boxes_.begin());
    bandEnd_ = endOfBand(name_);
    // A band is worth its lines only if the name is taller than the boxes beside it. On return
    // here bandLines_ is still 0, which alone means no band, although name_ and bandEnd_ are
    // already set.
    const bool fitsBeside = name->upper.lines.size() <= linesOf(name_ + 1, bandEnd_);
    if (fitsBeside || bandEnd_ == name_ + 1) return;
    name->span.right = boxes_[bandEnd_ - 1].span.right;
    // The wider span must be broken into lines again: a name of 4 lines beside boxes of 1 may then
    // need only 2, and the row shrinks from 4 lines to 2 + 1.
    name->upper = content(source, name->column->upper, name->span);
    bandLines_ = name->upper.lines.size();
}

/// The band reaches to the last column that allows it, and covers those between.
std::size_t RowLayout::endOfBand(std::size_t name) const {
    const auto allowsBand = [this](ColumnId id) { return id && columns_[id].underNameBand; };
    const std::vector<Column>& printed = columns_.printed();
    const auto last = std::find_if(printed.rbegin(), printed.rend(), [&](const Column& column) {
        return allowsBand(column.upper) || allowsBand(column.lower);
    });
    // The pointers compared below lie in one vector, so their order is that of the columns. If no
    // column allows the band, or only one left of the name, the band ends with the name's own box.
    std::size_t end = name + 1;
    while (last != printed.rend() && end < boxes_.size() && boxes_[end].column <= &*last) ++end;
    return end;
}

/// Of the upper halves of stacked pairs, which all end level.
std::size_t RowLayout::upperLines() const {
    std::size_t most = 1;
    for (const Box& box : boxes_) {
        if (box.lower) most = std::max(most, box.upper.lines.size());
    }
    return most;
}

std::size_t RowLayout::linesOf(std::size_t firstBox, std::size_t endBox) const {
    std::size_t most = 1;
    for (std::size_t i = firstBox; i < endBox; ++i) {
        const Box& box = boxes_[i];
        // For pairs of 2 over 1 and 1 over 3 lines, both upper halves take 2, so the boxes count 3
        // and 5. An empty lower half keeps one line.
        const std::size_t lines =
            box.lower ? upperLines() + std::max(box.lower->lines.size(), std::size_t{1}) : box.upper.lines.size();
        most = std::max(most, lines);
    }
    return most;
}

std::size_t RowLayout::linesWithBand() const {
    // A band of 2 lines above boxes of 1 needs 3 lines, but a box of 4 lines outside the band
    // still makes the row 4 high.
    return std::max(linesOf(0, boxes_.size()), bandLines_ + linesOf(name_ + 1, bandEnd_));
}

void RowLayout::draw(const Pen& pen, double top) const {
    const double bottom = top - height();
    const double belowBand = top - linesHigh(bandLines_);
    pen.frame({span_.left, bottom, span_.right, top});
    // A band covers at least one box besides the name, so the box at name_ + 1 exists.
    if (bandLines_ > 0) pen.rule(belowBand, boxes_[name_ + 1].span.left, boxes_[name_].span.right, Stroke::Hairline);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const Rect room{boxes_[i].span.left, bottom, boxes_[i].span.right, underBand(i) ? belowBand : top};
        // The frame has already drawn the left edge of the first box. Under the band a rule starts
        // below it, or it would cut through the name.
        if (i > 0) pen.columnRule(room.left, room.top, room.bottom);
        drawBox(pen, boxes_[i], room);
    }
}

/// A cell's lines are condensed alike, as far as its widest needs, so that none stands out from the others.
void RowLayout::drawLines(const Pen& pen, const Rect& room, const Content& content) const {
    const double squeeze = pen.squeezeToFit(room, textHeight_, content.lines);
    pen.lines(room, textHeight_, content.lines, {.align = content.align}, squeeze);
}

void RowLayout::drawBox(const Pen& pen, const Box& box, const Rect& room) const {
    drawLines(pen, room, box.upper);
    if (!box.lower) return;
    // Measured from the top of the box's own room, so a pair under the band is divided that much
    // lower.
    const Rect lowerHalf{room.left, room.bottom, room.right, room.top - linesHigh(upperLines())};
    pen.rule(lowerHalf.top, room.left, room.right, Stroke::Hairline);
    drawLines(pen, lowerHalf, *box.lower);
}

}  // namespace selvane::standin
