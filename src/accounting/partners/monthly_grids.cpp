/*
 * Turns a partner's monthly figures into sections of the yearly sheet, one for each grid whose
 * figures call for it. The grids are constants that describe their rows, gaps and page threshold,
 * and one set of functions draws them all. `sectionsOf` asks `isShown` which grids to keep, and
 * `section` wraps the drawing in a function to be run when the sheet is laid out. While drawing,
 * `printGrid` works down the page through y: title, source, month names, rows.
 */
#include <algorithm>

#include "accounting/partners/sheet_blocks.h"

namespace selvane::partners {
namespace {

constexpr double columnWidth = 150;

enum class Format { Share, Amount };

struct GridRow {
    const char* label = "";  ///< Only in a grid with a column of labels.
    // Read at 0 to 11, so it must hold twelve months. It is a reference, as `shown` is: the fields
    // must outlive the grid.
    const MonthlyFields& fields;
    Format format = Format::Amount;
};

/// One of the four grids. They differ on purpose in their thresholds, gaps and closing steps, which are not their
/// depths.
/// The fields that name a source of revenue and where it lies.
using RevenueSource = std::pair<Field<Text>, Field<Text>>;

struct MonthlyGrid {
    const char* title = "";
    const MonthlyFields& shown;  ///< The grid is printed when any month of these differs from `neutral`.
    double neutral = 0;
    std::optional<double> threshold;
    double titleGap = 0;
    /// The source of the revenue and its place, in a grid whose first column holds the rows' labels.
    std::optional<RevenueSource> source;
    std::vector<GridRow> rows;
    double rowHeight = 0;
    // In a grid without labels this step also has to clear the row itself, since `printRow` does
    // not lower y there: of the 180 after the shares, 60 is the row and 120 the gap.
    double closingStep = 0;
};

// Only `shown` is asked, not the other rows: revenue or costs do not bring out the rental grid
// while its shares are 0 in all twelve months. With a neutral 100, a partner at 100 all year gets
// no grid of shares, while a single month at 50 is enough for one.
bool isShown(const MonthlyGrid& grid, const Record& partner) {
    return std::ranges::any_of(grid.shown, [&](const Field<double>& month) { return partner[month] != grid.neutral; });
}

int columnCount(const MonthlyGrid& grid) {
    return grid.source ? 13 : 12;
}

// `month` counts from 0. January starts at 0, or at 150 when the labels take the first column.
double monthX(const MonthlyGrid& grid, std::size_t month) {
    return columnWidth * static_cast<double>(month + (grid.source ? 1 : 0));
}

void printStrip(const Page& page, const MonthlyGrid& grid, double height) {
    for (int column = 0; column < columnCount(grid); ++column) {
        page.greyBox({columnWidth * column, page.y - height}, {columnWidth * (column + 1), page.y});
    }
}

void printSource(Page& page, const RevenueSource& source, const Record& partner) {
    const auto printLine = [&](const char* label, const Field<Text>& field) {
        page.text({10, page.y + 10, 600, 30}, label);
        page.text({610, page.y, 1000, 51}, partner[field].trimmed());
    };
    printLine("Źródło przychodu:", source.first);
    page.y -= 40;
    printLine("Miejsce położenia źródła przychodu:", source.second);
    page.y -= 10;
}

void printMonthNames(Page& page, const MonthlyGrid& grid) {
    printStrip(page, grid, 30);
    for (std::size_t month = 0; month < 12; ++month) {
        // The host's months are read from 1, while the loop counts from 0.
        const Text name = page.host()[Miesiace][static_cast<int>(month) + 1].text();
        page.text({monthX(grid, month), page.y - 31, columnWidth, 31}, name, centred);
    }
    page.y -= 30;
}

Text formatted(Host& host, Format format, double value) {
    return format == Format::Share ? STR(value, 6, 2) + "%" : host.ZLOTY(value);
}

/// A grid without labels leaves y at the row's top, where its closing step starts.
void printRow(Page& page, const MonthlyGrid& grid, const GridRow& row, const Record& partner) {
    printStrip(page, grid, grid.rowHeight);
    if (grid.source) page.text({0, page.y - 51, columnWidth, 51}, row.label, centred);
    for (std::size_t month = 0; month < 12; ++month) {
        const Text value = formatted(page.host(), row.format, partner[row.fields[month]]);
        const bool share = row.format == Format::Share;
        page.text({monthX(grid, month), page.y - 51, share ? columnWidth : 145, 41}, value,
                  share ? centred : rightAligned);
    }
    // The step equals the `rowHeight` of both labelled grids; another height there would leave
    // gaps between the strips or make them overlap. Without labels a second row would land on the
    // first, so such a grid has just one.
    if (grid.source) page.y -= 50;
}

void printGrid(Page& page, const MonthlyGrid& grid, const Record& partner) {
    page.text({0, page.y, 2100, 65}, grid.title);
    page.y -= grid.titleGap;
    if (grid.source) printSource(page, *grid.source, partner);
    printMonthNames(page, grid);
    for (const GridRow& row : grid.rows) printRow(page, grid, row, partner);
    page.y -= grid.closingStep;
}

Section section(const MonthlyGrid& grid, const Record& partner) {
    // The drawing runs after this function has returned, so it captures `partner` by value. The
    // grid is only referred to and must live on, as the constants below do.
    const Draw draw = [&grid, partner](Page& page) { printGrid(page, grid, partner); };
    return grid.threshold ? keptWhole(*grid.threshold, draw) : always(draw);
}

const MonthlyGrid shares{.title = "Udziały",
                         .shown = UDZIALY,
                         .neutral = 100,
                         .titleGap = 30,
                         .rows = {{.fields = UDZIALY, .format = Format::Share}},
                         .rowHeight = 60,
                         .closingStep = 180};

const MonthlyGrid revenue{.title = "Kwoty zwiększające przychód",
                          .shown = C19,
                          .threshold = 170,
                          .titleGap = 10,
                          .rows = {{.fields = C19}},
                          .rowHeight = 60,
                          .closingStep = 140};

// From y 270 the title takes 40, the source 50, the month names 30 and the three rows 150, so the
// last row ends at 0.
const MonthlyGrid taxedRental{
    .title = "Najem PIT-5",
    .shown = NAUDZ,
    .threshold = 270,
    .titleGap = 40,
    .source = {{NANIP, NAMIEJSCE}},
    .rows = {{"Udział", NAUDZ, Format::Share}, {"Przechód", NAPRZ, Format::Amount}, {"Koszty", NAKOS, Format::Amount}},
    .rowHeight = 50,
    .closingStep = 140};

const MonthlyGrid registeredRental{.title = "Najem (Ewidencja)",
                                   .shown = NAUDZE,
                                   .threshold = 130,
                                   .titleGap = 40,
                                   .source = {{NANIPE, NAMIEJSCEE}},
                                   .rows = {{"Udział", NAUDZE, Format::Share}},
                                   .rowHeight = 50};

std::vector<Section> sectionsOf(std::initializer_list<const MonthlyGrid*> grids, const Record& partner) {
    std::vector<Section> sections;
    for (const MonthlyGrid* grid : grids) {
        if (isShown(*grid, partner)) sections.push_back(section(*grid, partner));
    }
    return sections;
}

}  // namespace

std::vector<Section> gridsBeforeInsurance(const Record& partner) {
    return sectionsOf({&shares}, partner);
}

std::vector<Section> gridsAfterInsurance(const Record& partner) {
    return sectionsOf({&revenue, &taxedRental, &registeredRental}, partner);
}

}  // namespace selvane::partners
