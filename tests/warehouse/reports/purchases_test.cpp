/*
 * Checks the statement of purchases: wrapped rows, the sum carried between pages, the boxes of the
 * sum row and the list of criteria above the table. Each test appends purchases, runs the job and
 * measures the page, where y falls from top to bottom. Criteria come through the window, as
 * switches in Zaznacznik and values in Filtr at the same positions.
 */
#include "warehouse/reports/report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

TEST(PurchaseStatement, PrintsEveryRowOnce) {
    expectEveryRowOnce({.job = purchasesJob,
                        .addRow =
                            [](Trial& trial, const SweepRow& row) {
                                // The short name carries the sweep's text because it is the cell
                                // that wraps, and WARTOSC is the column that "Razem" adds up.
                                trial.append(listed, {NAZWA_SKR.is(row.text), WARTOSC.is(row.amount)});
                            },
                        .totalLabel = "Razem",
                        .longText = 60});
}

/// Every cell but the contractor's name keeps to the first line, and the column rules run the row's whole height.
TEST(PurchaseStatement, AWrappedContractorMakesTheRowTaller) {
    Trial trial(purchasesJob);
    // "HURTOWNIA BUDOWLANA" is too wide for its column and breaks into two lines of 30, which
    // makes the row 60 high.
    trial.append(listed, {SYMBOL.is("PZ"), NAZWA_SKR.is("HURTOWNIA BUDOWLANA"), FAKTURA.is("FS/0412/2026"),
                          DATA_FAKT.is(Date(2026, 3, 2)), MAGAZYN.is("GL"), INDEX.is("CEM-25"), ILOSC.is(400),
                          JM.is("szt."), CENA.is(14.2), WARTOSC.is(5680), NAZWA.is("Cement portlandzki")});
    // Its invoice number is blank, and the invoice date is then not printed either, as the last
    // check shows.
    trial.append(listed, {SYMBOL.is("PZ"), NAZWA_SKR.is("CEMWAR"), FAKTURA.is("  "), DATA_FAKT.is(Date(2026, 3, 3)),
                          INDEX.is("WAP-30")});
    trial.run();

    const Page page = trial.page();
    const double top = page.box("PZ").top;
    EXPECT_THAT(page.line("PZ"), ElementsAre("PZ", "HURTOWNIA", "FS/0412/2026", "02-03-2026", "GL", "CEM-25", "400,000",
                                             "szt.", "14,20", "5 680,00", "Cement portlandzki"));
    EXPECT_EQ(page.box("BUDOWLANA").bottom, top - 60);
    EXPECT_TRUE(page.hasRule({0, top}, {2100, top}));
    // Taken 45 below the top, in the middle of the second line, where the rules would be missing
    // if they ended with the first.
    EXPECT_THAT(page.columnRules(top - 45), ElementsAre(0, 75, 350, 550, 775, 825, 1025, 1200, 1300, 1525, 1750, 2100));
    // The next row starts below the whole wrapped row, 60 down and not 30.
    EXPECT_EQ(page.box("WAP-30").top, top - 60);
    EXPECT_FALSE(page.has("03-03-2026"));
}

/// Unlike the other reports, a negative carried sum has its row too; only one of exactly 0 is left out.
TEST(PurchaseStatement, TheCarriedRowNeedsASumOtherThanZero) {
    for (const double value : {-2.5, 0.0}) {
        SCOPED_TRACE(value);
        Trial trial(purchasesJob);
        // 120 rows are enough to reach a second page, where the carried row could appear.
        for (int n = 1; n <= 120; ++n) addPurchase(trial, "Korekta " + STRTRIM(n), value);
        trial.run();

        const Page second = trial.page(2);
        EXPECT_EQ(second.has("Przeniesienie z poprzedniej strony"), value != 0);
        // The total stays whether or not a carried row is printed: 120 x -2.5 = -300.00, or -30000
        // hundredths.
        EXPECT_EQ(second.amounts("Razem").at(0), 120 * value * 100);
    }
}

/// The sum's box ends 25 short of its column.
TEST(PurchaseStatement, TheSumRowsBoxes) {
    Trial trial(purchasesJob);
    addPurchase(trial, "Cement", 5680);
    trial.run();

    const Page page = trial.page();
    const double bottom = page.box("Razem").bottom;
    EXPECT_TRUE(page.hasBox({1075, bottom, 1525, bottom + 30}));
    EXPECT_TRUE(page.hasBox({1525, bottom, 1725, bottom + 30}));
    // Occurrences count from 1, so 2 is the sum under the row's own amount. It ends 5 inside its
    // box, whose right edge is 1725.
    EXPECT_EQ(page.box("5 680,00", 2).right, 1720);
    EXPECT_EQ(page.box("Razem").left, 1085);
}

/// The currency comes second, out of the order of the window's elements.
TEST(PurchaseStatement, CriteriaStandInTheirOwnOrder) {
    // All 11 criteria are switched on. " PLN " is last in the window but printed second, " PW " is
    // ninth but printed last, and both lose their blanks.
    Trial trial(purchasesJob, R"({"args": {"1": {
        "Zaznacznik": {"$array": 11, "fill": true},
        "Filtr": ["PZ", "2026-03-01", "2026-03-31", "2026-03-02", "2026-03-30", "CEMWAR", "GL", "CEM-25", " PW ",
                  "Cement", " PLN "]}}})");
    addPurchase(trial, "Cement", 5680);
    trial.run();

    const Strings lines = trial.page().lines();
    const auto first = std::ranges::find(lines, "Kryterium | Symbol dokumentu | PZ");
    // Stops the test here if the heading line is missing, since the range below starts from it.
    ASSERT_NE(first, lines.end());
    EXPECT_THAT(Strings(first, first + 11),
                ElementsAre("Kryterium | Symbol dokumentu | PZ", "Waluta | PLN", "Data dokumentu od | 01-03-2026",
                            "Data dokumentu do | 31-03-2026", "Data faktury bądź paragonu od | 02-03-2026",
                            "Data faktury bądź paragonu do | 30-03-2026", "Kontrahent | CEMWAR", "Magazyn | GL",
                            "Indeks towaru | CEM-25", "Nazwa towaru | Cement", "Przedstawiciel handlowy | PW"));
}

/// Without criteria the captions follow the title directly.
TEST(PurchaseStatement, WithoutCriteriaTheCaptionsFollowTheTitle) {
    Trial trial(purchasesJob);
    addPurchase(trial, "Cement", 5680);
    trial.run();

    const Page page = trial.page();
    EXPECT_FALSE(page.has("Kryterium"));
    // The top of the captions lies 10 below the title, with no space kept for criteria.
    EXPECT_EQ(page.box("Symbol").top, page.box("Zestawienie zakupów").bottom - 10);
}

}  // namespace
}  // namespace selvane::test::stock
