/*
 * Prints the production norm of one product with DRUKUJMNORMEPRODUKCJI. The product's key stands
 * in Pole, and its components are the NormyP rows with the same PR_MAGAZYN and PR_INDEX, which the
 * table's order keeps together. The tests surround these rows with other products, leave them out,
 * or let them run over two pages.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

const std::string job = R"({"call": "DRUKUJMNORMEPRODUKCJI", "today": "2026-03-31",
    "tables": {"NormyP": {"fields": {"PR_MAGAZYN": "C10", "PR_INDEX": "C20", "SU_MAGAZYN": "C10", "SU_INDEX": "C40",
                                      "ILOSC": "N16.4"},
                           "orders": [["PR_MAGAZYN", "PR_INDEX"]], "rows": []},
               "NORMY": [{"MAGAZYN": "GLOWNY", "INDEX": "ZAPR-25"}]},
    "args": [{"WorkSpace": {"$area": "NORMY"}, "Pole": [{"Rekord": ["GLOWNY", "ZAPR-25"]}]}]})";

// The product is the key that selects the line, the component is what gets printed. The default
// quantity shows as 0,2500, with four decimals.
void addLine(Trial& trial, const char* product, const Text& component, double quantity = 0.25) {
    trial.append(table::NormyP, {PR_MAGAZYN.is("GLOWNY"), PR_INDEX.is(product), SU_MAGAZYN.is("GLOWNY"),
                                 SU_INDEX.is(component), ILOSC.is(quantity)});
}

TEST(ProductionNorm, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) { addLine(trial, "ZAPR-25", row.text); };
    expectEveryRowOnce({.job = job, .addRow = addRow, .longText = 30});
}

TEST(ProductionNorm, TheNormEndsWhereTheNextProductBegins) {
    Trial trial(job);
    // Products on both sides in the order show that printing starts at the first matching row,
    // numbered 1, and stops after the last.
    addLine(trial, "ZAPR-20", "WAP-30");
    addLine(trial, "ZAPR-25", "CEM-25", 0.2);
    addLine(trial, "ZAPR-25", "PIASEK", 0.02);
    addLine(trial, "ZAPR-30", "WELNA-15");
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("CEM-25"),
                ElementsAre("1", "GLOWNY", "CEM-25", "Cement portlandzki CEM II 32,5 R, worek 25 kg", "0,2000"));
    EXPECT_EQ(page.line("PIASEK").front(), "2");
    EXPECT_FALSE(page.has("WAP-30") || page.has("WELNA-15"));
    EXPECT_THAT(page.line("Towar:"), ElementsAre("Towar:", "Zaprawa murarska JAWORNIK M5, worek 25 kg"));
    EXPECT_THAT(page.line("Opis:"), ElementsAre("Opis:", "Sucha mieszanka cementu i piasku w proporcji 1:4."));
}

TEST(ProductionNorm, AProductWithoutLinesHasAnEmptyTable) {
    // One neighbour sorts before the product and the other after it. The second matters most: a
    // search that stops at the next key would land on a row of ZAPR-30, which must not be printed.
    for (const char* other : {"ZAPR-20", "ZAPR-30"}) {
        Trial trial(job);
        addLine(trial, other, "WAP-30");
        trial.run();

        const Page page = trial.page();
        EXPECT_TRUE(page.has("L.p."));
        // The "1" would be the number of a first row, and "0," the start of any quantity below
        // one.
        EXPECT_FALSE(page.has("1") || page.has("WAP-30") || page.contains("0,")) << other;
        const double head = page.box("L.p.").bottom;
        EXPECT_TRUE(page.hasRule({0, head}, {2100, head}));
    }
}

// The product BRAK has no goods record, yet its norm is printed. Both labels stay without a value,
// and the row has four texts instead of five because the component has no name.
TEST(ProductionNorm, AMissingProductPrintsEmptyValues) {
    Trial trial(job, R"({"args": {"1": {"Pole": [{"Rekord": ["GLOWNY", "BRAK"]}]}}})");
    addLine(trial, "BRAK", "NIEZNANY");
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("Towar:"), ElementsAre("Towar:"));
    EXPECT_THAT(page.line("Opis:"), ElementsAre("Opis:"));
    EXPECT_THAT(page.line("NIEZNANY"), ElementsAre("1", "GLOWNY", "NIEZNANY", "0,2500"));
}

TEST(ProductionNorm, EveryPageRepeatsTheProductAndNumbersRunOn) {
    Trial trial(job);
    for (int n = 1; n <= 70; ++n) addLine(trial, "ZAPR-25", "S" + STRTRIM(n));
    trial.run();

    ASSERT_EQ(trial.pages().size(), 2U);
    const Page second = trial.page(2);
    EXPECT_TRUE(second.has("Norma produkcji") && second.has("Towar:") && second.has("L.p."));
    // The first GLOWNY on the page stands above the table, so the second one is in the first row.
    // If that row is number 45, S44 must be the last on page 1, with number 44.
    const int first = std::stoi(second.line("GLOWNY", 2).front());
    EXPECT_EQ(trial.page(1).line("S" + std::to_string(first - 1)).front(), std::to_string(first - 1));
    EXPECT_LE(trial.page(1).box("S" + std::to_string(first - 1)).bottom, 100);
    EXPECT_EQ(second.line("S70").front(), "70");
}

}  // namespace
}  // namespace selvane::test::stock
