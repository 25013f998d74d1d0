/*
 * Prints business trips and delegations from demo jobs with overrides and checks titles, positions
 * and page breaks. Most tests run a job and read the distances between boxes, where heights grow
 * upwards and a line further down has a smaller top. The tests of page breaks lengthen the remarks
 * or the list of expenses until the table or the signatures no longer fit. The last test builds a
 * whole trip as JSON and passes it straight to the printing procedure.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr const char* trip = "trips/business_trip";
constexpr const char* delegation = "trips/delegation";
/// The printer library keeps 20 under the title, and the sheet 90 more.
constexpr double underTitle = 20 + 90;

/// Overrides that give the trip its expenses: each a description and an amount in PLN.
std::string withExpenses(const std::vector<std::pair<std::string, double>>& expenses, const std::string& more = "") {
    // Builds the rows as JSON text, with the amount repeated in PLN at a rate of 1. The
    // descriptions go in unescaped, so they must not contain quotes or backslashes. The text in
    // more lands behind the closed array but inside the same object, so it has to begin with a
    // comma.
    std::string rows;
    for (const auto& [description, amount] : expenses) {
        if (!rows.empty()) rows += ", ";
        rows += "[\"" + description + "\", " + std::to_string(amount) + R"(, "PLN", 1, )" + std::to_string(amount) +
                ", 100]";
    }
    return R"({"args": {"1": {"aPozycje": [)" + rows + "]" + more + "}}}";
}

// Amounts of 1 PLN, with descriptions numbered from 1.
std::vector<std::pair<std::string, double>> expenses(int count) {
    std::vector<std::pair<std::string, double>> all;
    for (int i = 1; i <= count; ++i) all.emplace_back("Wydatek " + std::to_string(i), 1);
    return all;
}

// Only cPlik equal to "DELEG" makes a delegation: lower case or a trailing space leaves a business
// trip. A delegation has no KUP column, and it prints its signatures even when the variable
// switches them off, which works for the trip alone.
TEST(BusinessTrip, TheKindDecidesTitleColumnsAndSignatures) {
    const struct {
        const char* job;
        const char* overrides;
        const char* title;
        bool deductible;
        bool signatures;
    } cases[] = {
        {trip, "{}", "Podróż służbowa nr 4/2026", true, true},
        {trip, R"({"variables": {"lDrukarkaPodrozSluzbowaPodpisy": false}})", "Podróż służbowa nr 4/2026", true, false},
        {delegation, R"({"variables": {"lDrukarkaPodrozSluzbowaPodpisy": false}})", "Delegacja nr 2/2026", false, true},
        {trip, R"({"args": {"1": {"cPlik": "DELEG"}}, "variables": {"lDrukarkaPodrozSluzbowaPodpisy": false}})",
         "Delegacja nr 4/2026", false, true},
        {trip, R"({"args": {"1": {"cPlik": "deleg"}}})", "Podróż służbowa nr 4/2026", true, true},
        {trip, R"({"args": {"1": {"cPlik": "DELEG "}}})", "Podróż służbowa nr 4/2026", true, true},
    };
    for (const auto& [job, overrides, title, deductible, signatures] : cases) {
        SCOPED_TRACE(overrides);
        Trial trial(demoJob(job), overrides);
        trial.run();
        ASSERT_THAT(trial.pages(), SizeIs(1));
        const Page page = trial.page();
        EXPECT_TRUE(page.has(title));
        EXPECT_EQ(page.has("KUP"), deductible);
        EXPECT_EQ(page.has("Podpis delegowanego") && page.has("Rachunek zatwierdzam"), signatures);
        expectHostAtRest(trial);
    }
}

TEST(BusinessTrip, ShowsTheTripsDataInTwoColumns) {
    Trial trial(demoJob(delegation));
    trial.run();
    const Page page = trial.page();
    EXPECT_EQ(page.after("Kurs", 1), "4,2675");
    EXPECT_TRUE(page.has("Tabela 046/A/NBP/2026 z dnia 09-03-2026"));
    EXPECT_EQ(page.after("Dieta na dobę"), "49,00 EUR");
    EXPECT_EQ(page.after("Data zakończenia"), "11-03-2026 21:30");
    EXPECT_FALSE(page.has("Stanowisko") || page.contains("posiłków"));
    // Lines are 49.5 apart. An empty field takes no line, so the country stands directly under the
    // person.
    EXPECT_DOUBLE_EQ(page.box("Kraj").top, page.box("Osoba").top - 49.5) << "no position, no line";
    EXPECT_DOUBLE_EQ(page.box("Dieta", 1).top, page.box("Czas podróży").top - 49.5) << "no meals, no line";
    EXPECT_DOUBLE_EQ(page.box("Przejazd samochodem prywatnym rozliczony według stawki za kilometr.").top,
                     page.box("Uwagi", 1).top - 49.5)
        << "the remarks start on the line under their label";
    // The word occurs more than once on the page; -1 takes the last one, the total.
    EXPECT_EQ(page.after("Razem", -1), "1 592,92 PLN");
}

// The label, the empty frame from 400 to 800 and the text share one height. The text begins to the
// right of the frame, and its second line is 45 lower at the same left edge.
TEST(BusinessTrip, ThePurposeStandsClearOfItsLabelAndItsEmptyFrame) {
    Trial trial(demoJob(delegation));
    trial.run();
    const Page page = trial.page();
    const Rect label = page.box("Cel podróży");
    ASSERT_TRUE(page.hasBox({400, label.bottom, 800, label.top})) << "the empty framed value";
    const Rect first = page.box("Negocjacje warunków");
    EXPECT_DOUBLE_EQ(first.top, label.top) << "on the line of its label";
    EXPECT_GE(first.left, 800) << "right of the frame";
    const Rect second = page.box("GmbH na sezon 2026");
    EXPECT_DOUBLE_EQ(second.top, label.top - 45);
    EXPECT_DOUBLE_EQ(second.left, first.left) << "and on under its first line";
    // The next field starts below both lines of the purpose, 2 × 45 = 90 under the label. Going
    // down by one line would print it over the second.
    EXPECT_DOUBLE_EQ(page.box("Uwagi", 1).top, label.top - 90) << "y goes down by the purpose's two lines";
}

// PLN drops the rate and the line about its table. A foreign currency whose table is just spaces
// keeps the rate and loses that line alone.
TEST(BusinessTrip, ADomesticCurrencyHasNoRate) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"args": {"1": {"cWaluta": "PLN"}}})", false},
        {R"({"args": {"1": {"cTabela": "   "}}})", true},
    };
    for (const auto& [overrides, rate] : cases) {
        Trial trial(demoJob(delegation), overrides);
        trial.run();
        EXPECT_EQ(trial.page().has("Kurs") && trial.page().after("Kurs", 1) == "4,2675", rate) << overrides;
        EXPECT_FALSE(trial.page().contains("Tabela 046")) << overrides;
    }
}

TEST(BusinessTrip, EachTripHasPagesOfItsOwn) {
    Trial both(demoJob("trips/business_trips"));
    both.run();
    ASSERT_THAT(both.pages(), SizeIs(2));
    EXPECT_TRUE(both.page(2).has("Delegacja nr 2/2026") && both.page(2).has("Podpis delegowanego"));

    Trial alone(demoJob(trip), R"({"variables": {"lDrukarkaPodrozSluzbowaPodpisy": false}})");
    alone.run();
    // Cuts out the sheet from its lower edge to the top of the title, so that anything printed
    // above the title stays out of the comparison.
    const auto sheet = [](const Page& page) { return page.within({0, 0, 2110, page.box("Podróż służbowa").top}); };
    EXPECT_EQ(sheet(alone.page()), sheet(both.page(1))) << "a trip alone and in an array print alike";

    // An empty array in place of the trip prints no page at all, and the host must still be left
    // at rest.
    Trial none(demoJob(trip), R"({"args": [[]]})");
    none.run();
    EXPECT_THAT(none.pages(), IsEmpty());
    expectHostAtRest(none);
}

// The run must contain a counting pass for the preview as well as a pass to the printer. The
// number of pages is then found in StronaMaks.
TEST(BusinessTrip, PrintsFromThePreviewToo) {
    Trial trial(demoJob(trip), R"({"dialogs": [{"preview": true}], "variables": {"StronaMaksLicz": true}})");
    trial.run();
    EXPECT_THAT(trial.printerLog().passes, Contains(PrintMode::Printer));
    EXPECT_THAT(trial.printerLog().passes, Contains(PrintMode::CountForPreview));
    EXPECT_THAT(trial.pages(), Not(IsEmpty()));
    EXPECT_EQ(trial.host()[StronaMaks], 1);
}

// 90 rows don't fit on one sheet. Title and table head return on each page, while the data block
// stays on the first.
TEST(BusinessTrip, ALongTableGoesOnUnderTheTitleWithItsHeadAndSums) {
    Trial trial(demoJob(trip), withExpenses(expenses(90)));
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(Ge(2)));
    for (const Page& page : trial.pages()) {
        EXPECT_TRUE(page.has("Podróż służbowa nr 4/2026"));
        EXPECT_TRUE(page.has("Opis wydatku"));
    }
    const Page second = trial.page(2);
    EXPECT_FALSE(second.has("Data rozliczenia"));
    // On a continued page the head follows the title at once, without the gap of 24.75 that
    // separates the table from the data block.
    EXPECT_DOUBLE_EQ(second.box("L.p.").top, second.box("Podróż służbowa nr 4/2026").bottom - underTitle);
    expectSoundPages(trial);
}

TEST(BusinessTrip, AFullDataBlockSendsTheTableToTheNextPage) {
    std::string remarks;
    // The doubled backslashes leave \r\n as an escape in the JSON text, where a raw line break
    // would not be allowed inside a string.
    for (int i = 0; i < 52; ++i) remarks += "linia uwag\\r\\n";
    Trial trial(demoJob(trip), R"({"args": {"1": {"cUwagi": ")" + remarks + "\"}}}");
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));
    EXPECT_FALSE(trial.page(1).has("Opis wydatku"));
    // Here the gap is still taken on the second page: 110 and another 24.75 below the title. The
    // next test has the opposite case.
    EXPECT_DOUBLE_EQ(trial.page(2).box("L.p.").top,
                     trial.page(2).box("Podróż służbowa nr 4/2026").bottom - underTitle - 24.75);
}

TEST(BusinessTrip, TheTableWaitsForTheNextPageWhenItsGapLeavesNoRoom) {
    // A foreign currency adds two lines, so that 43 lines of remarks end the data block between 100 and 100 + 24,75:
    // the gap is taken on the first page, and the table starts on the next right under the title.
    std::string remarks;
    for (int i = 0; i < 43; ++i) remarks += "linia uwag\\r\\n";
    Trial trial(demoJob(trip), R"({"args": {"1": {"cWaluta": "EUR", "nKurs": 4.2675, "cTabela": "046/A/NBP/2026",
                                                   "cUwagi": ")" +
                                   remarks + "\"}}}");
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));
    const Page first = trial.page(1);
    EXPECT_TRUE(first.contains("Tabela 046/A/NBP/2026 z dnia"));
    // The 43rd line of remarks is the last of the data block, so its bottom shows where the block
    // ends.
    const double dataEnd = first.box("linia uwag", 43).bottom;
    // These two bounds keep the test on its case. A block ending at 110 is still above the limit
    // of 100, but less the gap it comes to 85.25, where no table can begin. If the layout changes,
    // the number of remark lines has to be chosen anew.
    EXPECT_GE(dataEnd, 100);
    EXPECT_LT(dataEnd, 100 + 24.75);
    EXPECT_FALSE(first.has("Opis wydatku"));
    EXPECT_DOUBLE_EQ(trial.page(2).box("L.p.").top, trial.page(2).box("Podróż służbowa nr 4/2026").bottom - underTitle);
    expectSoundPages(trial);
}

// Each further expense moves the total down. While its top is at 400 or higher the signatures
// follow on the same page; below that they go to a page of their own, 145 under the place where
// its contents begin.
TEST(BusinessTrip, TheSignaturesNeedRoomOfTheirOwn) {
    bool together = false;
    bool apart = false;
    for (int count = 30; count <= 48; ++count) {
        Trial trial(demoJob(trip), withExpenses(expenses(count)));
        trial.run();
        const Page last = trial.page(-1);
        // Finding the word twice on the last page marks the case where total and signatures stand
        // together. The second one is the total whose height is tested.
        if (last.has("Razem") && last.find("Razem").size() == 2) {
            together = true;
            EXPECT_GE(last.box("Razem", 2).top, 400) << count;
        } else {
            apart = true;
            const Page before = trial.page(-2);
            EXPECT_LT(before.box("Razem", -1).top, 400) << count;
            EXPECT_DOUBLE_EQ(last.box("Niniejszy rachunek przedkładam").bottom,
                             last.box("Podróż służbowa nr 4/2026").bottom - underTitle - 145);
        }
    }
    // The range of 19 counts has to reach both cases, or one of the branches above would never
    // have been checked.
    EXPECT_TRUE(together && apart);
}

/// A business trip in PLN with the given rows of expenses.
std::string tripWith(const std::string& expenses) {
    // Takes the rows as finished JSON arrays with commas between them and puts them into aPozycje
    // as they are. An empty text gives a trip without expenses.
    return R"({"cPlik": "PODROZ", "nNumer": 9, "dDataRozliczenia": "2026-03-31", "cOsoba": "Jan Nowak",
               "cStanowisko": "", "cKraj": "Polska", "cWaluta": "PLN", "nKurs": 1, "cTabela": "",
               "dTabela": {"$date": ""}, "nDietaNaDobe": 45, "cMiejsceWyjazdu": "Kalisz",
               "cMiejscowoscDocelowa": "Łódź", "cSrodekTransportu": "Pociąg", "cCelPodrozy": "", "cUwagi": "",
               "dDataRozpoczecia": "2026-03-30", "cCzasRozpoczecia": "07:00", "dDataZakonczenia": "2026-03-30",
               "cCzasZakonczenia": "18:00", "cCzasPodrozy": "11 godz.", "cPosilki": "", "nDieta": 45,
               "nRazem": 0, "aPozycje": [)" +
           expenses + "]}";
}

// The sweep hands over its rows all at once, because they are part of the argument and not records
// in a table. They go into one trip, which is passed to the procedure by a direct call.
TEST(BusinessTrip, PrintsEveryRowOnce) {
    const auto run = [](Trial& trial, const std::vector<SweepRow>& rows) {
        std::string expenses;
        for (const SweepRow& row : rows) {
            // The comma goes before each row but the first, as JSON allows none after the last.
            if (!expenses.empty()) expenses += ", ";
            const std::string amount = std::to_string(row.amount);
            expenses += "[\"" + row.text.utf8() + "\", " + amount + R"(, "PLN", 1, )" + amount + ", 100]";
        }
        trial.call("DRUKUJPODROZSLUZBOWA", {trial.value(tripWith(expenses))});
    };
    expectEveryRowOnce({.job = demoJob(trip), .longText = 90, .run = run});
}

}  // namespace
}  // namespace selvane::test
