/*
 * Checks the printed sheet of a single partner: personal data, monthly insurance and the grids of
 * shares and amounts. Jobs are put together as JSON text from fragments, so that a test spells out
 * just the fields it is about. Most tests run the whole printout, while two draw blocks or the
 * sheet directly on a page whose height they set, to test where a block moves to the next page.
 */
#include <gmock/gmock.h>

#include "accounting/partners/sheet_blocks.h"
#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

/// Twelve months of insurance: every amount `amount`, every flag false but the labour fund's.
std::string insurance(const std::string& amount = "0") {
    std::string rows;
    for (int month = 1; month <= 12; ++month) {
        // The amount is pasted in unquoted, so it has to be a valid JSON number such as 0.005. The
        // comma comes before each month but the first, which keeps the array well formed.
        rows += std::string(month > 1 ? ", " : "") + "[" + std::to_string(month) + ", " + amount +
                ", false, false, false, false, true, " + amount + ", false, " + amount + ", " + amount + ", " + amount +
                ", false, " + amount + "]";
    }
    return "[" + rows + "]";
}

// The partner fragment is pasted right behind the closing quote of KOD_T_UB, so unless it is empty
// it must begin with a comma, as in `, "BANK": "Bank"`. The amounts go into all twelve insurance
// months.
std::string sheetJob(const std::string& partner, const std::string& amounts = "0",
                     const std::string& insuranceCode = "051000") {
    return R"({"call": "DRUKUJWSPOLNIKA", "today": "2026-03-31", "variables": {"Ryczalt": false},
               "tables": {"WSPOLNIK": [{"NAZWISKO": "Sęk", "IMIE": "Jan", "KOD_T_UB": ")" +
           insuranceCode + "\"" + partner + R"(}]},
               "args": [{"WorkSpace": {"$area": "WSPOLNIK"}}, )" +
           insurance(amounts) + "]}";
}

/// All shares 100, so that no grid but the insurance block is printed.
const std::string noGrids = [] {
    // The text starts with a comma, so it can follow another field and be joined with further
    // fragments in either order. Months below 10 get a leading zero, giving UDZIAL01 to UDZIAL12.
    std::string shares;
    for (int month = 1; month <= 12; ++month)
        shares += ", \"UDZIAL" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "\": 100";
    return shares;
}();

TEST(PartnerSheet, PrintsThePersonalDataAsTheRecordHasThem) {
    Trial trial(
        sheetJob(R"(, "NIP_KOD": "PL", "NIP": "618-930-15-57", "POCZTA": "Kalisz", "BANK": "Bank", "KONTO": "24 9991",
                           "ULICA": "ul. Lipowa", "NRDOMU": "7", "KOD": "62-800", "MIEJSCOWOS": "Kalisz", "POD_LIN": true,
                           "POD_OKRES": 0)" +
                 noGrids));
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Sęk Jan - zbiorcze zestawienie danych w roku 2026"));
    // The sheet joins prefix and number without a space, whereas the partner list puts one between
    // them.
    EXPECT_EQ(page.after("NIP:"), "PL618-930-15-57");
    EXPECT_EQ(page.after("Poczta:"), "Kalisz");
    EXPECT_EQ(page.after("Konto:"), "24 9991");
    EXPECT_TRUE(page.has("W PIT-5 tylko najem. Działalność gospodarcza rozliczana według podatku liniowego PIT-5L"));
    EXPECT_EQ(page.after("Rozliczenie podatku dochodowego:"), "Miesięczne");
    EXPECT_FALSE(page.has("Udziały"));
    // The lines stand on y, 40 apart.
    EXPECT_EQ(page.box("Kraj:").bottom, page.box("Data urodzenia:").bottom - 40);
    // The title of the sheet also serves as the name in the printer dialog.
    EXPECT_EQ(trial.printerLog().dialogs.front().name, "Sęk Jan - zbiorcze zestawienie danych w roku 2026");
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

TEST(PartnerSheet, LeavesOutWhatIsEmptyOrDoesNotApply) {
    Trial full(sheetJob(R"(, "BANK": "Bank", "POD_OKRES": 2)" + noGrids));
    full.run();
    // The override turns on Ryczalt, which the job itself sets to false. That takes away the
    // settlement line and the contributions line, and the missing BANK takes away a third.
    Trial bare(sheetJob(noGrids), R"({"variables": {"Ryczalt": true}})");
    bare.run();

    EXPECT_EQ(full.page().after("Rozliczenie podatku dochodowego:"), "Kwartalne");
    EXPECT_FALSE(full.page().has("Poczta:"));
    EXPECT_FALSE(bare.page().has("Bank:"));
    EXPECT_FALSE(bare.page().has("Rozliczenie podatku dochodowego:"));
    EXPECT_FALSE(bare.page().has("Składki ZUS:"));
    // No bank line (40), no settlement line (40) and no line of the contributions in the book (40).
    EXPECT_EQ(bare.page().box("Miesiąc").top, full.page().box("Miesiąc").top + 120);
}

TEST(PartnerSheet, TheInsuranceTotalsAddTheRoundedMonths) {
    // 0.005 is half a grosz, the smallest amount at which rounding each month and rounding the sum
    // give different totals.
    Trial trial(sheetJob(noGrids + R"(, "SKLADKI": true, "PKPiR": false)", "0.005", ""));
    trial.run();
    const Page page = trial.page();
    EXPECT_EQ(page.after("Kod tytułu ubezpieczenia:"), "- -");
    EXPECT_EQ(page.after("Składki zapłacone i odliczane:"), "w tym samym miesiącu");
    EXPECT_EQ(page.after("Składki ZUS:"), "odliczane od dochodu w PIT-5");
    const Strings january = page.line("Styczeń");
    // The cells are not in the order of the input: the single true flag is the seventh value of a
    // month in the data but the tenth cell in print.
    EXPECT_THAT(january, ElementsAre("Styczeń", "0,01", "NIE", "NIE", "NIE", "NIE", "0,01", "NIE", "0,01", "TAK",
                                     "0,01", "0,01", "NIE", "0,01"));
    EXPECT_EQ(page.box("TAK").left, 1040) << "the labour fund stands between the social and the health figures";
    // Twelve amounts of 0.005 are 0.06, but twelve rounded ones 0.12.
    EXPECT_THAT(page.line("0,12"), ElementsAre("0,12", "0,12", "0,12", "0,12"));
}

TEST(PartnerSheet, ShowsAGridOnlyWhenAMonthDiffersFromItsNeutralValue) {
    // One month is set in each of several grids and the rest are left out, which count as 0. The
    // share grid is then printed because 0 and 50 both differ from its neutral value of 100.
    Trial trial(sheetJob(R"(, "UDZIAL03": 50, "C1907": -10, "NAPRZ01": 900, "NAUDZ05E": 25, "NANIPE": "Garaż")"));
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Udziały"));
    // Eleven months remain at 0 in each of the two share grids, 11 + 11 = 22. The count compares
    // whole texts, otherwise "50.00%" would be counted as well.
    EXPECT_EQ(page.count("0.00%"), 22) << "shares of 0 in the firm and in the register's rental";
    EXPECT_EQ(page.count("50.00%"), 1);
    EXPECT_EQ(page.count("100.00%"), 0);
    EXPECT_TRUE(page.has("Kwoty zwiększające przychód"));
    EXPECT_TRUE(page.has("-10,00"));
    EXPECT_FALSE(page.has("Najem PIT-5")) << "revenue without a share does not bring the grid out";
    EXPECT_TRUE(page.has("Najem (Ewidencja)"));
    EXPECT_EQ(page.after("Źródło przychodu:"), "Garaż");
    // Columns are 150 wide and the labels take the first, so January starts at 150 and May, the
    // fifth month, at 750.
    EXPECT_EQ(page.box("25.00%").left, 150 * 5) << "May, after the column of labels";
    expectSoundPages(trial);
}

TEST(PartnerSheet, ABlockWaitsForAPageOnlyBelowItsThreshold) {
    // A block is tried at height y, and placed says whether it must report Done there. The
    // insurance flag chooses between the insurance block and the first grid after it.
    struct Case {
        const char* partner;
        bool insurance;
        double y;
        bool placed;
    };
    // The first two pairs fix their thresholds to the unit, at 860 and 270. The last pair only
    // brackets its own: 150 is enough and 129 is not.
    for (const Case& c :
         {Case{"", true, 860, true}, Case{"", true, 859, false}, Case{R"(, "NAUDZ01": 10)", false, 270, true},
          Case{R"(, "NAUDZ01": 10)", false, 269, false}, Case{R"(, "NAUDZ01E": 10)", false, 150, true},
          Case{R"(, "NAUDZ01E": 10)", false, 129, false}}) {
        Trial trial(sheetJob(noGrids + c.partner));
        Progress progress = Progress::Done;
        trial.draw([&] {
            const Area partner = trial.area(table::WSPOLNIK);
            const partners::YearInsurance year =
                partners::readYearInsurance(Input(trial.value(insurance()), "insurance"));
            // The qualified name is needed because plain Page means the test's reader of finished
            // pages in this namespace. The height is set and the page marked as used before the
            // block is called, so the block meets a page that has already been begun.
            selvane::Page page(trial.host());
            page.y = c.y;
            page.markUsed();
            const Section block =
                c.insurance ? partners::insuranceBlock(partner, year) : partners::gridsAfterInsurance(partner).at(0);
            progress = block(page);
        });
        EXPECT_EQ(progress == Progress::Done, c.placed) << c.partner << " at " << c.y;
    }
}

TEST(PartnerSheet, AFurtherPageCarriesTheContinuationTitle) {
    Trial trial(sheetJob(R"(, "UDZIAL01": 50, "C1901": 10, "NAUDZ01": 10)"));
    trial.draw([&] {
        const Area partner = trial.area(table::WSPOLNIK);
        const partners::YearInsurance year = partners::readYearInsurance(Input(trial.value(insurance()), "insurance"));
        selvane::Page page(trial.host());
        // From 1500 the share grid still fits, but what is printed before the insurance leaves
        // less than the 860 that block needs, so it opens page 2 and the rental grid follows it
        // there.
        page.y = 1500;
        partners::printSheet(page, partner, year);
    });
    ASSERT_EQ(trial.pages().size(), 2U);
    EXPECT_TRUE(trial.page(1).has("Sęk Jan - zbiorcze zestawienie danych w roku 2026"));
    EXPECT_TRUE(trial.page(1).has("Udziały"));
    EXPECT_FALSE(trial.page(1).has("ZUS i ubezpieczenie zdrowotne"));
    const Page second = trial.page(2);
    // The continuation title puts the name after the words, unlike the title of the first page, so
    // the two texts cannot be mistaken for each other.
    EXPECT_TRUE(second.has("Zbiorcze zestawienie danych Sęk Jan w roku 2026"));
    EXPECT_TRUE(second.contains("Strona 2"));
    EXPECT_TRUE(second.has("ZUS i ubezpieczenie zdrowotne"));
    EXPECT_TRUE(second.has("Najem PIT-5"));
}

TEST(PartnerSheet, RefusesInsuranceOfFewerThanTwelveMonths) {
    Trial trial(R"({"call": "DRUKUJWSPOLNIKA", "args": [{"WorkSpace": {"$area": "WSPOLNIK"}}, [[1, 0]]]})");
    EXPECT_THROW(trial.run(), Error);
    // The empty log shows that the insurance is read and refused before the user is asked for a
    // printer.
    EXPECT_TRUE(trial.printerLog().dialogs.empty());
}

}  // namespace
}  // namespace selvane::test
