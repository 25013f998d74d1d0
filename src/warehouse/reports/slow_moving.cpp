/*
 * Prints goods with their purchases split into four ranges by age, then the normal selling period,
 * the slow-moving part and the last turnover. The records bring the split ready-made. The three
 * bounds from the window only word the captions and the criteria, and are read once, before the
 * run. Cells, columns and sum boxes match by position, so a change to one has to be made in the
 * others. The callbacks refer to the grid, which must outlive the run.
 */
#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

const Text printName = "Zestawienie towarów trudno zbywalnych";
constexpr double rowHeight = 35;

// Element i of both arrays belongs to range i + 1. goodsCells walks them together, so their order
// must agree.
const std::array<Field<double>, 4> quantities{TERMIN1, TERMIN2, TERMIN3, TERMIN4};
const std::array<Field<double>, 4> values{WARTOSC1, WARTOSC2, WARTOSC3, WARTOSC4};

/// The upper bounds in days of the first three purchase-age ranges, as `STRTRIM` gives them.
struct AgeBounds {
    // The upper bound of range r is days[r - 1], and the bound before it days[r - 2]. Range 4 has
    // no upper bound.
    std::array<double, 3> days{};

    static AgeBounds read(const Input& bounds) {
        // The host's elements count from 1 and the array's from 0.
        return {{bounds[1].number(), bounds[2].number(), bounds[3].number()}};
    }

    /// Of the captions: each range but the first starts a day after the bound before it.
    Text heading(int range) const {
        // Bounds of 30, 60 and 90 give "do 30", "31-60", "61-90" and "ponad 90", each followed by
        // "dni temu".
        if (range == 1) return "do " + STRTRIM(days[0]) + " dni temu";
        if (range == 4) return "ponad " + STRTRIM(days[2]) + " dni temu";
        return STRTRIM(days[range - 2] + 1) + "-" + STRTRIM(days[range - 1]) + " dni temu";
    }

    /// Of the criteria, which run from bound to bound.
    Text span(int range) const {
        // The same bounds give "0 do 30", "30 do 60", "60 do 90" and plain "90". Range 4 must not
        // reach for an upper bound, as days[3] lies outside the array.
        const Text from = range == 1 ? Text("0") : STRTRIM(days[range - 2]);
        return range == 4 ? from : from + " do " + STRTRIM(days[range - 1]);
    }
};

Column amountColumn(double from, std::vector<Text> caption, bool summed = false) {
    return {.from = from,
            .to = from + 150,
            .caption = std::move(caption),
            .align = Align::Right,
            .inset = Inset{0, 5},
            .summed = summed};
}

Column centredColumn(double from, std::vector<Text> caption) {
    return {.from = from, .to = from + 150, .caption = std::move(caption), .align = Align::Centre};
}

Grid slowMovingGrid(const AgeBounds& bounds) {
    std::vector<Column> columns{{.from = 0, .to = 300, .caption = {"Indeks"}, .inset = Inset{0, 5}}};
    for (int range = 1; range <= 4; ++range) {
        // Each range takes 300, half for the quantity and half for the value. Range 1 starts at
        // 300, and range 4 covers 1200 to 1500, where the fixed columns begin. Only the values are
        // summed: these four and the slow-moving one make five sums.
        const double from = 300 * range;
        columns.push_back(amountColumn(from, {"Ilość towaru", "zakupionego", bounds.heading(range)}));
        columns.push_back(amountColumn(from + 150, {"Wartość towaru", "zakupionego", bounds.heading(range)}, true));
    }
    columns.push_back(centredColumn(1500, {"Normalny okres", "zbywania", "towaru"}));
    columns.push_back(amountColumn(1650, {"Ilość towaru", "trudno", "zbywalnego"}));
    columns.push_back(amountColumn(1800, {"Wartość towaru", "trudno", "zbywalnego"}, true));
    columns.push_back(centredColumn(1950, {"Ostatni", "obrót", "towarem"}));
    // The three depths serve captions of one, two and three lines. Three lines of 35 fill the
    // height of 105.
    return {.captions = {.height = 105, .textHeight = 35, .depths = {{70}, {35, 70}, {35, 70, 105}}},
            .textHeight = rowHeight,
            .columns = std::move(columns)};
}

Text sellingPeriod(double days) {
    // Zero and negative periods both count as none, in step with the test in goodsCells.
    if (days <= 0) return "brak";
    return days == 1 ? Text("1 dzień") : (STR(days) + " dni").trimmed();
}

Text lastTurnover(double daysAgo) {
    // -1 is the mark for goods that never had a turnover, so it is tested before the day counts.
    // The number is shown from 2 up to 365, and from 366 on the text is "Ponad rok temu".
    if (daysAgo == -1) return "Nigdy";
    if (daysAgo == 0) return "Dzisiaj";
    if (daysAgo == 1) return "Wczoraj";
    return daysAgo < 366 ? STRTRIM(daysAgo) + " dni temu" : Text("Ponad rok temu");
}

/// The ranges' cells are left empty for 0 if the user wants zeros hidden; their values are summed all the same.
std::vector<Cell> goodsCells(const Record& goods) {
    Host& host = goods.host();
    const bool hideZeros = host[ukryjWartoscZero];
    std::vector<Cell> cells{goods[INDEX].trimmed()};
    for (std::size_t range = 0; range < 4; ++range) {
        const double quantity = goods[quantities[range]];
        const double value = goods[values[range]];
        // The quantity carries no number for the sums, unlike the value below it.
        cells.emplace_back(hideZeros && quantity == 0 ? Text() : host.ZLOTYILOSC(quantity).trimmed());
        cells.emplace_back(amountOrBlank(host, value).trimmed(), value);
    }
    // Goods without a normal selling period have no slow-moving part.
    const double period = goods[LIMIT];
    cells.emplace_back(sellingPeriod(period));
    if (period > 0) {
        cells.emplace_back(host.ZLOTYILOSC(goods[ILOSC_L]).trimmed());
        cells.emplace_back(host.ZLOTY(goods[WARTOSC_L]).trimmed(), goods[WARTOSC_L]);
    } else {
        // Two blank cells keep the last turnover in its own column. They carry no number either,
        // so WARTOSC_L of such goods stays out of the sums whatever it holds.
        cells.insert(cells.end(), 2, Cell());
    }
    cells.emplace_back(lastTurnover(goods[OSTATNI]));
    return cells;
}

/// Grey boxes stand over the quantities and the selling period too; the last turnover has none.
void printSumRow(const Grid& grid, Page& page, const Text& label, const ColumnAmounts& sums) {
    // The boxes come before the grid's sum row because the label runs from 0 to 450, across the
    // first of them. Drawn later, that box would cover part of the label.
    for (const double from : {300, 600, 900, 1200}) printSumBox(page, from, from + 150, rowHeight);
    printSumBox(page, 1500, 1800, rowHeight);
    grid.printSumRow(page, {.labelFrom = 0, .labelTo = 450, .height = rowHeight, .amountInset = Inset{5, 5}}, label,
                     sums);
}

std::vector<Criterion> slowMovingCriteria(Host& host, const ListWindow& window, const AgeBounds& bounds) {
    // The signs are read only for the criteria that are set.
    const auto compared = [&window](int criterion, const char* unit) {
        // The criterion's number is also the index of its sign in "Znak". The window is held by
        // reference, so the lines must be made while it exists.
        return [&window, criterion, unit](const Input& value) {
            const Text amount = STRTRIM(value.number());  // before its sign: a wrong value is the error named
            return window["Znak"][criterion].text() + " " + amount + unit;
        };
    };
    Criteria criteria(host, window);
    for (int range = 1; range <= 4; ++range) {
        const Text bought = "towaru zakupionego od " + bounds.span(range) + " dni temu";
        // Range r has criterion 2r - 1 for its quantity and 2r for its value, so range 3 has 5 and
        // 6. The four ranges use up 1 to 8, and the fixed criteria follow from 9.
        criteria.formatted(2 * range - 1, "Ilość " + bought, compared(2 * range - 1, ""));
        criteria.formatted(2 * range, "Wartość " + bought, compared(2 * range, " zł"));
    }
    return criteria
        .formatted(9, "Towary",
                   [](const Input& kind) {
                       // Only the number 1 selects the slow-moving goods. Another number, or a
                       // value of another kind, is named as the easily sold ones.
                       return kind.is(Value::Kind::Number) && kind.number() == 1 ? "trudno zbywalne" : "łatwo zbywalne";
                   })
        .formatted(10, "Ilość towaru trudno zbywalnego", compared(10, ""))
        .formatted(11, "Wartość towaru trudno zbywalnego", compared(11, " zł"))
        .lines();
}

/// A date other than today's is named.
Text datedTitle(Host& host, Date asOf) {
    // For today's date the added text is empty, and the title names the warehouse alone.
    return printName + " " + warehouseOf(host, asOf == host.DATE() ? Text() : " na dzień " + DTOC(asOf));
}

}  // namespace

void DRUKUJMRAPORTTT(Host& host, const ListWindow& window) {
    const AgeBounds bounds = window["aProg"].as<AgeBounds>();
    const Grid grid = slowMovingGrid(bounds);
    const Text title = datedTitle(host, window["dData"].date());
    // "Razem" has 5 more of room under it than the other sum rows.
    const auto sums = [&grid](Page& page, const ListState& list) {
        // std::cref binds the grid by reference. Without it std::bind_front would store a copy of
        // the whole grid each time sums are printed.
        printReportSums(page, list, &ColumnAmounts::anyPositive, std::bind_front(printSumRow, std::cref(grid)));
        page.y -= 5;
    };

    printRun(host, {.name = printName, .field = {.ownTopMargin = true}}, [&](Page& page) {
        // The area, the criteria and their signs are read again in each pass, while the bounds,
        // the grid and the title stay as they were made above.
        printReport(page, window.area(host),
                    {.title = {titleLine(title)},
                     .tableHead = {criteriaBlock(slowMovingCriteria(host, window, bounds), reportCriteria(200, 1000)),
                                   captionsOf(grid)},
                     .row = [&grid](const Canvas& canvas, const Record& goods,
                                    int) { return grid.row(canvas, goodsCells(goods)); },
                     .ruling = grid.ruling(),
                     .sums = sums});
    });
}

}  // namespace selvane
