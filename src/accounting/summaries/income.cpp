/*
 * Draws the pieces that show income: a section title, a box for one month and a table for several.
 * The table's grid is built from an IncomeTable layout, so callers can vary widths and captions
 * while captions and rows share the same columns. The box leaves y alone, whereas the table's
 * captions lower it to make room for the rows.
 */
#include "accounting/summaries/income.h"

#include "layout/whole_table.h"

namespace selvane::summaries {
namespace {

constexpr double captionBand = 60;

Grid incomeGrid(const IncomeTable& layout) {
    Grid grid{.textHeight = 45, .inset = {5, 5}};
    grid.columns.push_back({.from = 0, .to = layout.monthWidth, .caption = {"Miesiąc"}});
    // Each column starts at the end of the last one: widths of 200 and 300 give edges at 200, 500,
    // 800 and 1100.
    for (const char* caption : {"Przychód", layout.expensesCaption, "Dochód"}) {
        const double from = grid.columns.back().to;
        grid.columns.push_back(
            {.from = from, .to = from + layout.amountWidth, .caption = {Text(caption)}, .align = Align::Right});
    }
    return grid;
}

void printCaptions(Page& page, const IncomeTable& layout, const Grid& grid) {
    page.greyBox({0, page.y - captionBand}, {grid.columns.back().to, page.y});
    for (const Column& column : grid.columns) {
        const bool ofMonth = column.from == 0;
        const double inset = ofMonth ? 5 : layout.captionInset;
        const double height = ofMonth ? layout.monthCaptionHeight : 50;
        page.greyBox({column.from, page.y - captionBand}, {column.to, page.y});
        // Centres the text in the band: a height of 50 leaves 5 above and below, and one of 60
        // fills it.
        page.text(
            {column.from + inset, page.y - (captionBand + height) / 2, column.to - column.from - 2 * inset, height},
            column.caption.front(), centred);
    }
    page.y -= captionBand;
}

}  // namespace

void printSectionTitle(Page& page, const Text& title) {
    page.printLine(0, 2100, 60, title);
}

void printIncomeBox(const Page& page, double x, const MonthIncome& month) {
    const auto printAmount = [&](double depth, const Text& label, double amount) {
        const TextBox box{x + 50, page.y - depth, 400, 50};
        page.text(box, label);
        page.text(box, amountOrBlank(page.host(), amount), rightAligned);
    };
    page.host().drawing.DRUKUJPROSTR(page.surface(), {x, page.y - 300}, {x + 500, page.y});
    printAmount(100, "Przychód", month.revenue);
    printAmount(160, "Wydatki", month.expenses);
    page.line({x + 30, page.y - 190}, {x + 470, page.y - 190});
    // A loss changes its label and loses its sign: -120 is printed as "Strata" 120.
    if (isNegative(month.income)) {
        printAmount(260, "Strata", -month.income);
    } else {
        printAmount(260, "Dochód", month.income);
    }
}

void printIncomeTable(Page& page, const IncomeTable& layout, const std::vector<MonthIncome>& months) {
    Host& host = page.host();
    std::vector<std::vector<Cell>> rows;
    for (const auto& [month, revenue, expenses, income] : months) {
        // Four cells, in the order of the grid's columns.
        rows.push_back({month, moneyOrBlank(host, revenue), moneyOrBlank(host, expenses), moneyOrBlank(host, income)});
    }
    const Grid grid = incomeGrid(layout);
    printCaptions(page, layout, grid);
    printWholeTable(page, grid, std::move(rows));
}

}  // namespace selvane::summaries
