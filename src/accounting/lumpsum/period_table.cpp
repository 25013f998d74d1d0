/*
 * Prints a table of lump-sum results, one row for each period, as a section that can break off at
 * the foot of a page and go on. next_ remembers the row to print. While it is 0, the check for
 * room and the title come first; captions and rules are made anew on each page. It is not set
 * back, so one object prints its rows once. Amounts are fetched by position through amountAt, and
 * ratePairs builds columns with such positions.
 */
#include "accounting/lumpsum/period_table.h"

#include "accounting/lumpsum/columns.h"
#include "layout/cell.h"

namespace selvane::lumpsum {
namespace {

constexpr double labelWidth = 150;
constexpr double amountsWidth = 1950;
constexpr double titleDrop = 90;
constexpr double captionsHeight = 60;
constexpr double captionsDrop = 75;
constexpr double rowHeight = 30;
constexpr double textHeight = 31;
constexpr double gapAfter = 15;
/// What a table keeps free under itself.
constexpr double margin = 50;

}  // namespace

double amountAt(const ResultTable& table, std::size_t row, int position) {
    // Rows are counted from 0 in the argument but from 1 in the messages.
    if (row >= table.size()) throw Error("the lump-sum sums have no row " + std::to_string(row + 1));
    const std::vector<double>& amounts = table[row];
    if (position < 1 || position > std::ssize(amounts)) {
        throw Error("the lump-sum sums have no amount " + std::to_string(position) + " in row " +
                    std::to_string(row + 1));
    }
    return amounts[static_cast<std::size_t>(position - 1)];
}

std::vector<PeriodColumn> ratePairs(const std::vector<double>& rates) {
    std::vector<PeriodColumn> columns;
    for (int k = 1; k <= std::ssize(rates); ++k) {
        // Two amounts belong to each rate, revenue before tax due, so rate 3 reads positions 5 and
        // 6.
        columns.push_back({{"Przychód", rateText(rates, k)}, 2 * k - 1});
        columns.push_back({{"Ryczałt", rateText(rates, k)}, 2 * k});
    }
    return columns;
}

PeriodTable::PeriodTable(PeriodTableLayout layout, const std::vector<Text>& labels, const ResultTable& table,
                         std::size_t rows)
    : layout_(std::move(layout)), labels_(labels), table_(table), rows_(rows) {}

Section PeriodTable::section() {
    return [this](Page& page) { return print(page); };
}

double PeriodTable::height() const {
    // Twelve rows need 90 + 75 + 360 + 15 + 50 = 590.
    return titleDrop + captionsDrop + rowHeight * static_cast<double>(rows_) + gapAfter + margin;
}

double PeriodTable::x(std::size_t column) const {
    // The columns share 1950 evenly, so the layout needs at least one. With four, each is 487.5
    // wide and x(4) is 2100, the right edge.
    const double width = amountsWidth / static_cast<double>(layout_.columns.size());
    return labelWidth + width * static_cast<double>(column);
}

Progress PeriodTable::print(Page& page) {
    if (next_ == 0) {
        // Nothing is drawn yet and next_ stays 0, so the next call starts from the title again.
        if (!page.hasRoomFor(height())) return Progress::NeedsPage;
        page.text(page.lineBox(0, 2100, 80), layout_.title);
        page.y -= titleDrop;
    }
    page.markUsed();
    printCaptions(page);
    page.startColumnRules(page.y);
    page.rule(page.y, 0, right(), Stroke::Thick);
    // The first row on a page is printed whatever room is left, so each call gets further. Later
    // rows must leave 65 free: at y 95 one more fits, at 94 none does.
    const std::size_t first = next_;
    while (next_ < rows_ && (next_ == first || page.y - rowHeight >= gapAfter + margin)) printRow(page, next_++);
    page.rule(page.y, 0, right(), Stroke::Thick);
    std::vector<double> edges{0};
    for (std::size_t column = 0; column <= layout_.columns.size(); ++column) edges.push_back(x(column));
    page.endColumnRules(page.y, edges);
    // The column rules are closed before this return, so a page that breaks off still has its part
    // of the table fully ruled.
    if (next_ < rows_) return Progress::NeedsPage;
    page.y -= gapAfter + layout_.gapAfter;
    return Progress::Done;
}

void PeriodTable::printCaptions(Page& page) const {
    const double width = x(1) - x(0);
    page.greyBox({0, page.y - captionsHeight}, {labelWidth, page.y});
    page.text({0, page.y - 46, labelWidth, textHeight}, "Okres", centred);
    for (std::size_t column = 0; column < layout_.columns.size(); ++column) {
        const std::vector<Text>& caption = layout_.columns[column].caption;
        page.greyBox({x(column), page.y - captionsHeight}, {x(column) + width, page.y});
        // A single line lies 15 to 46 below the top of the 60 high band, about its middle; two
        // lines share the whole height.
        if (caption.size() == 1) {
            page.text({x(column), page.y - 46, width, textHeight}, caption[0], centred);
            continue;
        }
        page.text({x(column), page.y - 31, width, textHeight}, caption.at(0), centred);
        page.text({x(column), page.y - 61, width, textHeight}, caption.at(1), centred);
    }
    // 75 against a band of 60 leaves 15 between the captions and the rule over the first row.
    page.y -= captionsDrop;
}

void PeriodTable::printRow(Page& page, std::size_t row) const {
    const double width = x(1) - x(0);
    // Throws if there are fewer labels than rows to print.
    page.text({0, page.y - textHeight, labelWidth, textHeight}, labels_.at(row));
    for (std::size_t column = 0; column < layout_.columns.size(); ++column) {
        const double amount = amountAt(table_, row, layout_.columns[column].position);
        page.text({x(column), page.y - textHeight, width, textHeight}, amountOrBlank(page.host(), amount),
                  rightAligned);
    }
    page.y -= rowHeight;
    page.rule(page.y, 0, right());
}

}  // namespace selvane::lumpsum
