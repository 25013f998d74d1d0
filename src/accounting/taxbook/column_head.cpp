/*
 * Draws the head of a tax book table, and supplies the measures and amount columns that scaled
 * heads share. Groups come first, then the captions with their units, then the numbers. They are
 * placed by depth from the same page.y, so y may be lowered only once the whole head is drawn. On
 * a divided page a column belongs to the sheet on which its left edge lies, while a group is cut
 * at the split.
 */
#include "accounting/taxbook/column_head.h"

#include <algorithm>

namespace selvane::taxbook {
namespace {

/// A cell's place: its sides, and the depths of its upper and lower edge.
struct CellFrame {
    double from = 0;
    double to = 0;
    double upper = 0;
    double lower = 0;
};

void printCaptionCell(const Page& page, const HeadBands& bands, CellFrame cell, const Caption& caption) {
    // Depths count downwards but y grows upwards, so a depth is subtracted and the lower edge has
    // the smaller y.
    page.greyBox({cell.from, page.y - cell.lower * bands.unit}, {cell.to, page.y - cell.upper * bands.unit});
    double depth = caption.depth;
    for (const Text& line : caption.lines) {
        page.text({cell.from, page.y - depth * bands.unit, cell.to - cell.from, bands.textHeight}, line, centred);
        depth += caption.lineStep.value_or(bands.lineStep);
    }
}

void printGroup(const Page& page, const HeadBands& bands, const HeadGroup& group) {
    // A group from 1300 to 1750 gives 1300 to 1450 on the left sheet and 1450 to 1750 on the right
    // one. A group that lies wholly on the other sheet ends up with from not below to, and is
    // skipped.
    const double from = showsLeft(page.part) ? group.from : std::max(group.from, splitX);
    const double to = showsRight(page.part) ? group.to : std::min(group.to, splitX);
    if (from < to) printCaptionCell(page, bands, {from, to, 0, bands.groups}, group.caption);
}

void printColumn(const Page& page, const ColumnHead& head, const HeadColumn& column) {
    const HeadBands& bands = head.bands;
    // A column that lies entirely within a group starts below the group's band; any other has a
    // caption cell from the very top.
    const bool grouped = std::ranges::any_of(
        head.groups, [&](const HeadGroup& group) { return group.from <= column.from && column.to <= group.to; });
    // Without a units cell the caption reaches down to the numbers. For MoneyWithinCaption it does
    // so too, and the units are then drawn over its lower part.
    const bool tall = column.units == Units::None || column.units == Units::MoneyWithinCaption;
    printCaptionCell(page, bands,
                     {column.from, column.to, grouped ? bands.groups : 0, tall ? bands.units : bands.captions},
                     column.caption);

    const double width = column.to - column.from;
    if (column.units == Units::Blank) {
        bands.printUnitsCell(page, column.from, width, page.y, {});
    } else if (column.units != Units::None) {
        bands.printUnitsCell(page, column.from, width, page.y);
    }
}

void printNumbers(const Page& page, const ColumnHead& head) {
    for (auto column = head.columns.begin(); column != head.columns.end();) {
        const auto sharesNumber = [&](const HeadColumn& other) {
            return other.number != 0 && other.number == column->number;
        };
        // The search starts after the current column, so the loop moves on by at least one. Two
        // neighbours numbered 16, from 2350 to 2500 and from 2500 to 2650, get one cell from 2350
        // to 2650. The first column of such a run decides which sheet shows it.
        const auto next = std::find_if_not(column + 1, head.columns.end(), sharesNumber);
        if (showsColumn(page, column->from)) {
            head.bands.printNumberCell(page, column->from, (next - 1)->to - column->from, page.y,
                                       column->number == 0 ? Text() : STRTRIM(column->number));
        }
        column = next;
    }
}

}  // namespace

double scaledTextHeight(Host& host) {
    // A setting of 0 gives 31, and a step changes it by 3. At -10 the height would be 1, which is
    // refused.
    const double height = 31 + 3 * host[DrukarkaRozmiarCzcionkiPKPiR];
    if (height <= 1) throw Error("DrukarkaRozmiarCzcionkiPKPiR: the text would have no height");
    return height;
}

HeadBands HeadBands::scaled(double textHeight) {
    // The depths are laid out for a text 26 high and are stretched by the unit. A text height of
    // 31 gives a unit of about 1.19 and a head about 280 deep.
    return {.textHeight = textHeight,
            .unit = textHeight / 26,
            .lineStep = 25,
            .groups = 80,
            .captions = 185,
            .units = 210,
            .numbers = 235};
}

void HeadBands::printUnitsCell(const Canvas& canvas, double x, double width, double top, const Text& text) const {
    canvas.greyBox({x, top - units * unit}, {x + width, top - captions * unit});
    canvas.text({x, top - (units + textOverhang) * unit, width, textHeight}, text, rightAligned);
}

void HeadBands::printNumberCell(const Canvas& canvas, double x, double width, double top, const Text& number) const {
    canvas.greyBox({x, top - numbers * unit}, {x + width, top - units * unit});
    canvas.text({x, top - (numbers + textOverhang) * unit, width, textHeight}, number, centred);
}

void ColumnHead::print(Page& page) const {
    for (const HeadGroup& group : groups) printGroup(page, bands, group);
    for (const HeadColumn& column : columns) {
        if (showsColumn(page, column.from)) printColumn(page, *this, column);
    }
    printNumbers(page, *this);
    page.y -= (bands.numbers + bands.gapAfter) * bands.unit;
}

std::vector<double> ColumnHead::edges(const Page& page) const {
    std::vector<double> shown;
    for (const HeadColumn& column : columns) {
        if (!showsColumn(page, column.from)) continue;
        // Columns are taken to touch, so only the first one shown adds its left edge: three
        // columns give four edges. The result is empty when the sheet shows none.
        if (shown.empty()) shown.push_back(column.from);
        shown.push_back(column.to);
    }
    return shown;
}

void ColumnHead::addAmountColumns(double x, double width, const Caption& wages) {
    // The first three columns are revenue. The two purchase columns after them stay without a
    // group, and the last four, the free column among them, are expenses.
    groups.push_back({x, x + 3 * width, Caption{52, {"Przychód"}}});
    groups.push_back({x + 5 * width, x + 9 * width, Caption{52, {"Wydatki (koszty)"}}});

    const Caption captions[] = {
        {106, {"wartość", "sprzedanych", "towarów", "i usług"}},
        {131, {"pozostałe", "przychody"}},
        {118, {"razem", "przychód", "(7+8)"}},
        {54, {"Zakup", "towarów", "handlowych i", "materiał. wg", "cen zakupu"}},
        {79, {"Koszty", "uboczne", "zakupu"}},
        wages,
        {131, {"pozostałe", "wydatki"}},
        {118, {"razem", "wydatki", "(12+13)"}},
        {},  // the free column
    };
    int number = 7;
    for (const Caption& caption : captions) {
        columns.push_back({number++, x, x + width, caption, Units::Money});
        x += width;
    }
}

}  // namespace selvane::taxbook
