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
    trial.append(listed, {MAGAZYN.is(" G1 "), OPIS.is(" Magazyn główny ")});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("G1"), ElementsAre("G1", "Magazyn główny"));
    const Rect code = page.box("G1");
    const double top = code.bottom + 50;
    EXPECT_TRUE(page.hasRule({0, top}, {1300, top}));
    EXPECT_TRUE(page.hasRule({0, code.bottom}, {1300, code.bottom}));
    EXPECT_THAT(page.columnRules(code.bottom + 25), ElementsAre(0, 100, 1300));
    EXPECT_EQ(page.box("Magazyny").top, top + 50);
    EXPECT_TRUE(page.has("Moduł Magazyn"));
    EXPECT_EQ(page.box("(sporządził)").bottom, code.bottom - 250);
}

TEST(Warehouses, AnEmptyListIsTheSignatureAlone) {
    Trial trial(job);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.texts(), ElementsAre("Anna Jaworska", "(sporządził)"));
    EXPECT_EQ(page.box("(sporządził)").bottom, 2960 - 250);
}

}  // namespace
}  // namespace selvane::test::stock
