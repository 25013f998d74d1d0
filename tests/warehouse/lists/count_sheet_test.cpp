/*
 * Prints count sheets with the DRUKUJMREMANENT job and checks row numbers, columns, sums and the
 * page left to the signature. The overrides choose the layout: args [true] with an answer to one
 * question gives counted quantities and values, args [false] a form without them. Rows are
 * appended after the Trial is built and before run(); pages are read only afterwards. Expected
 * amounts are in hundredths, so 20'00 stands for 20,00.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

// The job text is the same in both layouts. The overrides beside it decide, so the form is also
// printed from this one.
const std::string withQuantities = listJob("DRUKUJMREMANENT");
const std::string noQuantities = R"({"args": [false]})";

std::string answering(bool skip) {
    return std::string(R"({"args": [true], "questions": [)") + (skip ? "true" : "false") + "]}";
}

// The value of a row is counted times price; at the default price of 10, two counted pieces give
// 20,00.
void addCount(Trial& trial, const char* index, double books, double counted, double price = 10) {
    trial.append(listed, {MAGAZYN.is("GLOWNY"), INDEX.is(index), NAZWA.is(Text("Nazwa ") + Text(index)),
                          ILOSC.is(books), ILOSC_S.is(counted), CENA_S.is(price)});
}

TEST(CountSheet, PrintEveryRowOnce) {
    // One piece per row makes its value equal to row.amount, so the amounts add up under Razem as
    // they are.
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(listed, {INDEX.is("CEM-25"), NAZWA.is(row.text), ILOSC_S.is(1), CENA_S.is(row.amount)});
    };
    expectEveryRowOnce({.job = withQuantities,
                        .overrides = answering(true),
                        .addRow = addRow,
                        .totalLabel = "Razem",
                        .longText = 120});
}

TEST(CountSheet, TheAnswerLeavesOutWhatWasNoughtAndWasFoundSo) {
    for (const bool skip : {true, false}) {
        Trial trial(withQuantities, answering(skip));
        // Only a row with nought in the books and nought counted may go. When it does, the numbers
        // close up: FOUND moves from 2 to 1 and LOST from 3 to 2, while the sum stays 20,00.
        addCount(trial, "ZERO", 0, 0);
        addCount(trial, "FOUND", 0, 2);
        addCount(trial, "LOST", 5, 0);
        trial.run();

        const Page page = trial.page();
        EXPECT_THAT(trial.questions(), ElementsAre(testing::StartsWith("Czy pominąć niezmienione pozycje zerowe?")));
        EXPECT_EQ(page.has("ZERO"), !skip);
        EXPECT_THAT(page.line("FOUND"),
                    ElementsAre(skip ? "1" : "2", "GLOWNY", "FOUND", "Nazwa FOUND", "10,00", "2,000", "20,00"));
        EXPECT_THAT(page.line("LOST"),
                    ElementsAre(skip ? "2" : "3", "GLOWNY", "LOST", "Nazwa LOST", "10,00", "0,000", "0,00"));
        EXPECT_THAT(page.amounts("Razem"), ElementsAre(20'00));
    }
}

TEST(CountSheet, WithoutQuantitiesTheSheetIsAFormToFillIn) {
    Trial trial(withQuantities, noQuantities);
    addCount(trial, "CEM-25", 5, 3, 14.2);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("CEM-25"), ElementsAre("1", "GLOWNY", "CEM-25", "Nazwa CEM-25", "szt.", "14,20"));
    EXPECT_FALSE(page.has("Wartość") || page.has("Razem"));
    const double row = page.box("CEM-25").bottom;
    // The y axis points up, so 20 above the bottom of the row is inside it. Eight edges bound
    // seven columns for six texts: one column is left blank.
    EXPECT_THAT(page.columnRules(row + 20), ElementsAre(0, 80, 180, 480, 1100, 1350, 1600, 1950));
    EXPECT_TRUE(page.hasRule({0, row}, {1950, row}));
    EXPECT_TRUE(page.has("Spis zakończono na pozycji 1"));
}

TEST(CountSheet, AnEmptyCountHasNoSumRow) {
    Trial trial(withQuantities, answering(false));
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Wartość"));
    EXPECT_FALSE(page.has("Razem"));
    EXPECT_TRUE(page.has("Spis zakończono na pozycji 0"));
}

TEST(CountSheet, TheSumCarriedIsThePagesOwn) {
    Trial trial(withQuantities, answering(false));
    // With one piece at price n, row n is worth n, so the sum down to row k is k(k+1)/2 and shows
    // exactly which rows went into it.
    for (int n = 1; n <= 60; ++n) addCount(trial, "CEM-25", 1, 1, n);
    trial.run();

    ASSERT_EQ(trial.pages().size(), 2U);
    const Page first = trial.page(1);
    const int last = std::stoi(first.line("CEM-25", -1).front());
    EXPECT_THAT(first.amounts("Do przeniesienia"), ElementsAre(last * (last + 1) / 2 * 100));
    EXPECT_THAT(trial.page(2).amounts("Razem"), ElementsAre(60 * 61 / 2 * 100));
}

TEST(CountSheet, ASignatureWithoutRoomTakesAPageWithTheHeadAndAnyTotal) {
    for (const bool quantities : {true, false}) {
        // The row count that leaves the signature alone on a page is searched for, not fixed: rows
        // are added until the last page has no CEM-25.
        for (int rows = 40;; ++rows) {
            Trial trial(withQuantities, quantities ? answering(false) : noQuantities);
            for (int n = 1; n <= rows; ++n) addCount(trial, "CEM-25", 1, 1, 1);
            trial.run();
            if (trial.page(-1).has("CEM-25")) continue;

            const Page before = trial.page(-2);
            const Page last = trial.page(-1);
            // A form has no Razem, so its lowest text is found by the number of the last row.
            EXPECT_LE(before.box(quantities ? "Razem" : std::to_string(rows)).bottom, 450) << quantities;
            EXPECT_TRUE(last.has("Arkusz spisowy"));
            EXPECT_FALSE(last.has("L.p."));
            EXPECT_EQ(last.has("Razem"), quantities);
            if (quantities) {
                EXPECT_THAT(last.amounts("Razem"), ElementsAre(rows * 100));
            }
            EXPECT_TRUE(last.has("Spis zakończono na pozycji " + std::to_string(rows))) << quantities;
            break;
        }
    }
}

}  // namespace
}  // namespace selvane::test::stock
