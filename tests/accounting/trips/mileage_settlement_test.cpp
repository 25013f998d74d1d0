/*
 * Runs the settlement of trips by month and checks the title, the months listed and the amounts
 * beside them. The demo job supplies the rows, the name and the accounting month, and an override
 * replaces one of them at a time. Input that is refused must throw before a page exists and leave
 * the host at rest, whereas a missing name ends the run quietly.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr const char* job = "trips/mileage_settlement";

// Takes the first column, up to 300 wide, from the foot of the page to the lower edge of its
// heading. The heading itself stays out, so a list of months can be compared directly.
Strings monthsOf(const Page& page) {
    return page.within({0, 0, 300, page.box("Miesiąc").bottom});
}

TEST(MileageSettlement, UpToTheAccountingMonthNamesIt) {
    Trial trial(demoJob(job));
    trial.run();
    const Page page = trial.page();
    const char* title = "Ewidencja przejazdów - Rozliczenie PK 4172J rok 2026 Marzec";
    EXPECT_TRUE(page.has(title));
    EXPECT_EQ(trial.printerLog().dialogs.front().name, title);
    EXPECT_THAT(monthsOf(page), ElementsAre("Styczeń", "Luty", "Marzec"));
    // The last amount is the difference of the two before it: 910,56 - 901,69 = 8,87.
    EXPECT_THAT(page.amounts("Luty"), ElementsAre(512'05, 498'20, 901'69, 910'56, 8'87));
    EXPECT_THAT(page.columnRules(page.box("Luty").bottom + 5), ElementsAre(0, 300, 600, 900, 1200, 1500, 1800));
    expectHostAtRest(trial);
}

TEST(MileageSettlement, ForTheWholeYearHidesZerosOnlyWhenAsked) {
    const std::pair<const char*, std::vector<Grosze>> cases[] = {
        {R"({"Opcje": {"ukryjWartoscZero": false}})", {0, 0, 1'388'14, 1'947'31, 559'17}},
        {R"({"Opcje": {"ukryjWartoscZero": true}})", {1'388'14, 1'947'31, 559'17}},
    };
    // The same month is read twice. With hiding on, the two leading zeros vanish and three amounts
    // remain, so the list gets shorter rather than holding blanks.
    for (const auto& [overrides, may] : cases) {
        Trial trial(demoJob("trips/mileage_settlement_year"), overrides);
        trial.run();
        const Page page = trial.page();
        EXPECT_TRUE(page.has("Ewidencja przejazdów - Rozliczenie PK 4172J rok 2026"));
        EXPECT_THAT(monthsOf(page), SizeIs(12));
        EXPECT_EQ(page.amounts("Maj"), may) << overrides;
    }
}

TEST(MileageSettlement, PrintsOnlyTheRowsThatTheHostGives) {
    // One row is given although the accounting month is the third, so months that are not in the
    // list must not be added.
    Trial trial(demoJob(job), R"({"args": {"1": {"Przygotuj": [["Styczeń", 1, 2, 1, 2, 1]]}}})");
    trial.run();
    EXPECT_THAT(monthsOf(trial.page()), ElementsAre("Styczeń"));
}

TEST(MileageSettlement, RowsThatAreNotAListEndTheRunWithAnError) {
    Trial trial(demoJob(job), R"({"args": {"1": {"Przygotuj": 12}}})");
    EXPECT_THROW(trial.run(), Error);
    EXPECT_THAT(trial.pages(), IsEmpty());
    expectHostAtRest(trial);
}

TEST(MileageSettlement, WithoutANameDoesNothing) {
    for (const char* name : {R"("  ")", "7", "null"}) {
        // The name is spliced in as raw JSON, which lets the cases be a blank string, a number and
        // null.
        Trial trial(demoJob(job), std::string(R"({"args": {"2": )") + name + "}}");
        trial.run();
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty()) << name;
        EXPECT_THAT(trial.pages(), IsEmpty());
    }
}

TEST(MileageSettlement, RefusesAnAccountingMonthThatIsNone) {
    Trial trial(demoJob(job), R"({"variables": {"MiesiacKsiegowy": 13}})");
    EXPECT_THROW(trial.run(), Error);
    // The month is checked before the print dialog opens, so the log holds none.
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
