/*
 * Runs the stocktaking sheet job over a few made-up goods and checks the pages it prints. A test
 * builds a Trial from the shared job, appends rows to the listed area, calls run() and only then
 * reads texts, amounts, boxes and rules from the pages. Cells compare as printed text such as
 * "142,00", while amounts() gives whole hundredths, so 26 means 0.26. The y axis points upwards:
 * whatever stands lower on the sheet has the smaller y.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

// The fragment opens with a comma because listJob sets it behind members of its own. Tests that
// need another window override single fields of this one.
const std::string job = listJob("DRUKUJMARKUSZ", R"(, "nKategoria": 1, "lWszystkieMagazyny": false,
                                                    "cMagazyn": "GLOWNY", "dData": "2026-03-31")");

// With the default quantity of 1 the value of a row equals its price, which the sums below rely
// on.
void addGoods(Trial& trial, const char* index, double price, double quantity = 1) {
    trial.append(listed, {MAGAZYN.is("GLOWNY"), INDEX.is(index), NAZWA.is(Text("Nazwa ") + Text(index)), CENA.is(price),
                          ILOSC.is(quantity)});
}

TEST(StocktakingSheet, PrintEveryRowOnce) {
    // The index comes from the row's number, since neighbouring rows with one index would print
    // their name only once. Quantity 1 makes the value equal to row.amount.
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(listed, {INDEX.is(STRTRIM(row.number)), NAZWA.is(row.text), CENA.is(row.amount), ILOSC.is(1)});
    };
    expectEveryRowOnce({.job = job, .addRow = addRow, .totalLabel = "Razem", .longText = 120});
}

TEST(StocktakingSheet, ABlockNamesItsGoodsOnceAndLeavesTheirColumnsOpen) {
    Trial trial(job);
    addGoods(trial, "CEM-25", 14.2, 10);
    addGoods(trial, "CEM-25", 14.6, 5);
    addGoods(trial, "WAP-30", 20.8);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("CEM-25"), ElementsAre("1", "CEM-25", "Nazwa CEM-25", "szt.", "10,000", "14,20", "142,00"));
    // The second row of the block has no index and no name, just its number, unit and figures: 5 x
    // 14.60 = 73.00.
    EXPECT_THAT(page.line("2"), ElementsAre("2", "szt.", "5,000", "14,60", "73,00"));
    const double second = page.box("73,00").top;
    // The rule above a row inside a block is broken from 100 to 1150, across the columns left
    // open, so no single rule spans the whole width.
    EXPECT_FALSE(page.hasRule({0, second}, {2100, second}));
    EXPECT_TRUE(page.hasRule({0, second}, {100, second}));
    EXPECT_TRUE(page.hasRule({1150, second}, {2100, second}));
    // Other goods end the block, and the rule above them runs unbroken again.
    const double third = page.box("WAP-30").top;
    EXPECT_TRUE(page.hasRule({0, third}, {2100, third}));
}

TEST(StocktakingSheet, ABlockOpensAtTheFirstPrintedRowAndGoesOnOverTheRowsLeftOut) {
    struct Case {
        std::vector<std::pair<const char*, double>> goods;
        std::vector<std::string> indexesShown;
    };
    // Rows priced 0 are not printed. In the first case WAP-30 is therefore named at its second
    // row, in the second the dropped row does not split the block, and in the third the block
    // opens at 14.6.
    const Case cases[] = {
        {{{"CEM-25", 14.2}, {"WAP-30", 0}, {"WAP-30", 20.8}}, {"CEM-25", "WAP-30"}},
        {{{"CEM-25", 14.2}, {"CEM-25", 0}, {"CEM-25", 14.6}}, {"CEM-25"}},
        {{{"CEM-25", 0}, {"CEM-25", 14.6}}, {"CEM-25"}},
    };
    for (const Case& c : cases) {
        Trial trial(job);
        for (const auto& [index, price] : c.goods) addGoods(trial, index, price);
        trial.run();

        std::vector<std::string> shown;
        for (const std::string& text : trial.texts()) {
            // Whole texts are compared, so the name cell "Nazwa CEM-25" does not count as another
            // index.
            if (text == "CEM-25" || text == "WAP-30") shown.push_back(text);
        }
        EXPECT_EQ(shown, c.indexesShown) << c.goods.size();
    }
}

TEST(StocktakingSheet, RowsWithoutAPriceAreLeftOutUnlessAllAreWanted) {
    for (const bool all : {false, true}) {
        Trial trial(job);
        trial.set(lSpisZNaturyDrukujWszystkie, all);
        addGoods(trial, "CEM-25", 14.2);
        addGoods(trial, "GRATIS", 0);
        addGoods(trial, "WAP-30", 20.8);
        trial.run();

        const Page page = trial.page();
        EXPECT_EQ(page.has("GRATIS"), all);
        // Numbers are given to printed rows only: without GRATIS, WAP-30 moves up from 3 to 2, and
        // the closing sentence follows it.
        EXPECT_EQ(page.line("WAP-30").front(), all ? "3" : "2");
        EXPECT_TRUE(page.has(all ? "Spis zakończono na pozycji 3" : "Spis zakończono na pozycji 2"));
    }
}

TEST(StocktakingSheet, EveryValueIsRoundedByItself) {
    Trial trial(job);
    addGoods(trial, "CEM-25", 0.125);
    addGoods(trial, "WAP-30", 0.125);
    trial.run();

    // Each 0.125 becomes 0.13 before it is added, so the total is 0.26; rounding the sum of 0.25
    // would give 25 here.
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(26));
}

TEST(StocktakingSheet, TheSumCarriedIsThePagesOwn) {
    Trial trial(job);
    // The price n is also the row's number, which lets the loop below recognise each row on its
    // page.
    for (int n = 1; n <= 120; ++n) addGoods(trial, "CEM-25", n);
    trial.run();

    ASSERT_EQ(trial.pages().size(), 3U);
    std::int64_t all = 0;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const Page page = trial.page(sheet);
        std::int64_t own = 0;
        for (int n = 1; n <= 120; ++n) {
            const std::string value = std::to_string(n) + ",00";
            // The number at the head of the line must match too, so a sum that happens to read
            // "n,00" is not taken for row n.
            if (page.has(value) && page.line(value).front() == std::to_string(n)) own += n * 100;
        }
        all += own;
        if (sheet < 3) {
            // The amount carried is not cumulative: sheet 2 shows the sum of its own rows without
            // those of sheet 1.
            EXPECT_THAT(page.amounts("Do przeniesienia"), ElementsAre(own)) << sheet;
        }
    }
    // 1 + 2 + ... + 120 = 7260, that is 726000 hundredths; a row lost between pages would lower
    // it.
    EXPECT_EQ(all, 120 * 121 / 2 * 100);
    EXPECT_THAT(trial.page(3).amounts("Razem"), ElementsAre(all));
    // A page break does not reopen the block, so the index is not repeated on the second sheet.
    EXPECT_FALSE(trial.page(2).has("CEM-25"));
}

TEST(StocktakingSheet, ASignatureWithoutRoomTakesAPageWithTheHeadAndTheTotal) {
    // Adds rows until the last page holds none of them, rather than fixing how many fit on a page.
    for (int rows = 50;; ++rows) {
        Trial trial(job);
        for (int n = 1; n <= rows; ++n) addGoods(trial, "CEM-25", 1);
        trial.run();
        // The index stands only at the head of the block, so a last page with rows is recognised
        // by the number of the last row as well.
        if (trial.page(-1).has("CEM-25") || trial.page(-1).has(std::to_string(rows))) continue;

        const Page last = trial.page(-1);
        // The total is printed under the rows, at 450 or lower, and again on the signature's page.
        EXPECT_LE(trial.page(-2).box("Razem").bottom, 450);
        EXPECT_TRUE(last.has("Spis z natury"));
        EXPECT_FALSE(last.has("L.p."));
        EXPECT_THAT(last.amounts("Razem"), ElementsAre(rows * 100));
        EXPECT_TRUE(last.has("Spis zakończono na pozycji " + std::to_string(rows)));
        EXPECT_EQ(last.box("Razem").bottom - 350, last.box("(sporządził)").bottom);
        break;
    }
}

TEST(StocktakingSheet, TheSumRowStandsUnderThePriceAndTheValue) {
    Trial trial(job);
    addGoods(trial, "CEM-25", 14.2, 10);
    trial.run();

    const Page page = trial.page();
    const double bottom = page.box("Razem").bottom;
    EXPECT_EQ(page.box("Razem"), (Rect{1600, bottom, 1850, bottom + 45}));
    // Index -1 takes the last "142,00", the sum; without an index it is the value in the row,
    // which ends 5 further right.
    EXPECT_EQ(page.box("142,00", -1), (Rect{1850, bottom, 2090, bottom + 45}));
    EXPECT_EQ(page.box("142,00").right, 2095);
    EXPECT_TRUE(page.hasBox({1600, bottom, 1850, bottom + 45}) && page.hasBox({1850, bottom, 2100, bottom + 45}));
}

TEST(StocktakingSheet, AnEmptyAreaGivesAnEmptyTableAndATotalOfNought) {
    Trial trial(job);
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("L.p."));
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(0));
    EXPECT_TRUE(page.has("Spis zakończono na pozycji 0"));
    EXPECT_EQ(trial.pages().size(), 1U);
}

TEST(StocktakingSheet, TheSubtitleNamesTheWarehouseTheDateAndThePrices) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"lWszystkieMagazyny": true, "nKategoria": 1})", "[na dzień 31-03-2026 według cen zakupu]"},
        {R"({"nKategoria": 2})", "[Magazyn GLOWNY Magazyn główny na dzień 31-03-2026 według ceny sprzedaży]"},
        {R"({"cMagazyn": "SKLEP", "nKategoria": 3})", "[Magazyn SKLEP na dzień 31-03-2026 według ceny zakupu]"},
        {R"({"cMagazyn": "SKLEP", "nKategoria": 0})", "[Magazyn SKLEP na dzień 31-03-2026 według ceny zakupu]"},
    };
    for (const auto& [window, subtitle] : cases) {
        // Replaces only the named fields of the first argument; the date, and the warehouse where
        // it is not given, stay as in the job.
        Trial trial(job, std::string(R"({"args": {"1": )") + window + "}}");
        addGoods(trial, "CEM-25", 1);
        trial.run();
        EXPECT_TRUE(trial.page().has(subtitle)) << subtitle;
    }
}

}  // namespace
}  // namespace selvane::test::stock
