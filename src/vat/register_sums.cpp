/*
 * Prints a wide table with one row of VAT sums per register or group, and below it the notes on
 * input VAT. `VatSumsRow::read` puts the host's figures into a fixed order, and the grid lists its
 * columns in that same order, since cells and columns are matched by position alone. The page head
 * and the grid are made once before the run; each pass then builds its own table over them and
 * lets the page flow place table and notes. If one row needs the additional rates, the whole table
 * gets their columns and a smaller row height.
 */
#include "vat/register_sums.h"

#include <algorithm>

#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"
#include "layout/split_sheets.h"
#include "vat/amounts.h"
#include "vat/criteria.h"

namespace selvane {
namespace {

using namespace vat;

// The left edge of the rate columns, and also where the grid is split between the two sheets.
constexpr double ratesX = 1490;
constexpr double doubleRuleGap = 15;

using Captions = std::vector<std::vector<Text>>;

void addNetAndVat(Captions& captions, Host& host, const std::array<int, rateCount>& codes) {
    for (const int code : codes) {
        const Text rate = rateCaption(host, code);
        captions.insert(captions.end(), {{"Netto", rate}, {"VAT", rate}});
    }
}

// The order has to be that of `VatSumsRow::amounts` from the fourth amount on: net and VAT of each
// main rate, the five single columns, then net and VAT of each additional rate. That makes 13
// captions, or 21 when extended.
Captions rateCaptions(Host& host, bool extended) {
    const Captions singles{
        {"Netto", "0%"}, {"Netto", "zwolnione"}, {"Bez", "odliczeń"}, {"W tym", "VAT"}, {"Nie podlega", "(bez VAT)"}};
    Captions captions;
    addNetAndVat(captions, host, rateCodes);
    captions.insert(captions.end(), singles.begin(), singles.end());
    if (extended) addNetAndVat(captions, host, additionalRateCodes);
    return captions;
}

Grid gridFor(Host& host, bool extended) {
    Grid grid{.textHeight = extended ? 28. : 32., .rowHeight = extended ? 28. : 30., .splitX = ratesX};
    grid.captions = {.height = 60, .textHeight = 32, .depths = {{61}, {31, 61}}};
    // The caption column must come first, because `addAmounts` starts each new column at the right
    // edge of the one before.
    grid.columns.push_back({.from = 0, .to = 1010});
    const auto addAmounts = [&](double to, std::vector<Text> caption, double inset) {
        grid.columns.push_back({.from = grid.columns.back().to,
                                .to = to,
                                .caption = std::move(caption),
                                .align = Align::Right,
                                .inset = Inset{0, inset}});
    };
    addAmounts(1170, {"Brutto"}, 10);
    addAmounts(1330, {"Netto"}, 10);
    addAmounts(ratesX, {"VAT"}, 10);

    const Captions rates = rateCaptions(host, extended);
    const double width = (wideEdge - ratesX) / static_cast<double>(rates.size());
    int count = 0;
    // Each right edge is worked out from `ratesX`, not from the edge before, so rounding does not
    // build up. With 13 columns the third ends at `ratesX + 3 * width` and the last at `wideEdge`.
    for (const auto& caption : rates) addAmounts(ratesX + ++count * width, caption, 5);
    return grid;
}

void printTableTop(Page& page, const Grid& grid) {
    if (showsLeft(page.part)) page.text({0, page.y - 61, 710, 32}, "Rejestr VAT", centred);
    grid.printCaptions(page);
    page.y -= 15;
    // The column rules begin here, and `closeGroup` ends them; the two calls have to alternate
    // down the page.
    page.startColumnRules(page.y);
    grid.rule(page, Stroke::Thick);
}

/// Both sheets of a page get all the column rules.
void closeGroup(Page& page, const Grid& grid) {
    std::vector<double> edges{0};
    for (const Column& column : grid.columns) edges.push_back(column.to);
    page.endColumnRules(page.y, edges);
    grid.rule(page, Stroke::Thick);
    // The column rules have stopped at the upper rule and start again at the lower one, so they do
    // not cross the gap of 15.
    page.y -= doubleRuleGap;
    grid.rule(page, Stroke::Thick);
    page.startColumnRules(page.y);
}

/// Only the host's full list of registers has groups.
bool endsGroup(std::size_t rowCount, int number) {
    // Counted from 1, the 22 rows fall into the groups 1, 2 to 7, 8, 9 to 16 and 17 to 22. The
    // last is not named here because the table's foot closes it.
    return rowCount == 22 && (number == 1 || number == 7 || number == 8 || number == 16);
}

// The grid decides how many amounts are printed: 17 columns take the caption and 16 amounts, 25
// columns the caption and 24. `at` throws if a row has fewer; rows from `VatSumsRow::read` have
// 24.
Row sumsRow(const Canvas& canvas, const Grid& grid, const VatSumsRow& sums, bool lastOfGroup) {
    std::vector<Cell> cells{sums.caption};
    for (std::size_t index = 0; cells.size() < grid.columns.size(); ++index) {
        cells.push_back(moneyOrBlank(canvas.host(), sums.amounts.at(index)));
    }
    // The grid is held by reference and has to outlive the row; the cells' texts are made now,
    // before any drawing.
    const auto draw = [&grid, lastOfGroup, printCells = grid.row(canvas, cells).draw](Page& page) {
        const double bottom = page.y - grid.rowHeight;
        page.y += 1;  // The texts stand a little higher than their row.
        printCells(page);
        // Set from the bottom taken at the start, so neither the shift by 1 nor what `printCells`
        // does to y changes the row's height.
        page.y = bottom;
        if (lastOfGroup) closeGroup(page, grid);
    };
    // The height must equal what `draw` uses up, including the gap that `closeGroup` adds: a plain
    // row of 30 counts as 45 at the end of a group.
    return {grid.rowHeight + (lastOfGroup ? doubleRuleGap : 0), draw};
}

struct NoteLine {
    const char* caption;
    double drop;
    Text value;
};

/// The share of taxed sales in the sales of the year before.
double taxedShare(Host& host) {
    const OpenTable company(host, table::FIRMA);
    return company[company[WSP_SPVAT] == 100 ? WSP_SPVATA : WSP_SPVAT];
}

// A line without a value is a heading. `drop` is the way down from the line to the next one, so
// the spacing between paragraphs is part of it; all the drops together make 411.
std::vector<NoteLine> inputVatLines(Host& host, const InputVatByKind& vat) {
    const char* const taxed = "   a) związane z czynnościami opodatkowanymi";
    const char* const mixed = "   b) związane z czynnościami opodatkowanymi i zwolnionymi";
    return {
        {"VAT NALICZONY", 50},
        {"Udział sprzedaży opodatkowanej w sprzedaży ogółem w poprzednim roku na podstawie art. 90 ustawy", 40,
         STRTRIM(taxedShare(host)) + "%"},
        {"1. Nabycie towarów i usług zaliczanych u podatnika do środków trwałych", 30},
        {taxed, 30, host.ZLOTY(vat.fixedAssets.taxed)},
        {mixed, 35, host.ZLOTY(vat.fixedAssets.taxedAndExempt)},
        {"2. Nabycie towarów i usług pozostałych", 30},
        {taxed, 30, host.ZLOTY(vat.other.taxed)},
        {mixed, 45, host.ZLOTY(vat.other.taxedAndExempt)},
        {"3. Nieodliczony VAT w dziale sprzedaży opodatkowanej w sprzedaży", 30},
        {"    ogółem w poprzednim roku jak i od czynności zwolnionych:", 30},
        {"   a) od nabycia towarów i usług zaliczanych u podatnika do środków trwałych", 30,
         host.ZLOTY(vat.fixedAssets.notDeducted)},
        {"   b) od nabycie towarów i usług pozostałych", 31, host.ZLOTY(vat.other.notDeducted)},
    };
}

void printNotes(Page& page, const std::vector<NoteLine>& lines) {
    for (const auto& [caption, drop, value] : lines) {
        page.text({0, page.y - 31, 1500, 32}, caption);
        // The values end at x = 1400, within the caption's box, so a longer caption could run into
        // its value.
        if (!value.empty()) page.text({1200, page.y - 31, 200, 32}, value, rightAligned);
        page.y -= drop;
    }
}

CriteriaBlock criteriaBlock(const VatCriteria& criteria, const Text& title) {
    CriteriaBlock block;
    block.sideBySide(criteria.period());
    if (title.blank()) block.registerTypes(criteria.registerTypes());
    return block.fromNewLine(criteria.corrections("Dokumenty z korektą", "Dokumenty bez korekty"))
        .lineEach(criteria.contractorAndTransaction())
        .lineEach(criteria.badDebt())
        .lineEach(criteria.account());
}

Draw pageHead(Host& host, const ListWindow& window, const Text& title) {
    // The texts are worked out here and kept in the closure, so all page heads of the run show the
    // same ones and the host is not asked again.
    return [heading = NVL(title, "Rejestry VAT") + " - sumy " + STRTRIM(host[RokKsiegowy]),
            ownRegister = registerLine(host, window["numerEwidencji"].integer()),
            criteria = criteriaBlock(VatCriteria(host, window), title)](Page& page) {
        printWideHeader(page, textSplitX);
        page.y -= 20;
        printAcrossSplit(page, textSplitX, 0, 80, heading);
        page.y -= 100;
        if (!ownRegister.empty()) printTitle(page, ownRegister, {.height = 60, .drop = 80});
        criteria.print(page);
    };
}

// The lambdas refer to the canvas, the grid and the rows, which must live as long as the returned
// table is in use.
RuledList tableOf(const Canvas& canvas, const Grid& grid, const std::vector<VatSumsRow>& rows) {
    const auto row = [&](std::size_t index, int number) {
        return sumsRow(canvas, grid, rows[index], endsGroup(rows.size(), number));
    };
    const auto top = [&](Page& page) { printTableTop(page, grid); };
    // Closes the last group, or the whole table when it has no groups, and leaves 20 before the
    // notes.
    const auto close = [&](Page& page, const ListState& /*list*/) {
        closeGroup(page, grid);
        page.y -= 20;
    };
    return {rowsOf(rows.size(), row), {.ruling = Ruling{top}, .foot = close, .whenEmpty = WhenEmpty::EmptyTable}};
}

}  // namespace

// Position 1 is the caption, 2 to 4 are gross, net and VAT, 5 to 17 the thirteen rate columns, and
// 18 to 25 the additional rates. From 18 on a missing value counts as 0; the earlier ones are read
// without such a default.
VatSumsRow VatSumsRow::read(const Input& row) {
    constexpr int firstAdditional = 18;
    VatSumsRow sums{.caption = row[1].text().trimmed()};
    for (int position = 2; position <= 27; ++position) {
        const double amount = position < firstAdditional ? row[position].number() : row[position].orElse(0.0);
        // Positions 26 and 27 are tested as well: an amount there brings in the additional columns
        // although it is not printed itself.
        if (position >= firstAdditional && !isZero(amount)) sums.extended = true;
        // The last two are never printed.
        if (position <= 25) sums.amounts.push_back(amount);
    }
    return sums;
}

void DRUKUJZESTAWIENIE(Host& host, const std::vector<VatSumsRow>& rows, const InputVatByKind& inputVat,
                       const ListWindow& window, const Text& title) {
    const Draw head = pageHead(host, window, title);
    const Grid grid = gridFor(host, std::ranges::any_of(rows, &VatSumsRow::extended));
    printRun(host, {.name = "Rejestry VAT - sumy", .field = wideLandscape}, [&](Page& page) {
        // Built inside the pass because its rows are laid out for this page's canvas. It is
        // declared before the flow, which gets a bookmark into it.
        RuledList table = tableOf(page, grid, rows);
        const auto notes = [lines = inputVatLines(host, inputVat)](Page& below) { printNotes(below, lines); };
        PageFlow(page, {head, signOff, bookmarkIn(table)}).print({table.section(), keptOnField(notes)});
        // The page on which the flow ends is signed here, below the notes.
        signOff(page);
    });
}

}  // namespace selvane
