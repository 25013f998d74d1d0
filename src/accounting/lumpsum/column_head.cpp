/*
 * Draws the head of the lump-sum record, captions above and column numbers below, and gives the
 * edges of the same columns for the rules. The caption helpers all hang from one unchanged page.y;
 * printColumnHead lowers it when they are done, and printNumberRow lowers it again. Coordinates
 * stay in portrait units until the innermost drawing helpers pass them through wide, so a value
 * must not be stretched before it reaches them.
 */
#include "accounting/lumpsum/column_head.h"

namespace selvane::lumpsum {
namespace {

constexpr double headHeight = 180;
constexpr double captionBand = 150;
constexpr double numberRowHeight = 60;
constexpr double lineHeight = 31;

/// A caption line's lower edge, as its distance below the top of the head.
struct CaptionLine {
    double depth = 0;
    Text text;
};

void printLines(const Page& page, double from, double width, const std::vector<CaptionLine>& lines) {
    for (const auto& [depth, text] : lines) {
        page.text({wide(from), page.y - depth, wide(width), lineHeight}, text, centred);
    }
}

void captionBox(const Page& page, double from, double to) {
    page.greyBox({wide(from), page.y - captionBand}, {wide(to), page.y});
}

void bandBox(const Page& page, double from, double to) {
    page.greyBox({wide(from), page.y - headHeight}, {wide(to), page.y - captionBand});
}

void printFixedColumn(const Page& page, double from, double to, const std::vector<CaptionLine>& lines) {
    captionBox(page, from, to);
    bandBox(page, from, to);
    printLines(page, from, to - from, lines);
}

/// The caption over rate columns takes more lines the narrower they are together.
std::vector<CaptionLine> groupCaption(double width) {
    // The width is in portrait units and the limits are strict: exactly 500 still takes three
    // lines.
    if (width > 500) return {{91, "Kwota przychodów opodatkowana według stawki"}};
    if (width > 200) return {{61, "Kwota przychodów"}, {91, "opodatkowana"}, {121, "według stawki"}};
    return {{31, "Kwota"}, {61, "przychodów"}, {91, "opodatkowana"}, {121, "według"}, {151, "stawki"}};
}

void printGroup(const Page& page, double from, double to) {
    // The span is empty when a total comes first or when there are no amount columns.
    if (from >= to) return;
    captionBox(page, from, to);
    printLines(page, from, to - from, groupCaption(to - from));
}

Text joined(const std::vector<int>& numbers) {
    Text list;
    for (const int number : numbers) list += (list.empty() ? "" : "+") + STRTRIM(number);
    return list;
}

// Here group is the left edge of the run of rate columns not yet captioned. A total closes the run
// and starts the next one at its own right edge. For rate, rate, total, rate each column is 325
// wide: one caption spans 600 to 1250, the total fills 1250 to 1575, and another caption spans
// 1575 to 1900.
void printAmountColumns(const Page& page, const RecordColumns& columns, const std::vector<double>& rates) {
    const double w = columns.width();
    double group = amountsStart;
    for (std::size_t k = 0; k < columns.count(); ++k) {
        const AmountColumn& column = columns.amounts()[k];
        const double left = columns.left(k);
        bandBox(page, left, left + w);
        if (column.kind == ColumnKind::Rate) {
            // Depth 181 less the line height of 31 puts the rate in the band under the group
            // caption, which starts at 150.
            printLines(page, left, w, {{181, rateText(rates, column.number)}});
            continue;
        }
        printGroup(page, group, left);
        captionBox(page, left, left + w);
        printLines(page, left, w, {{61, "Ogółem"}, {91, "przychody"}, {121, joined(columns.addedColumns(k))}});
        group = left + w;
    }
    // Rates after the last total have nothing to close their run in the loop, so it is closed
    // here.
    printGroup(page, group, columns.left(columns.count()));
}

void printNumberCell(const Page& page, double from, double to, int number, bool money) {
    page.greyBox({wide(from), page.y - 30}, {wide(to), page.y});
    page.greyBox({wide(from), page.y - numberRowHeight}, {wide(to), page.y - 30});
    // The number stands in the lower half of the cell; the upper half is for the currency mark.
    page.text({wide(from), page.y - 61, wide(to - from), lineHeight}, STRTRIM(number), centred);
    if (money) page.text({wide(from), page.y - 31, wide(to - from - 10), lineHeight}, "zł, gr", rightAligned);
}

void printNumberRow(Page& page, const RecordColumns& columns) {
    // These edges make four columns, and RecordColumns numbers the amounts from 5 to follow them.
    // Three amount columns take 5 to 7, and the remarks 8.
    const std::vector<double> fixed{0, 60, 200, 350, amountsStart};
    for (std::size_t i = 0; i + 1 < fixed.size(); ++i) {
        printNumberCell(page, fixed[i], fixed[i + 1], static_cast<int>(i) + 1, false);
    }
    for (std::size_t k = 0; k < columns.count(); ++k) {
        printNumberCell(page, columns.left(k), columns.left(k + 1), columns.printedNumber(k), true);
    }
    printNumberCell(page, amountsEnd, tableEnd, columns.remarksNumber(), false);
    page.y -= numberRowHeight;
}

}  // namespace

void printColumnHead(Page& page, const RecordColumns& columns, const std::vector<double>& rates) {
    printFixedColumn(page, 0, 60, {{91, "L.p."}});
    printFixedColumn(page, 60, 200, {{76, "Data"}, {106, "wpisu"}});
    printFixedColumn(page, 200, 350, {{61, "Data"}, {91, "uzyskania"}, {121, "przychodu"}});
    printFixedColumn(page, 350, amountsStart,
                     {{31, "Numer dowodu,"}, {61, "na podstawie"}, {91, "którego"}, {121, "dokonano"}, {151, "wpisu"}});
    printAmountColumns(page, columns, rates);
    printFixedColumn(page, amountsEnd, tableEnd, {{91, "Uwagi"}});
    page.y -= headHeight;
    printNumberRow(page, columns);
}

std::vector<double> columnEdges(const RecordColumns& columns) {
    std::vector<double> edges{0, 60, 200, 350};
    // left(0) supplies the edge at 600, which the list above therefore omits.
    for (std::size_t k = 0; k < columns.count(); ++k) edges.push_back(columns.left(k));
    edges.push_back(amountsEnd);
    edges.push_back(tableEnd);
    for (double& edge : edges) edge = wide(edge);
    return edges;
}

}  // namespace selvane::lumpsum
