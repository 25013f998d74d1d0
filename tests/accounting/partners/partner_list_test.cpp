/*
 * Prints the partner list in a Trial and reads the finished pages back as texts, boxes and rules.
 * The tests share one job whose WSPOLNIK table is empty, so the list holds just the rows a test
 * appends before it calls run. Heights count upwards from the foot of the page, so a lower row has
 * a smaller y.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

const char* const job = R"json({
  "call": "DRUKUJWSPOLNIKOW",
  "today": "2026-03-31",
  "tables": {"WSPOLNIK": []},
  "args": [{"WorkSpace": {"$area": "WSPOLNIK"}}]
})json";

// Gives the partner different shares in neighbouring months. UDZIALY counts from 0: index 2 is the
// month printed as Marzec, so a lookup that slips by one month shows 75 or nothing instead of 25.
void addPartner(Trial& trial, const Text& surname, const std::vector<Condition>& more = {}) {
    std::vector<Condition> values{NAZWISKO.is(surname), IMIE.is("Jan"), UDZIALY[2].is(25), UDZIALY[3].is(75)};
    values.insert(values.end(), more.begin(), more.end());
    trial.append(table::WSPOLNIK, values);
}

TEST(PartnerList, PrintsEveryPartnerOnce) {
    expectEveryRowOnce(
        {.job = job,
         .addRow = [](Trial& trial, const SweepRow& row) { trial.append(table::WSPOLNIK, {NAZWISKO.is(row.text)}); },
         .longText = 0});
}

TEST(PartnerList, ShowsTheShareOfTheBookMonthAndJoinsTheTaxNumber) {
    Trial trial(job);
    addPartner(trial, "Jaworska",
               {NIP_KOD.is("PL"), NIP.is("618-930-15-57"), ULICA.is("ul. Lipowa"), NRDOMU.is("7"), NRLOKALU.is("3"),
                MIEJSCOWOS.is("Kalisz"), KOD.is("62-800")});
    addPartner(trial, "Nikiel", {NIP.is("618-941-86-21")});
    // With a prefix but no number the cell must be plain "DE", without the space that joins the
    // two parts for Jaworska.
    addPartner(trial, "Sęk", {NIP_KOD.is("DE")});
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Wspólnicy 2026 Marzec"));
    EXPECT_THAT(page.line("Jaworska Jan"),
                ElementsAre("25,00 %", "Jaworska Jan", "PL 618-930-15-57", "ul. Lipowa", "7", "3", "Kalisz", "62-800"));
    EXPECT_EQ(page.after("Nikiel Jan"), "618-941-86-21");
    EXPECT_EQ(page.after("Sęk Jan"), "DE");
    // The name column begins at the rule on x 100, and its text stands 10 to the right of it.
    EXPECT_EQ(page.box("Jaworska Jan").left, 110);
    EXPECT_EQ(page.box("Jaworska Jan").bottom, page.box("Jaworska Jan").top - 45);
    EXPECT_THAT(page.columnRules(page.box("Jaworska Jan").bottom + 20),
                ElementsAre(0, 100, 600, 900, 1300, 1400, 1500, 1900, 2100));
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

TEST(PartnerList, WithoutABookMonthShowsNoMonthAndShareZero) {
    // 0 and 13 lie just outside the months 1 to 12, so neither may reach into the shares, although
    // the partner has some.
    for (const int month : {0, 13}) {
        Trial trial(job);
        trial.set(MiesiacKsiegowy, month);
        addPartner(trial, "Nikiel");
        trial.run();

        EXPECT_TRUE(trial.page().has("Wspólnicy 2026")) << month;
        EXPECT_EQ(trial.page().line("Nikiel Jan").front(), "0,00 %") << month;
    }
}

TEST(PartnerList, APageThatAnotherFollowsEndsWithAShortRule) {
    Trial trial(job);
    for (int n = 1; n <= 70; ++n) addPartner(trial, "Wspólnik " + STRTRIM(n));
    trial.run();

    ASSERT_GE(trial.pages().size(), 2U);
    const Page first = trial.page(1);
    // The index -1 picks the last match, here the lowest partner row on the page.
    const double bottom = first.box("Wspólnik", -1).bottom;
    EXPECT_TRUE(first.hasRule({0, bottom - 15}, {1900, bottom - 15}));
    EXPECT_FALSE(first.hasRule({0, bottom - 15}, {2100, bottom - 15}));
    // Every row but a page's first starts above 60.
    EXPECT_GT(first.box("Wspólnik", -1).top, 60);
    // Rows are 45 high, so the page must be as full as the threshold allows: a last row at 100
    // passes because the next would start at 55, while one at 110 would mean that a row starting
    // at 65 was sent on too early.
    EXPECT_LE(first.box("Wspólnik", -1).top - 45, 60);
    const Page last = trial.page(-1);
    EXPECT_TRUE(last.has("Wspólnicy 2026 Marzec"));
    EXPECT_TRUE(last.has("Wspólnik 70 Jan"));
    for (const Segment& rule : last.rules()) {
        EXPECT_FALSE(rule.from.y == rule.to.y && rule.to.x == 1900) << "no short rule on the last page";
    }
    expectSoundPages(trial);
}

TEST(PartnerList, AnEmptyAreaDrawsNothing) {
    Trial trial(job);
    trial.run();
    // The loop also passes when no page was made, so the test settles only that no text is
    // printed.
    for (const Page& page : trial.pages()) EXPECT_TRUE(page.texts().empty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
