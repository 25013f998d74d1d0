/*
 * Checks the sales register: its rows of undocumented and documented amounts with their sum, the
 * totals carried from page to page, the criteria printed in the heading and the page breaks. How
 * many rows fit on a page is measured by a trial print rather than written down, so the tests of
 * page breaks follow the layout. Entries are appended before the run, and pages and dialogs are
 * read after it.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr Name sales = "SPRZEDAZ";
constexpr const char* job = "registers/sales_register";
const char* const emptied = R"({"tables": {"SPRZEDAZ": []}})";

// The register prints both amounts and their sum as a third, so a test that gives them different
// values can tell the three columns apart.
void addEntry(Trial& trial, double undocumented, double documented, const Text& remarks = "") {
    trial.append(sales, {NR_EWID.is(1), DATA.is(Date(2026, 3, 2)), KWOTA_NU.is(undocumented), KWOTA_U.is(documented),
                         UWAGI.is(remarks)});
}

/// How many one-line rows the first page of a register without criteria takes.
int rowsOfAFirstPage() {
    Trial trial(demoJob(job), emptied, R"({"args": {"1": {"Zaznacznik": []}}})");
    for (int i = 0; i < 120; ++i) addEntry(trial, 1, 0);
    trial.run();
    return static_cast<int>(trial.page(1).amounts("Podsumowanie strony").front() / 1'00);
}

TEST(SalesRegister, OnOnePageSumsThePageAlone) {
    Trial trial(demoJob(job));
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.amounts("Podsumowanie strony"), ElementsAre(10'709'15, 17'098'25, 27'807'40));
    EXPECT_FALSE(page.contains("Przeniesienie") || page.has("Łącznie"));
    EXPECT_THAT(page.line("Sobota handlowa"),
                ElementsAre("6", "07-03-2026", "2 210,00", "1 290,75", "3 500,75", "Sobota handlowa"));
    const double ruleY = page.box("Podsumowanie strony").bottom - 15 + 5;
    // The closing rule runs to 2100, the full width, because no page follows. Where one does, it
    // stops at 1000.
    EXPECT_TRUE(page.hasRule({0, ruleY}, {2100, ruleY}));
    EXPECT_THAT(page.columnRules(page.box("Sobota handlowa").bottom + 5),
                ElementsAre(0, 100, 500, 800, 1100, 1400, 2100));
    expectHostAtRest(trial);
}

TEST(SalesRegister, LaterPagesCarryAndAddUp) {
    const int firstPage = rowsOfAFirstPage();
    Trial trial(demoJob(job), emptied, R"({"args": {"1": {"Zaznacznik": []}}})");
    for (int i = 0; i < firstPage; ++i) addEntry(trial, 1, 2);
    // Three rows of 0,50 make a page sum of 1,50 in the first and third columns and 0 in the
    // second, so the carried amounts cannot be confused with the page's own.
    for (int i = 0; i < 3; ++i) addEntry(trial, 0.5, 0);
    trial.run();

    ASSERT_THAT(trial.pages(), SizeIs(2));
    const Page first = trial.page(1);
    const Grosze one = firstPage * 1'00;
    EXPECT_THAT(first.amounts("Podsumowanie strony"), ElementsAre(one, 2 * one, 3 * one));
    const double ruleY = first.box("Podsumowanie strony").bottom - 15 + 5;
    EXPECT_TRUE(first.hasRule({0, ruleY}, {1000, ruleY})) << "a page that another follows ends in a short rule";

    const Page second = trial.page(2);
    EXPECT_THAT(second.amounts("Podsumowanie strony"), ElementsAre(1'50, 0, 1'50));
    EXPECT_THAT(second.amounts("Przeniesienie z poprzedniej strony"), ElementsAre(one, 2 * one, 3 * one));
    EXPECT_THAT(second.amounts("Łącznie"), ElementsAre(one + 1'50, 2 * one, 3 * one + 1'50));
    // Rows of 40 that overlap by 5 advance by 35, and Łącznie stands two rows below the page sum:
    // 2 * 35 = 70.
    EXPECT_DOUBLE_EQ(second.box("Łącznie").top, second.box("Podsumowanie strony").top - 70) << "the rows overlap by 5";
    EXPECT_TRUE(second.has(std::to_string(firstPage + 1)));
}

TEST(SalesRegister, AFirstPageNumberedTwoCarriesZerosThatMayStayBlank) {
    Trial trial(demoJob(job), R"({"dialogs": [{"firstPageNumber": 2}], "Opcje": {"ukryjWartoscZero": true}})");
    trial.run();
    const Page page = trial.page();
    // The option to hide zeros applies here, unlike in the rental register, so the carried row
    // keeps its label but shows no amounts.
    EXPECT_THAT(page.amounts("Przeniesienie z poprzedniej strony"), IsEmpty());
    EXPECT_THAT(page.amounts("Łącznie"), ElementsAre(10'709'15, 17'098'25, 27'807'40));
    EXPECT_THAT(page.line("11-03-2026"), ElementsAre("9", "11-03-2026", "Sklep zamknięty - inwentaryzacja"));
    const double top = page.box("Przeniesienie z poprzedniej strony").top;
    // The cell from 1100 to 1400 is that of the third amount, the sum of the other two.
    EXPECT_TRUE(page.hasBox({1100, top - 40, 1400, top})) << "an empty sum keeps its grey cell";
}

TEST(SalesRegister, NamesItsCriteriaOnEveryPage) {
    const std::pair<const char*, Strings> cases[] = {
        {R"({"args": {"1": {"Zaznacznik": []}}})", {}},
        {"{}", {"Kryterium", "od", "02-03-2026", "do", "12-03-2026"}},
        {R"({"args": {"1": {"Zaznacznik": [false, false, true, true, true], "Filtr": [null, null, 1000, 20.5, 3],
                            "znak": ["<", "="]}}, "company": {"registers": {"4": "Sklep"}, "currentRegister": 4}})",
         {"Kryterium", "Kwota nie udokumentowana", "< 1 000,00", "Kwota udokumentowana", "= 20,50", "Miesiąc", "Marzec",
          "Numer ewidencji", "4 - Sklep"}},
    };
    for (const auto& [overrides, lines] : cases) {
        Trial trial(demoJob(job), overrides);
        for (int i = 0; i < 130; ++i) addEntry(trial, 1, 1);
        trial.run();
        for (const Page& page : trial.pages()) {
            // The strip runs from the foot of the title to just above the captions and must hold
            // exactly these texts, so a criterion that was not ticked fails the test as well.
            // Without criteria it must be empty.
            EXPECT_EQ(page.within({0, page.box("Uwagi").top + 5, 2110, page.box("Ewidencja sprzedaży").bottom}), lines);
        }
    }
}

/// A ticked amount that is no number is the error named, though the window lacks its comparison sign too.
TEST(SalesRegister, NamesAWrongAmountRatherThanTheSignThatIsMissing) {
    Trial trial(demoJob(job), R"({"args": {"1": {"Zaznacznik": [false, false, true], "Filtr": [null, null, "tekst"],
                                                "znak": []}}})");
    addEntry(trial, 1, 1);
    // The message counts from one, so Filtr[3] is the third element, "tekst".
    EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("Filtr[3]: expected a number")));
}

TEST(SalesRegister, ShowsTheRegisterOnlyWhenRegistersAreNumbered) {
    Trial trial(demoJob("registers/sales_register_registers"));
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.line("Utarg sklepu"),
                ElementsAre("1", "1", "02-03-2026", "1 284,50", "3 420,00", "4 704,50", "Utarg sklepu"));
    // The register's number takes its column from the one before the date, which is split at 300.
    // The date and the amounts stay where they are without it.
    EXPECT_THAT(page.columnRules(page.box("Utarg sklepu").bottom + 5),
                ElementsAre(0, 100, 300, 500, 800, 1100, 1400, 2100));
}

TEST(SalesRegister, AnEmptyRegisterDoesNotEvenAsk) {
    Trial trial(demoJob(job), emptied);
    trial.run();
    EXPECT_THAT(trial.pages(), IsEmpty());
    // The missing dialog shows that the table is found empty before the printer is asked for.
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
    expectHostAtRest(trial);
}

TEST(SalesRegister, ATallRowThatWouldPushTheSumsOffTheFieldWaits) {
    const int firstPage = rowsOfAFirstPage();
    Trial trial(demoJob(job), emptied, R"({"args": {"1": {"Zaznacznik": []}}})");
    // One row fewer than fits leaves the last place free. A one-line row would go there, but four
    // lines and the sums below them do not, so the row moves on whole and keeps its number.
    for (int i = 1; i < firstPage; ++i) addEntry(trial, 1, 0);
    addEntry(trial, 7, 0, "jeden\r\ndwa\r\ntrzy\r\ncztery");
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));
    EXPECT_FALSE(trial.page(1).has("cztery"));
    EXPECT_EQ(trial.page(2).line("jeden").front(), std::to_string(firstPage));
    expectSoundPages(trial);
}

TEST(SalesRegister, PrintsEveryRowOnce) {
    // With a first page numbered 2 every page ends with the running total.
    expectEveryRowOnce({.job = demoJob(job),
                        .overrides = R"({"tables": {"SPRZEDAZ": []}, "dialogs": [{"firstPageNumber": 2}]})",
                        .addRow = [](Trial& trial, const SweepRow& row) { addEntry(trial, row.amount, 0, row.text); },
                        .totalLabel = "Łącznie",
                        .longText = 200});
}

}  // namespace
}  // namespace selvane::test
