/*
 * Prints the list of warehouses and checks where its rows, title, caption and signature stand. The
 * list has no sums, so the tests work mostly with positions: y falls down the page, and the
 * signature keeps a distance of 250 to whatever stands above it.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

const std::string job = listJob("DRUKUJMMAGAZYNY");

TEST(Warehouses, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) { trial.append(listed, {OPIS.is(row.text)}); };
    expectEveryRowOnce({.job = job, .addRow = addRow, .longText = 60});
}

TEST(Warehouses, TextsStandOnTheLowerEdgeOfTheirRow) {
    Trial trial(job);
    // The blanks around both values are there to show that they are printed trimmed.
    trial.append(listed, {MAGAZYN.is(" G1 "), OPIS.is(" Magazyn główny ")});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("G1"), ElementsAre("G1", "Magazyn główny"));
    const Rect code = page.box("G1");
    // A row is 50 high, and its texts touch the lower rule instead of the middle.
    const double top = code.bottom + 50;
    EXPECT_TRUE(page.hasRule({0, top}, {1300, top}));
    EXPECT_TRUE(page.hasRule({0, code.bottom}, {1300, code.bottom}));
    // Measured halfway up the row, where only the vertical rules cross.
    EXPECT_THAT(page.columnRules(code.bottom + 25), ElementsAre(0, 100, 1300));
    EXPECT_EQ(page.box("Magazyny").top, top + 50);
    EXPECT_TRUE(page.has("Moduł Magazyn"));
    EXPECT_EQ(page.box("(sporządził)").bottom, code.bottom - 250);
}

TEST(Warehouses, ASignatureWithoutRoomTakesAPageWithTheTitleAndTheCaption) {
    for (int rows = 40;; ++rows) {
        Trial trial(job);
        for (int n = 1; n <= rows; ++n) trial.append(listed, {MAGAZYN.is("M" + STRTRIM(n)), OPIS.is("Skład")});
        trial.run();
        // Every row prints "Skład", so its absence means that the last page holds no rows at all.
        if (trial.page(-1).has("Skład")) continue;

        // The signature needs 250 under the last row; a row that ends at 250 or lower leaves no
        // room for it.
        EXPECT_LE(trial.page(-2).box("M" + std::to_string(rows)).bottom, 250);
        const Page last = trial.page(-1);
        EXPECT_TRUE(last.has("Moduł Magazyn"));
        const double caption = last.box("Magazyny").bottom;
        EXPECT_EQ(caption - 250, last.box("(sporządził)").bottom);
        // Without rows the caption has no table under it, hence no rule along its lower edge.
        EXPECT_FALSE(last.hasRule({0, caption}, {1300, caption}));
        break;
    }
}

TEST(Warehouses, AnEmptyListIsTheSignatureAlone) {
    Trial trial(job);
    trial.run();

    const Page page = trial.page();
    // With no rows even the title and the caption are missing, and the signature hangs 250 below
    // 2960 instead of below a row.
    EXPECT_THAT(page.texts(), ElementsAre("Anna Jaworska", "(sporządził)"));
    EXPECT_EQ(page.box("(sporządził)").bottom, 2960 - 250);
}

}  // namespace
}  // namespace selvane::test::stock
