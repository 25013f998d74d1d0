/*
 * Turns the declared column widths into characters and draws the table with them. characterWidths
 * shares out the line, widestFigures measures the right-aligned columns, and withRoomForFigures
 * moves characters to them from the prose columns. A Ruling keeps the result and uses it for the
 * header, the rows, the descriptions and the sums box, so that their edges line up. A width of 0
 * marks a hidden column throughout, and such a column gets no separator either.
 */
#include "invoice/text/table/ruling.h"

#include <algorithm>
#include <numeric>

namespace selvane::textmode {
namespace {

double visibleWidth(const Column& column) {
    return column.hidden ? 0 : std::max(column.width, 1.0);
}

/// Adds `rest` to a visible column, or takes as much as it can spare. Returns what is left.
int absorb(int& width, int rest) {
    // A hidden column must stay at 0, or it would appear in the table.
    if (width == 0) return rest;
    // At least one character is left: a width of 3 asked to give up 5 gives 2, and -3 is passed
    // on.
    const int change = std::max(rest, 1 - width);
    width += change;
    return rest - change;
}

/// What columns take with a separator before each.
int spanOf(const std::vector<int>& widths) {
    // The separators are counted by starting from the number of columns: widths 3 and 5 span 10.
    return std::accumulate(widths.begin(), widths.end(), static_cast<int>(widths.size()));
}

/// The label keeps to the room left of the sums, or they would no longer stand under their columns. Its box
/// reaches back to the nearest joint of the columns above that leaves it room, so that each of its corners meets
/// a joint of the table's closing rule.
Text labelBeside(const Text& word, const std::vector<int>& columnsBefore) {
    const Text label = "  " + word + "  ";
    const int room = spanOf(columnsBefore);
    // No joint leaves enough room, so the word gets all the space before the sums, less one
    // character for the box's corner.
    if (widthOf(label) >= room) return word.centred(static_cast<std::size_t>(std::max(room - 1, 0)));
    int boxWidth = -1;
    // Starts at -1 because a box over n columns covers only n - 1 separators. For widths 4, 10 and
    // 6 and a label of 9, the box grows from 6 to 17 and stops. It cannot run past the first
    // column, as all of them together give room - 1, which is no less than the label.
    for (auto column = columnsBefore.rbegin(); boxWidth < widthOf(label); ++column) boxWidth += *column + 1;
    return word.centred(static_cast<std::size_t>(boxWidth));
}

}  // namespace

std::vector<int> characterWidths(const std::vector<Column>& columns, int lineWidth) {
    double declared = 0;
    // One character goes to the closing separator, and one more below to each visible column: 80
    // characters with three columns leave 76.
    int available = lineWidth - 1;
    for (const Column& column : columns) {
        declared += visibleWidth(column);
        if (!column.hidden) --available;
    }

    std::vector<int> widths;
    for (const Column& column : columns) {
        // Rounding down leaves a few characters over, while the minimum of 1 can use up more than
        // there are. Three equal columns on 76 get 25 each, with 1 left.
        widths.push_back(column.hidden ? 0
                                       : std::max(static_cast<int>(available * (visibleWidth(column) / declared)), 1));
    }
    // Nothing is visible, so there is no column that could take the rest.
    if (declared == 0) return widths;

    const auto widest = std::ranges::max_element(columns, {}, visibleWidth) - columns.begin();
    // The widest column settles the difference first, where it shows least; the others give way
    // from the left only if it cannot. When all are down to 1, the table may still be wider than
    // the line.
    int rest = absorb(widths[widest], available - std::accumulate(widths.begin(), widths.end(), 0));
    for (int& width : widths) rest = absorb(width, rest);
    return widths;
}

std::vector<int> widestFigures(Host& host, const IglowaTabelaTresc& content) {
    const std::vector<Column>& columns = content.aNaglowekTabeli;
    std::vector<int> widest(columns.size(), 0);
    const auto take = [&](std::size_t column, const Text& figure) {
        widest[column] = std::max(widest[column], widthOf(figure.trimmed()));
    };
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (columns[column].align != Align::Right) continue;
        for (const std::vector<Cells>& table : content.aTabela) {
            for (const Cells& row : table) {
                // A row may have fewer cells than there are columns, as it keeps the width it was
                // started with.
                if (column < row.size()) take(column, row[column].content.text());
            }
        }
        const int decimals = columns[column].decimals;
        if (!columns[column].summed || decimals < 0) continue;
        for (const std::vector<double>& sums : content.aSumy) {
            // Formatted the same way as in sumCell, so that the width measured is the width
            // printed.
            if (column < sums.size()) take(column, host.formats.ZLOTYMPP(ZAOKRAGLIJ(sums[column], decimals), decimals));
        }
    }
    return widest;
}

std::vector<int> withRoomForFigures(std::vector<int> widths, const std::vector<Column>& columns,
                                    const std::vector<int>& figures) {
    constexpr int fewestForProse = 4;
    const auto widestProse = [&] {
        // The number of columns stands for no prose column found.
        std::size_t widest = widths.size();
        for (std::size_t column = 0; column < widths.size(); ++column) {
            if (columns[column].align == Align::Right || widths[column] == 0) continue;
            if (widest == widths.size() || widths[column] > widths[widest]) widest = column;
        }
        return widest;
    };
    for (std::size_t column = 0; column < std::min(widths.size(), figures.size()); ++column) {
        // The donor is chosen anew for each character, so the loss is spread over the wide prose
        // columns and the total width stays the same. With prose at 20 and figures needing 9 in a
        // column of 6, they end at 17 and 9. Columns further left are served first.
        while (widths[column] > 0 && widths[column] < figures[column]) {
            const std::size_t donor = widestProse();
            if (donor == widths.size() || widths[donor] <= fewestForProse) break;
            --widths[donor];
            ++widths[column];
        }
    }
    return widths;
}

// The header is built from columns_ and widths_, so both must be initialised before it. The widths
// are taken from columns_, because the parameter has been moved from by then.
Ruling::Ruling(Host& host, std::vector<Column> columns, int lineWidth, const std::vector<int>& figures)
    : host_(host),
      columns_(std::move(columns)),
      lineWidth_(lineWidth),
      widths_(withRoomForFigures(characterWidths(columns_, lineWidth), columns_, figures)),
      separator_(host[DrukarkaLiniePionowe] ? "|" : " "),
      header_(buildHeader()) {
    findSummedRange();
}

void Ruling::findSummedRange() {
    // Starting from opposite ends leaves an empty range when nothing is summed and there are at
    // least two columns. Columns between two summed ones belong to the range, and get empty cells
    // in the sums box.
    firstSummed_ = columnCount();
    lastSummed_ = 1;
    for (int number = 1; number <= columnCount(); ++number) {
        const Column& column = columns_[number - 1];
        if (!column.summed || column.hidden) continue;
        firstSummed_ = std::min(firstSummed_, number);
        lastSummed_ = std::max(lastSummed_, number);
    }
}

std::vector<int> Ruling::widthsOf(int from, int to) const {
    std::vector<int> widths;
    for (int number = std::max(from, 1); number <= std::min(to, columnCount()); ++number) {
        if (widths_[number - 1] > 0) widths.push_back(widths_[number - 1]);
    }
    return widths;
}

Lines Ruling::buildHeader() const {
    std::vector<Lines> titles;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (widths_[i] > 0) titles.push_back(wrapped(host_, columns_[i].title, widths_[i], Align::Centre));
    }
    const Text edge = rule(widthsOf(1, columnCount()));
    Lines lines{edge};
    append(lines, sideBySide(titles, "|"));
    lines.push_back(edge);
    return lines;
}

Lines Ruling::row(const Cells& cells) const {
    std::vector<Lines> blocks;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (widths_[i] == 0) continue;
        // Columns that the row does not reach are printed empty, so the line keeps its full width.
        const Text text = i < cells.size() ? cells[i].content.text() : Text();
        blocks.push_back(wrapped(host_, text, widths_[i], columns_[i].align));
    }
    return sideBySide(blocks, separator_);
}

Lines Ruling::description(const Text& text) const {
    if (text.blank()) return {};
    // The 4 covers three separators and at least one character of text. On a line of 80 with a
    // first column of 4, the text gets 73: 1 + 4 + 1 + 73 + 1.
    const int indent = std::min(widths_.empty() ? 0 : widths_.front(), lineWidth_ - 4);
    return sideBySide({{blanks(indent)}, wrapped(host_, text, lineWidth_ - indent - 3)}, separator_);
}

Lines Ruling::sumCell(int column, double sum) const {
    const Column& described = columns_[column - 1];
    const int decimals = described.decimals;
    // A column without a printable sum still yields a blank cell of its width, which keeps its
    // neighbours in place.
    const Text text =
        described.summed && decimals >= 0 ? host_.formats.ZLOTYMPP(ZAOKRAGLIJ(sum, decimals), decimals) : "";
    return wrapped(host_, text, widths_[column - 1], described.align);
}

Lines Ruling::sumsBox(const std::vector<double>& sums) const {
    std::vector<Lines> cells;
    for (int column = std::max(firstSummed_, 1); column <= std::min(lastSummed_, columnCount()); ++column) {
        if (widths_[column - 1] > 0) cells.push_back(sumCell(column, numbered(sums, column, "column")));
    }
    std::vector<int> boxed = widthsOf(firstSummed_, lastSummed_);
    const bool hasSums = !cells.empty();
    // With nothing summed, firstSummed_ is the last column; starting no earlier than there keeps
    // the tail from counting columns that already stand before the box.
    const Text tail = blanks(spanOf(widthsOf(std::max(lastSummed_ + 1, firstSummed_), columnCount())));

    Text top = plainRule();
    const std::vector<int> before = widthsOf(1, firstSummed_ - 1);
    int indent = spanOf(before);
    // When the first visible column is summed there is no room on the left, and the label is left
    // out.
    if (indent > 0) {
        const Text label = labelBeside(host_.TXTTRANSLATE("Razem"), before);
        // Moves back by the label and its left corner. With 23 characters before the sums and a
        // label of 17, the box starts at 5, the joint after a first column of 4.
        indent -= widthOf(label) + 1;
        // Replaces a single character, so the rule keeps its length.
        if (top.mid(indent, 1) != "+") top = top.left(indent) + "+" + top.mid(indent + 1);
        cells.insert(cells.begin(), {label});
        // The label goes in front of both lists, or the bottom rule would not match the cells
        // above it.
        boxed.insert(boxed.begin(), widthOf(label));
    }

    const Text bottom = rule(boxed);
    // Without sums the label's box stays empty and open on its right.
    if (!hasSums) return {top, blanks(indent) + bottom.left(bottom.size() - 1) + tail};

    Lines lines{top};
    for (const Text& line : sideBySide(cells, "|")) lines.push_back(blanks(indent) + line + tail);
    lines.push_back(blanks(indent) + bottom + tail);
    return lines;
}

}  // namespace selvane::textmode
