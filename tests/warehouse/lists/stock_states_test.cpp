/*
 * Prints stock states with DRUKUJMSTANY and checks sums, criteria, the EAN line and the last page.
 * The third argument is the kind of prices: 1 prints values with their sums, 3 leaves both out,
 * and 4 is refused before a page is printed. Rows are numbered from 1 and worth 10 by default, so
 * an expected sum follows from the number of the last row.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

const std::string job = listJob("DRUKUJMSTANY", R"(, "znak": ["<", ">"])", R"(, "2026-03-31", 1)");
const std::string withoutValues = R"({"args": {"3": 3}})";

// Adding 100 to n keeps the EAN at thirteen digits: the first row has 5900000000101.
void addGoods(Trial& trial, int count, double value = 10) {
    for (int n = 1; n <= count; ++n) {
        trial.append(listed,
                     {INDEX.is("G" + STRTRIM(n)), NAZWA.is("Towar " + STRTRIM(n)), JM.is("szt."),
                      EAN13.is("5900000000" + STRTRIM(100 + n)), STAN.is(n), MINIM.is(2), WARTOSC_SM.is(value)});
    }
}

TEST(StockStates, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(listed, {INDEX.is("CEM-25"), NAZWA.is(row.text), WARTOSC_SM.is(row.amount)});
    };
    expectEveryRowOnce({.job = job, .addRow = addRow, .totalLabel = "Razem", .longText = 150});
}

TEST(StockStates, TheSumCarriedIsTheTotalSoFar) {
    Trial trial(job);
    addGoods(trial, 130);
    trial.run();

    ASSERT_EQ(trial.pages().size(), 3U);
    int rows = 0;
    for (int sheet = 1; sheet <= 2; ++sheet) {
        // The number of the last row on the page counts the rows of earlier pages too. If page 2
        // ended at row 90, it would carry 900,00 and not its own part alone.
        rows = std::stoi(trial.page(sheet).line("szt.", -1).front());
        EXPECT_THAT(trial.page(sheet).amounts("Do przeniesienia"), ElementsAre(rows * 10'00)) << sheet;
    }
    EXPECT_THAT(trial.page(3).amounts("Razem"), ElementsAre(130 * 10'00));
    EXPECT_THAT(trial.page(3).line("szt.", 1).front(), std::to_string(rows + 1));
}

TEST(StockStates, WithoutValuesThereAreNoSums) {
    Trial trial(job, withoutValues);
    addGoods(trial, 1);
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Stany magazynowe - Magazyn GLOWNY - Magazyn główny na dzień 31-03-2026 bez wartości"));
    EXPECT_THAT(page.line("G1"), ElementsAre("1", "G1", "Towar 1", "szt.", "1,000", "2,000"));
    EXPECT_FALSE(page.has("Wartość") || page.has("Razem"));
    const double row = page.box("G1").bottom;
    // Seven edges bound the six texts of the row; without the value column the table ends at 1900.
    EXPECT_THAT(page.columnRules(row + 20), ElementsAre(0, 75, 400, 1300, 1500, 1700, 1900));
    EXPECT_TRUE(page.hasRule({0, row}, {1900, row}));
}

// With no rows the table and its head are left out, but the criterion, a total of nought and the
// signature are still printed.
TEST(StockStates, AnEmptyAreaHasNoTableButATotal) {
    Trial trial(
        job,
        R"({"args": {"1": {"Zaznacznik": {"$array": 9, "fill": false, "2": true}, "Filtr": {"$array": 9, "2": "23"}}}})");
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("Kryterium:"), ElementsAre("Kryterium:", "Symbol SWW zawiera", "23"));
    EXPECT_FALSE(page.has("L.p."));
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(0));
    EXPECT_TRUE(page.has("(sporządził)"));
}

TEST(StockStates, TheEanCodeStandsUnderTheName) {
    for (const bool withEan : {false, true}) {
        Trial trial(job);
        trial.set(MagazynStanyZEAN, withEan);
        addGoods(trial, 2);
        trial.run();

        const Page page = trial.page();
        EXPECT_EQ(page.has("5900000000101"), withEan);
        // The tops of two rows in succession are 45 apart, and the EAN line adds 40. It starts
        // exactly where the name ends.
        EXPECT_EQ(page.box("Towar 1").top - page.box("Towar 2").top, withEan ? 85 : 45);
        if (withEan) {
            EXPECT_EQ(page.box("5900000000101").top, page.box("Towar 1").bottom);
        }
    }
}

TEST(StockStates, ASignatureWithoutRoomTakesAPageWithTheHeadAndTheTotal) {
    for (int rows = 50;; ++rows) {
        Trial trial(
            job,
            R"({"args": {"1": {"Zaznacznik": {"$array": 9, "fill": false, "9": true}, "Filtr": {"$array": 9, "9": 1}}}})");
        addGoods(trial, rows);
        trial.run();
        // The unit is printed in all the rows, so a last page without it holds no row.
        if (trial.page(-1).has("szt.")) continue;

        const Page last = trial.page(-1);
        EXPECT_LE(trial.page(-2).box("Razem").bottom, 400);
        // Unlike the rows, the criterion and the total are repeated here, and the signature stands
        // 250 below the total.
        EXPECT_TRUE(last.has("Poniżej minimalnego stanu"));
        EXPECT_TRUE(last.contains("Stany magazynowe - Magazyn GLOWNY"));
        EXPECT_THAT(last.amounts("Razem"), ElementsAre(rows * 10'00));
        EXPECT_EQ(last.box("Razem").bottom - 250, last.box("(sporządził)").bottom);
        break;
    }
}

TEST(StockStates, RefusesAnUnknownKindOfPrices) {
    Trial trial(job, R"({"args": {"3": 4}})");
    EXPECT_THROW(trial.run(), Error);
    EXPECT_TRUE(trial.pages().empty());
}

}  // namespace
}  // namespace selvane::test::stock
