/*
 * Tests what the reports listed in reports have in common: page sums, amounts carried, totals, the
 * signature and errors in criteria. ReportFrame runs each of its tests once per report and takes
 * the job, the way to add a row and the gap under the total from its parameter. Rows are marked
 * P001, P002 and so on, so that they can be counted on any page. Two plain tests follow for
 * criteria without signs and for the grey bands.
 */
#include <regex>

#include "warehouse/reports/report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

// GetParam() is the report under test; whatever differs between reports must come from it, not
// from the test.
class ReportFrame : public testing::TestWithParam<Report> {
protected:
    void addRows(Trial& trial, int count, double value = 1) const {
        // Padding to three digits gives each marker the form that rowsOn looks for, up to P999.
        for (int n = 1; n <= count; ++n) GetParam().addRow(trial, "P" + STRZERO(n, 3), value);
    }
};

// Only texts that match as a whole are counted, so a marker inside a longer text is not.
int rowsOn(const Page& page) {
    const std::regex marker("P[0-9]{3}");
    return static_cast<int>(
        std::ranges::count_if(page.texts(), [&](const std::string& text) { return std::regex_match(text, marker); }));
}

// Takes the first amount after the label, as a report may print more than one sum in a row.
Grosze firstAmount(const Page& page, std::string_view label) {
    return page.amounts(label).at(0);
}

TEST_P(ReportFrame, AnEmptyAreaPrintsTheSignatureAlone) {
    Trial trial(GetParam().job);
    trial.run();

    ASSERT_EQ(trial.pages().size(), 1U);
    const Page page = trial.page();
    // The distances are taken from the host's DrukarkaPY after the run, which spares the test a
    // fixed top of page.
    const double top = trial.host()[DrukarkaPY];
    EXPECT_THAT(page.texts(), ElementsAre("Anna Jaworska", "(sporządził)"));
    EXPECT_EQ(page.box("Anna Jaworska").bottom, top - 170);
    EXPECT_EQ(page.box("(sporządził)").bottom, top - 220);
    expectHostAtRest(trial);
}

/// It depends on the page's number, not on the count of pages.
TEST_P(ReportFrame, ASinglePageHasItsOwnSumOnlyWhenNumberedAboveOne) {
    for (const int first : {1, 2}) {
        SCOPED_TRACE(first);
        Trial trial(GetParam().job, R"({"dialogs": [{"firstPageNumber": )" + std::to_string(first) + "}]}");
        addRows(trial, 3, 2.5);
        trial.run();

        const Page page = trial.page();
        EXPECT_EQ(page.has("Suma strony"), first == 2);
        if (first == 2) {
            // 3 x 2.50 = 7.50, both for the page and in total.
            EXPECT_EQ(firstAmount(page, "Suma strony"), 7'50);
        }
        EXPECT_FALSE(page.has("Przeniesienie z poprzedniej strony"));
        EXPECT_EQ(firstAmount(page, "Razem"), 7'50);
    }
}

TEST_P(ReportFrame, SumsArePageByPageCarriedAndInTotal) {
    Trial trial(GetParam().job);
    addRows(trial, 200);
    trial.run();

    // With three pages at least one has both a page before it and a page after it.
    ASSERT_GE(trial.pages().size(), 3U);
    // Rows printed on earlier sheets. Each row is worth 1.00, so this times 100 is the amount to
    // be carried.
    int before = 0;
    for (int sheet = 1; sheet <= std::ssize(trial.pages()); ++sheet) {
        SCOPED_TRACE(sheet);
        const Page page = trial.page(sheet);
        const int rows = rowsOn(page);
        // A last page with the signature alone has no sums to compare.
        if (rows == 0) continue;
        EXPECT_EQ(firstAmount(page, "Suma strony"), rows * 100);
        EXPECT_EQ(page.has("Przeniesienie z poprzedniej strony"), before > 0);
        if (before > 0) {
            EXPECT_EQ(firstAmount(page, "Przeniesienie z poprzedniej strony"), before * 100);
        }
        EXPECT_EQ(firstAmount(page, "Razem"), (before + rows) * 100);
        before += rows;
    }
    // Shows that no row was lost or printed twice between pages.
    EXPECT_EQ(before, 200);
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

/// At y 250 or lower under the last sums, the signature goes on a page of its own, under the title alone.
TEST_P(ReportFrame, TheSignatureHasAPageOfItsOwnWhenTheSumsEndLow) {
    // A long run tells how many rows this report fits on a full page; the counts tried below lie
    // around that number.
    Trial full(GetParam().job);
    addRows(full, 200);
    full.run();
    const int firstPage = rowsOn(full.page(1));

    bool apart = false;
    bool under = false;
    // The end of the sums moves with the count. The loop stops once it has met both outcomes, a
    // signature under the sums and one on its own page.
    for (int count = firstPage - 10; count <= firstPage + 2 && !(apart && under); ++count) {
        SCOPED_TRACE(count);
        Trial trial(GetParam().job);
        addRows(trial, count);
        trial.run();

        const int sheets = static_cast<int>(trial.pages().size());
        const Page& last = trial.page(-1);
        // The sums stand on the last page or, if the signature moved on, on the one before it.
        const Page& sums = last.has("Razem") ? last : trial.page(-2);
        // The position reached after the total, from which the signature would be measured.
        const double y = sums.box("Razem").bottom - GetParam().gapAfterTotal;
        // At y = 250 the signature moves to a new page; at 251 it stays and ends at 31.
        if (y <= 250) {
            apart = true;
            ASSERT_FALSE(last.has("Razem"));
            EXPECT_EQ(rowsOn(last), 0);
            EXPECT_TRUE(last.contains("Zestawienie"));
            // The separate page repeats neither the criteria nor the captions of the columns.
            EXPECT_FALSE(last.has("Kryterium") || last.has("Indeks"));
            EXPECT_EQ(last.number(), trial.page(sheets - 1).number() + 1);
        } else {
            under = true;
            EXPECT_EQ(last.box("(sporządził)").bottom, y - 220);
        }
    }
    // Fails if the counts tried never led to one of the two outcomes, which would leave its checks
    // unused.
    EXPECT_TRUE(apart && under);
}

/// Bad data stop the report with an error that names them, and leave the host at rest.
TEST_P(ReportFrame, AWrongCriterionIsNamed) {
    // All criteria are on and all hold the word "tekst", so the first one that needs another type
    // fails, and the message must contain its place in Filtr.
    Trial trial(GetParam().job, R"({"args": {"1": {"Zaznacznik": {"$array": 15, "fill": true}, "Filtr": {"$array": 15,
                                  "fill": "tekst"}}}})");
    addRows(trial, 3);
    EXPECT_THAT([&] { trial.run(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Filtr[")));
    expectHostAtRest(trial);
}

/// The comparison signs are read only for the criteria that are set: a window may lack them.
TEST(ReportCriteria, TheSignsAreReadOnlyWhenTheirCriterionIsSet) {
    // Each case picks a criterion by its index in the window, a value that suits it and the label
    // it prints.
    const struct {
        const char* name;
        std::string job;
        int criterion;  ///< One without a sign.
        const char* value;
        const char* label;
    } cases[] = {
        {"Sales", listJob("DRUKUJMRAPORTS", R"(, "nTyp": 2, "nMetoda": 1)"), 6, R"("BUDREX")", "Kontrahent"},
        {"SlowMoving", listJob("DRUKUJMRAPORTTT", R"(, "aProg": [30, 60, 90], "dData": "2026-03-31")"), 9, "1",
         "Towary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string n = std::to_string(c.criterion);
        // Only criterion n is switched on and the window has no signs, so reading one for the
        // others would fail.
        Trial trial(c.job, R"({"args": {"1": {"Zaznacznik": {"$array": 15, "fill": false, ")" + n + R"(": true},
                                              "Filtr": {"$array": 15, ")" +
                               n + R"(": )" + c.value + "}}}}");
        // One row is needed, since a report on an empty area prints just the signature.
        trial.append(listed, {INDEX.is("G1"), NAZWA.is("G1")});
        trial.run();

        EXPECT_TRUE(trial.page().has(c.label));
    }
}

// The report's name becomes part of the test's name, so it has to be unique and usable as an
// identifier.
INSTANTIATE_TEST_SUITE_P(Reports, ReportFrame, testing::ValuesIn(reports),
                         [](const auto& info) { return std::string(info.param.name); });

/// Along the rule under every row of the sales and of the purchases, if the user prints horizontal lines; the
/// slow-moving goods have none.
TEST(ReportRows, GreyBandsFollowTheUsersChoice) {
    for (const Report& report : reports) {
        for (const bool bands : {true, false}) {
            SCOPED_TRACE(std::string(report.name) + (bands ? " with bands" : ""));
            Trial trial(report.job);
            trial.set(DrukarkaLiniePoziome, bands);
            report.addRow(trial, "P001", 1);
            trial.run();

            const Page page = trial.page();
            // In the sales report the rule lies 30 below the marker's line; in the others it
            // touches the marker's lower edge.
            const double y = page.box("P001").bottom - (std::string(report.name) == "Sales" ? 30 : 0);
            // The band is 2 high and centred on the rule. The rule itself is drawn in every case,
            // with or without bands.
            EXPECT_EQ(page.hasBox({0, y - 1, 2100, y + 1}), bands && std::string(report.name) != "SlowMoving");
            EXPECT_TRUE(page.hasRule({0, y}, {2100, y}));
        }
    }
}

}  // namespace
}  // namespace selvane::test::stock
