/*
 * Prints the vehicle cost register through a Trial and reads the drawn pages back by their texts,
 * boxes and rules. The first two tests use the rows of their jobs; the later ones start from an
 * emptied table and add rows of their own, so that the place of each page break can be worked out.
 * Heights grow upwards, so whatever stands lower has the smaller top.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr Name costs = "KOSZTPOJ";
constexpr const char* job = "registers/vehicle_costs";
// Overrides for a job: they leave the table without rows and point the first argument's work area
// at it, so a test's own rows are the whole list.
const char* const emptied = R"({"tables": {"KOSZTPOJ": []}, "args": {"1": {"WorkSpace": {"$area": "KOSZTPOJ"}}}})";

// The vehicle, the contractor and the date are the same in each row; tests find a row again by its
// document number, which therefore has to differ.
void addCost(Trial& trial, double amount, const Text& number = "D 1", const Text& description = "Paliwo") {
    trial.append(costs, {NUMER_REJ.is("PK 1"), NAZWA_SKR.is("PETROMAX"), NUMER_DOK.is(number),
                         DATA.is(Date(2026, 3, 2)), OPIS.is(description), KWOTA.is(amount)});
}

TEST(VehicleCosts, ListsEachCostOnThreeLinesAndTotalsThem) {
    Trial trial(demoJob(job));
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.line("FV 41/2026"), ElementsAre("3", "03", "16", "PK 4172J", "Usługi Dekarskie Grzegorz Ślęzak",
                                                     "FV 41/2026", "14-03-2026", "350,00", "Naprawa plandeki"));
    EXPECT_DOUBLE_EQ(page.box("ul. Dębowa 19").top, page.box("Usługi Dekarskie").top - 45);
    EXPECT_DOUBLE_EQ(page.box("63-300 Pleszew").top, page.box("Usługi Dekarskie").top - 90);
    EXPECT_EQ(page.item("PK 4172J").style.align, Align::Right);
    EXPECT_EQ(page.item("3").style.align, Align::Right);
    // Amounts are whole grosze, with the digit marks set as in print: 1'036'75 is 103675, or 1
    // 036,75 zł.
    EXPECT_THAT(page.amounts("Suma"), ElementsAre(1'036'75));
    EXPECT_THAT(page.line("Kryterium:"), ElementsAre("Kryterium:", "Miesiąc zaksięgowania - Marzec",
                                                     "Pojazd - PK 4172J Samochód dostawczy do 3,5 t"));
    expectHostAtRest(trial);
}

TEST(VehicleCosts, PrintZerosWhateverTheOptionsSay) {
    Trial trial(demoJob("registers/vehicle_costs_all"));
    trial.run();
    const Page page = trial.page();
    EXPECT_EQ(page.after("14-03-2026"), "350,00");
    EXPECT_EQ(page.after("18-03-2026"), "0,00");
    EXPECT_EQ(page.item("6").style.align, Align::Centre);
    EXPECT_TRUE(page.has("Pojazd -"));
    EXPECT_THAT(page.amounts("Suma"), ElementsAre(1'224'44));
}

TEST(VehicleCosts, AFullPageEndsAtTheThresholdWithALooseRule) {
    // Eighteen rows of 135 under the header end exactly at 150, where no further row starts.
    Trial trial(demoJob(job), emptied);
    for (int i = 1; i <= 19; ++i) addCost(trial, 1, "D " + STRTRIM(i));
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));

    const Page first = trial.page(1);
    // A row is 135 high, so the bottom of the 18th is its top less 135. Counting back, 150 + 18 ×
    // 135 puts the top of the first row at 2580.
    const double tableBottom = first.box("D 18").top - 135;
    EXPECT_DOUBLE_EQ(tableBottom, 150);
    EXPECT_TRUE(first.hasRule({0, tableBottom - 15}, {2100, tableBottom - 15}));
    EXPECT_FALSE(first.has("Suma"));

    const Page second = trial.page(2);
    EXPECT_THAT(second.line("D 19").front(), "19");
    EXPECT_TRUE(second.has("Kryterium:") && second.has("Ewidencja kosztów pojazdów 2026"));
    const double lastBottom = second.box("D 19").top - 135;
    // The total stands 25 under the list's end, and the loose rule 15 under it belongs only to a
    // page after which the list goes on.
    EXPECT_DOUBLE_EQ(second.box("Suma").top, lastBottom - 25);
    EXPECT_FALSE(second.hasRule({0, lastBottom - 15}, {2100, lastBottom - 15}));
    // Nineteen rows of 1,00 make 19,00, so the total covers both pages and not just the one row
    // above it.
    EXPECT_THAT(second.amounts("Suma"), ElementsAre(19'00));
}

TEST(VehicleCosts, ATotalWithoutRoomUnderTheListGoesAloneUnderTheNextPagesHeader) {
    // A shorter company header puts the 19th row's top at 172, above the threshold: it ends at 37, and 15 lower
    // there is less than 100 left for the total.
    Trial trial(demoJob(job), emptied);
    trial.set(DrukarkaWydrukFirmy, 2);
    for (int i = 1; i <= 19; ++i) addCost(trial, 1, "D " + STRTRIM(i));
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));

    const Page first = trial.page(1);
    // With this header the first row starts at 172 + 18 × 135 = 2602, and the 19th ends at 172 -
    // 135 = 37. That leaves 37 - 15 = 22.
    const double lastBottom = first.box("D 19").top - 135;
    ASSERT_LT(lastBottom - 15, 100);
    EXPECT_FALSE(first.has("Suma"));
    EXPECT_FALSE(first.hasRule({0, lastBottom - 15}, {2100, lastBottom - 15})) << "the list ends on this page";

    const Page second = trial.page(2);
    EXPECT_TRUE(second.has("Kryterium:") && second.has("Ewidencja kosztów pojazdów 2026") && second.has("Wartość"));
    EXPECT_FALSE(second.contains("D 1"));
    EXPECT_DOUBLE_EQ(second.box("Suma").top, first.box("D 1").top - 10) << "10 under where the table would start";
    EXPECT_THAT(second.amounts("Suma"), ElementsAre(19'00));
    EXPECT_THAT(second.columnRules(second.box("Suma").top - 20), IsEmpty()) << "and no table";
}

TEST(VehicleCosts, WithoutCostsPrintTheTotalAlone) {
    Trial trial(demoJob(job), emptied);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(1));
    EXPECT_EQ(trial.page().texts(), Strings({"Suma", "0,00"}));
    // Without a list the total keeps its distance of 25, now measured from 2960, and neither
    // header nor criteria are drawn.
    EXPECT_DOUBLE_EQ(trial.page().box("Suma").top, 2960 - 25);
}

TEST(VehicleCosts, PrintEveryRowOnce) {
    expectEveryRowOnce(
        {.job = demoJob(job),
         .overrides = emptied,
         .addRow = [](Trial& trial,
                      const SweepRow& row) { addCost(trial, row.amount, "D " + STRTRIM(row.number), row.text); },
         .totalLabel = "Suma",
         .longText = 30});
}

}  // namespace
}  // namespace selvane::test
