/*
 * Holds several stock reports to the same page layout rules by running one set of checks over a
 * table of configurations. Each entry pairs a job with a function that turns a generic row into
 * the table rows its report reads, so the checks need not know the columns. A check builds a new
 * Trial for each printout, adds its rows, calls run() and only then reads the pages. Limits are
 * not written down as row counts: short printouts are measured first, and the number of rows that
 * just fits is worked out from them.
 */
#include <algorithm>
#include <cmath>

#include "warehouse/reports/stock_report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::SizeIs;

/// A report, and how a row with a given text and amount gets into it.
struct Report {
    const char* name;
    const char* title;
    // Held by value, as `overrides` is, so an entry does not depend on the shared constants once
    // reports() has built it.
    std::string job;
    std::function<void(Trial&, const SweepRow&)> addRow;
    // Left empty by the two "total" entries, which give the sweep no label of a sum row.
    std::string totalLabel;
    int longText = 0;  ///< For those whose rows grow with their text.
    std::string overrides = "{}";
    const char* caption = "Indeks";  ///< Of the table, which a page with only the signature does not have.
};

// Builds a new list on each call. A loop over the returned temporary keeps it alive to its end,
// but a reference to a single entry needs the list in a variable of its own.
std::vector<Report> reports() {
    return {
        {.name = "ABC",
         .title = "Klasyfikacja ABC sprzedaży [Magazyn GLOWNY",
         .job = abcJob,
         .addRow =
             [](Trial& trial, const SweepRow& row) {
                 trial.append(listed, {NAZWA.is(row.text), WARTOSC.is(row.amount)});
             },
         .totalLabel = "Razem"},
        {.name = "turnover",
         .title = "Zestawienie obrotów dla kontrahenta BUDREX",
         .job = turnoverJob,
         .addRow = [](Trial& trial,
                      const SweepRow& row) { trial.append(listed, documentLine(1, row.amount, row.text)); },
         .totalLabel = "Razem",
         .longText = 200},
        {.name = "turnover sums",
         .title = "Sumy zestawienie obrotów  dla kontrahenta BUDREX",
         .job = turnoverSumsJob,
         .addRow =
             [](Trial& trial, const SweepRow& row) {
                 trial.append(listed, {INDEX.is(row.text), WARTOSC.is(row.amount)});
             },
         .totalLabel = "Razem"},
        {.name = "contractor turnover",
         .title = "Podsumowanie obrotów z kontrahentami [2026 rok]",
         .job = contractorTurnoverJob,
         .addRow =
             [](Trial& trial, const SweepRow& row) {
                 // The short name ties the two tables together, and the row's number keeps it
                 // distinct: row 7 is "K7" in both. The text goes into the contractor's full name
                 // and the amount into the listing.
                 const Text shortName = "K" + STRTRIM(row.number);
                 trial.append(table::KLIENT, {NAZWA_SKR.is(shortName), NAZWA_PEL.is(row.text)});
                 trial.append(listed, {NAZWA_SKR.is(shortName), SYMBOL.is("WZ"), WARTOSC_D.is(row.amount)});
             },
         .totalLabel = "Razem",
         .longText = 190,
         .caption = "Waluta"},
        {.name = "total quantity",
         .title = "Raport łącznej ilości towaru",
         .job = totalQuantityJob,
         .addRow = [](Trial& trial, const SweepRow& row) { trial.append(listed, {NAZWA.is(row.text)}); },
         .overrides = totalQuantityFields},
        {.name = "total turnover",
         .title = "Łączne obroty towarami",
         .job = totalTurnoverJob,
         .addRow = [](Trial& trial, const SweepRow& row) { trial.append(listed, {NAZWA.is(row.text)}); },
         .longText = 120},
    };
}

/// Rows that wrap are kept on the field together with the sums under them.
TEST(Reports, PrintEveryRowOnce) {
    for (const Report& report : reports()) {
        SCOPED_TRACE(report.name);
        expectEveryRowOnce({.job = report.job,
                            .overrides = report.overrides,
                            .addRow = report.addRow,
                            .totalLabel = report.totalLabel,
                            .longText = report.longText});
    }
}

TEST(Reports, AnEmptyAreaGetsTheSignatureAlone) {
    for (const Report& report : reports()) {
        SCOPED_TRACE(report.name);
        Trial trial(report.job, report.overrides);
        trial.run();
        ASSERT_THAT(trial.pages(), SizeIs(1));
        // ElementsAre admits no further text, so a title, a caption or a row of sums would fail
        // here.
        EXPECT_THAT(trial.page().texts(), testing::ElementsAre("Anna Jaworska", "(sporządził)"));
        EXPECT_EQ(trial.page().box("(sporządził)").bottom, trial.host()[DrukarkaPY] - 220);
    }
}

/// The signature needs y above 250 under the sums; else it goes under the title of a page of its own.
TEST(Reports, TheSignatureMovesToAPageOfItsOwnAt250) {
    for (const Report& report : reports()) {
        SCOPED_TRACE(report.name);
        const auto print = [&](int rows) {
            auto trial = std::make_unique<Trial>(report.job, report.overrides);
            for (int n = 1; n <= rows; ++n) report.addRow(*trial, {.number = n, .text = "Q", .amount = 1});
            trial->run();
            return trial;
        };
        // The signature's caption ends 220 below the y that is compared with 250, so adding 220
        // gives that y back. The rows are alike and short, which makes the difference between one
        // row and two the height of a row.
        const double first = print(1)->page().box("(sporządził)").bottom + 220;
        const double pitch = first - (print(2)->page().box("(sporządził)").bottom + 220);
        // After n rows y is first - (n - 1) * pitch and has to stay above 250. With first 1000 and
        // pitch 50 this gives 15 rows, which end at 300; a 16th would end at exactly 250 and move
        // the signature.
        const int fitting = static_cast<int>(std::ceil((first - 250) / pitch));

        EXPECT_THAT(print(fitting)->pages(), SizeIs(1));
        const auto full = print(fitting + 1);
        ASSERT_THAT(full->pages(), SizeIs(2));
        const Page extra = full->page(2);
        EXPECT_TRUE(extra.contains(report.title));
        EXPECT_FALSE(extra.contains(report.caption));
        EXPECT_LT(extra.box("(sporządził)").bottom, extra.box(report.title).bottom);
    }
}

/// A row is measured with the sums under it: one that would end below the field starts the next page, however high
/// it starts.
TEST(Reports, AWrappedRowThatWouldEndBelowTheFieldStartsTheNextPage) {
    const struct {
        const char* name;
        double threshold;
        double markerDepth;  ///< Of the row's text under its top.
        int lines;           ///< Enough to cross y 0 from just above the threshold.
    } cases[] = {{"turnover", 200, 40, 8}, {"contractor turnover", 200, 40, 8}, {"total turnover", 60, 0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a variable because `report` refers into it. Each name in the cases must also be
        // in reports(), as the iterator is dereferenced at once; std::string makes the search
        // compare text and not pointers.
        const std::vector<Report> all = reports();
        const Report& report = *std::ranges::find(all, std::string(c.name), [](const Report& r) { return r.name; });
        const auto print = [&](int shortRows, bool withLongOne) {
            auto trial = std::make_unique<Trial>(report.job, report.overrides);
            for (int n = 1; n <= shortRows; ++n)
                report.addRow(*trial, {.number = n, .text = "Q" + STRTRIM(n), .amount = 1});
            if (withLongOne)
                report.addRow(*trial, {.number = shortRows + 1, .text = linesOfText(c.lines), .amount = 1});
            trial->run();
            return trial;
        };
        // box() gives the top of the marker text, and markerDepth leads back up to the top of the
        // row. In the pitch the depth cancels out, leaving Q1's top less Q2's.
        const double top = print(1, false)->page().box("Q1").top + c.markerDepth;
        const double pitch = top - print(2, false)->page().box("Q2").top - c.markerDepth;
        // The largest number of short rows that keeps the next row's top above the threshold. Top
        // 2000, threshold 200 and pitch 100 give 17, which leaves 300; 18 would leave exactly 200.
        const int before = static_cast<int>(std::ceil((top - c.threshold) / pitch)) - 1;
        ASSERT_GT(top - before * pitch, c.threshold);

        const auto trial = print(before, true);
        ASSERT_THAT(trial->pages(), SizeIs(2));
        EXPECT_TRUE(trial->page(1).has("Q" + std::to_string(before)));
        EXPECT_TRUE(trial->page(2).contains("wiersz " + std::to_string(c.lines)));
        expectSoundPages(*trial);
    }
}

}  // namespace
}  // namespace selvane::test::stock
