/*
 * Checks the rental register: its heading, its two columns of amounts, the sums at the foot of a
 * page and the point where a row moves to the next page. Tests of the layout use the demo data as
 * they are, while tests of page breaks empty the table and fill it with addEntry. Amounts are
 * compared in grosze, written with separators, so 2'650'00 stands for 2 650,00.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr Name rentals = "NAJEM";
constexpr const char* job = "registers/rental_register";
const char* const emptied = R"({"tables": {"NAJEM": []}, "args": {"1": {"WorkSpace": {"$area": "NAJEM"}}}})";

// The kind decides which sum an amount goes into: 1 adds to the first column and 2 to the second.
// Date and contractor are the same in every entry, so tests tell rows apart by number, remarks or
// amount.
void addEntry(Trial& trial, int kind, double amount, const Text& remarks = "", const Text& number = "R 1") {
    trial.append(rentals, {DZIEN.is(2), DATA.is(Date(2026, 3, 2)), NUMER_DOK.is(number), NAZWA_SKR.is("OGRODY"),
                           OPIS.is("Dzierżawa"), NAJEM_TYP.is(kind), KWOTA.is(amount), UWAGI.is(remarks)});
}

/// The first page takes 62 one-line rows, the last of them starting at y 150; the 63rd would start at 110.
constexpr int rowsOfAFullPage = 62;

TEST(RentalRegister, FitOnOnePageEndsWithTheTotalAlone) {
    Trial trial(demoJob(job));
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(2'650'00, 325'80));
    // With nothing before or after the page, its sum would only repeat the total, so neither that
    // line nor the carried one may appear.
    EXPECT_FALSE(page.has("Suma strony") || page.contains("Przeniesienie"));
    EXPECT_THAT(page.amounts("Jan Kowalczyk"), IsEmpty()) << "a deposit is neither revenue nor cost";
    EXPECT_THAT(page.line("Zielone Ogrody"), ElementsAre("2", "2", "02-03-2026", "R 2/03/2026",
                                                         "Zielone Ogrody Łucja Bąk", "Dzierżawa placu", "250,00"));
    expectHostAtRest(trial);
}

TEST(RentalRegister, PrintsZerosWhateverTheOptionsSay) {
    Trial trial(demoJob(job), R"({"Opcje": {"ukryjWartoscZero": true}})");
    // The entry was 250,00, so setting it to 0 must lower the first total from 2 650,00 to 2
    // 400,00 and leave the second as it was.
    trial.update(rentals, {NUMER_DOK.is("R 2/03/2026")}, {KWOTA.is(0)});
    trial.run();
    EXPECT_EQ(trial.page().after("Dzierżawa placu"), "0,00");
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(2'400'00, 325'80));
}

TEST(RentalRegister, TheOwnerTakesLessRoomThanTheCompany) {
    const struct {
        const char* overrides;
        double titleTop;
        bool registerLine;
    } cases[] = {
        {"{}", 2960 - 200, false},
        {R"({"variables": {"cDrukarkaPodmiotEwidencjiNajmu": "Jan Nowak"}})", 2960 - 100, false},
        {R"({"company": {"registers": {"2": "Lokal"}}, "args": {"1": {"numerEwidencji": 2}}})", 2960 - 200, true},
    };
    for (const auto& [overrides, titleTop, registerLine] : cases) {
        Trial trial(demoJob(job), overrides);
        trial.run();
        const Page page = trial.page();
        EXPECT_DOUBLE_EQ(page.box("Ewidencja najmu").top, titleTop) << overrides;
        EXPECT_EQ(page.has("Ewidencja: 2 - Lokal"), registerLine);
        // Captions start 90 below the title's top, and a register line pushes them down by another
        // 70. For the company that gives 2760 - 90 = 2670, or 2600 with the register line.
        const double captionsTop = titleTop - 90 - (registerLine ? 70 : 0);
        EXPECT_DOUBLE_EQ(page.box("Kontrahent").top, captionsTop - 60 + 40) << overrides;
    }
}

TEST(RentalRegister, CarriesOnlyWhatIsPositiveButAddsItAll) {
    const struct {
        double firstPageAmount;
        bool carriedShown;
    } cases[] = {{10, true}, {-10, false}};
    // A first page of tens carries 620,00 and shows it on page 2. A page of minus tens carries
    // -620,00, whose line is left out although the total still includes it.
    for (const auto& [amount, carriedShown] : cases) {
        Trial trial(demoJob(job), emptied);
        for (int i = 0; i < rowsOfAFullPage; ++i) addEntry(trial, 1, amount);
        for (int i = 0; i < 3; ++i) addEntry(trial, 2, 7.5);
        trial.run();

        ASSERT_THAT(trial.pages(), SizeIs(2));
        const Page first = trial.page(1);
        const Grosze carried = rowsOfAFullPage * grosze(amount);
        EXPECT_THAT(first.amounts("Suma strony"), ElementsAre(carried, 0));
        // A page that another follows shows both its own sum and the running total, which are
        // equal on the first page.
        EXPECT_THAT(first.amounts("Razem"), ElementsAre(carried, 0));
        EXPECT_FALSE(first.contains("Przeniesienie"));

        const Page second = trial.page(2);
        EXPECT_TRUE(second.has("63") && !second.has("1")) << "row numbers run on";
        EXPECT_THAT(second.amounts("Suma strony"), ElementsAre(0, 22'50));
        EXPECT_EQ(second.contains("Przeniesienie"), carriedShown);
        EXPECT_THAT(second.amounts("Razem"), ElementsAre(carried, 22'50));
    }
}

TEST(RentalRegister, AFirstPageNumberedTwoShowsItsPageSum) {
    // The sums follow the printed page number, not the position in the run: numbered 2, a lone
    // page shows its own sum, which it leaves out when numbered 1.
    Trial trial(demoJob(job), R"({"dialogs": [{"firstPageNumber": 2}]})");
    trial.run();
    EXPECT_THAT(trial.page().amounts("Suma strony"), ElementsAre(2'650'00, 325'80));
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(2'650'00, 325'80));
}

TEST(RentalRegister, OneLineRowsKeepTheThresholdWhileATallRowWaitsForTheNextPage) {
    // Row 62 starts at 150: as one line it stays, though the three sums of a second page then reach 25 into the margin;
    // as three lines, it and the two sums of the first page would end 60 below the field.
    Trial full(demoJob(job), emptied);
    // 124 rows fill two pages of 62 exactly, so the second page also ends with a row in the last
    // place, above three sums instead of two.
    for (int i = 0; i < 2 * rowsOfAFullPage; ++i) addEntry(full, 1, 1);
    full.run();
    ASSERT_THAT(full.pages(), SizeIs(2));
    // The last row starts at 150 and is 40 high, which puts the sums at 110. Three of them, 45
    // each, end at 110 - 135 = -25.
    EXPECT_DOUBLE_EQ(full.page(2).box("Razem").bottom, 110 - 3 * 45);

    Trial tall(demoJob(job), emptied);
    for (int i = 1; i < rowsOfAFullPage; ++i) addEntry(tall, 1, 1);
    // Three lines take 120, so from 150 the row would end at 30 and the two sums below it at 30 -
    // 90 = -60.
    addEntry(tall, 1, 1, "pierwsza\r\ndruga\r\ntrzecia", "WYSOKI");
    tall.run();
    ASSERT_THAT(tall.pages(), SizeIs(2));
    EXPECT_FALSE(tall.page(1).has("WYSOKI"));
    EXPECT_THAT(tall.page(1).amounts("Suma strony"), ElementsAre(61'00, 0));
    EXPECT_EQ(tall.page(2).line("WYSOKI").front(), "62");
    expectSoundPages(tall);
}

TEST(RentalRegister, PrintsEveryRowOnce) {
    // The lowest y allowed is -50 because the sums of a later page may reach down to -25.
    expectEveryRowOnce(
        {.job = demoJob(job),
         .overrides = emptied,
         .addRow = [](Trial& trial,
                      const SweepRow& row) { addEntry(trial, 1, row.amount, row.text, "R " + STRTRIM(row.number)); },
         .totalLabel = "Razem",
         .longText = 120,
         .lowestY = -50});
}

TEST(RentalRegister, AnEmptyRegisterPrintsNothing) {
    Trial trial(demoJob(job), emptied);
    trial.run();
    EXPECT_THAT(trial.pages(), IsEmpty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
