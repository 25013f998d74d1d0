#include "host/objects/table/sums.h"

#include <algorithm>
#include <utility>

namespace selvane::standin {
namespace {

/// Of the page sum and the carried sum, which must fit into the little room that some printouts leave.
constexpr double smallPrint = 0.7;

}  // namespace

void TableSums::clear() {
    page_.clear();
    carried_.reset();
}

void TableSums::add(const TableRow& row) {
    for (ColumnId id{1}; columns_.has(id); ++id.number) {
        if (row[id].value) page_[id.number] += *row[id].value;
    }
}

void TableSums::carry() {
    carried_ = total();
    page_.clear();
}

double TableSums::height(double textHeight) const {
    // The scales of the lines that `lines` gives, without adding up what they show: a list measures its foot for
    // every row near the bottom of a page.
    const double scales = carried_ ? 2 * smallPrint + 1 : 1;
    return scales * textHeight * textLines();
}

void TableSums::draw(Host& host, Span span, double top, double textHeight) const {
    if (textLines() == 0) return;
    for (const Line& line : lines()) {
        const double bottom = top - line.scale * textHeight * textLines();
        drawLine(host, line, {span.left, bottom, span.right, top}, line.scale * textHeight);
        top = bottom;
    }
}

bool TableSums::isSummed(ColumnId id) const {
    if (!id) return false;
    for (ColumnId other{1}; columns_.has(other); ++other.number) {
        if (columns_[other].summed) return columns_[id].summed;
    }
    return givenValues_.contains(id.number);
}

TableSums::Amounts TableSums::total() const {
    Amounts all = carried_.value_or(Amounts{});
    for (const auto& [column, amount] : page_) all[column] += amount;
    return all;
}

std::vector<TableSums::Line> TableSums::lines() const {
    const Line all{.label = "Razem", .amounts = total(), .isTotal = true};
    if (!carried_) return {all};
    return {{"Suma strony", page_, smallPrint}, {"Z przeniesienia", *carried_, smallPrint}, all};
}

/// Of one row of sums: two under a stacked pair, and one more for the label when the first column is summed.
int TableSums::textLines() const {
    int most = 0;
    for (const Column& column : columns_.printed()) {
        most = std::max(most, int{isSummed(column.upper)} + int{isSummed(column.lower)});
    }
    return most > 0 && isSummed(columns_.printed().front()) ? most + 1 : most;
}

Lines TableSums::amountTexts(Host& host, const Column& column, const Amounts& amounts) const {
    Lines texts;
    for (const ColumnId id : {column.upper, column.lower}) {
        if (!isSummed(id)) continue;
        const double amount = amounts.contains(id.number) ? amounts.at(id.number) : 0;
        texts.push_back(host.formats.ZLOTYMPP(amount, columns_[id].decimals.value_or(2)));
    }
    return texts;
}

void TableSums::drawLine(Host& host, const Line& line, Rect box, double textHeight) const {
    const Pen pen(host);
    const TextStyle style{.align = Align::Right, .bold = line.isTotal};
    const Span span{box.left, box.right};
    const auto drawCell = [&](const Rect& cell, const Lines& texts) {
        line.isTotal ? pen.tintedFrame(cell) : pen.frame(cell);
        pen.linesInMiddle(cell, textHeight, texts, style);
    };
    const auto summed = [this](const Column& column) { return isSummed(column); };

    const std::vector<Column>& printed = columns_.printed();
    Lines label{host.TXTTRANSLATE(line.label)};
    if (summed(printed.front())) {
        drawCell({box.left, box.top - textHeight, box.right, box.top}, std::exchange(label, {}));
        box.top -= textHeight;
    }
    for (auto first = printed.begin(); first != printed.end();) {
        const auto end = summed(*first) ? first + 1 : std::find_if(first, printed.end(), summed);
        const Rect cell{span.at(first->from), box.bottom, span.at((end - 1)->to), box.top};
        drawCell(cell, summed(*first) ? amountTexts(host, *first, line.amounts) : std::exchange(label, {}));
        first = end;
    }
}

}  // namespace selvane::standin
