/*
 * Runs statements over lists of known rows and compares the printed pages with sums, numbers and
 * group names worked out beforehand. Rows have to be appended before the run, and pages are read
 * after it. Amounts read back from a page are whole hundredths, so 10'00 is the printed 10,00. The
 * lists of 130 and 80 rows force page breaks, where sums and groups have to carry over.
 */
#include <gmock/gmock.h>

#include "statements/statement_jobs.h"
#include "support/checks.h"

// The hand-ruled statements: their page sums, groups and cells.
namespace selvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;
using testing::SizeIs;
using namespace statements;

/// 10,00 for the value of each document, 4,00 of it paid.
void addPayments(Trial& trial, int count) {
    for (int n = 1; n <= count; ++n) {
        trial.append(table::OBROTYD,
                     {NUMER.is(n), NAZWA_SKR.is("ALFA"), WARTOSC_D.is(10), WARTOSC_F.is(10), WARTOSC_Z.is(4)});
    }
}

TEST(Statements, EachPageSumsItsOwnRowsAndTheTotalRunsOn) {
    // One amount for each summed column: PRZESUNIEC sums the value alone, ZAPLAT the value and
    // then the part paid.
    const struct {
        const char* statement;
        std::vector<long long> perRow;
    } cases[] = {{"PRZESUNIEC", {10'00}}, {"ZAPLAT", {10'00, 4'00}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        Trial trial(job(c.statement));
        addPayments(trial, 130);
        trial.run();
        ASSERT_THAT(trial.pages(), SizeIs(3));

        // The sums expected of so many rows: 50 rows of ZAPLAT give 500,00 and 200,00.
        const auto times = [&](int rows) {
            std::vector<long long> sums;
            for (const long long amount : c.perRow) sums.push_back(rows * amount);
            return sums;
        };
        // Rows on the earlier sheets. If the first sheet held 50 rows and the second 40, the
        // second would show a page sum of 400,00 and a total of 900,00 for the value.
        int before = 0;
        for (int sheet = 1; sheet <= 3; ++sheet) {
            const Page page = trial.page(sheet);
            const int rows = page.count("ALFA");
            EXPECT_THAT(page.amounts("Podsumowanie strony"), ElementsAreArray(times(rows))) << sheet;
            EXPECT_THAT(page.amounts("Razem"), ElementsAreArray(times(before + rows))) << sheet;
            before += rows;
        }
        // The sums above follow from the rows found on the pages and would agree even if a row
        // were lost; this count would not.
        EXPECT_EQ(before, 130);
    }
}

TEST(Statements, AListThatStartsOnALaterPageShowsItsPageSumEvenAlone) {
    for (const char* statement : {"ZAMOWIEN", "ZAPLAT"}) {
        Trial trial(job(statement), R"({"dialogs": [{"firstPageNumber": 3}], "variables": {"StronaMaksLicz": false}})");
        addPayments(trial, 1);
        // ZAMOWIEN lists ZAMOWD and ZAPLAT lists OBROTYD, so both tables get a row.
        trial.append(table::ZAMOWD, {NUMER.is(1), WARTOSC_D.is(10)});
        trial.run();
        ASSERT_THAT(trial.pages(), SizeIs(1)) << statement;
        EXPECT_THAT(trial.page().amounts("Podsumowanie strony"), Contains(10'00)) << statement;
        EXPECT_THAT(trial.page().amounts("Razem"), Contains(10'00)) << statement;
    }
}

TEST(Offers, SumTheRealisedOnesApart) {
    Trial trial(job("OFERT"));
    trial.append(table::ZAMOWD, {ROK.is(2026), NUMER.is(4), NAZWA_SKR.is("ALFA"), WARTOSC_D.is(100), ZREALIZ.is(true)});
    trial.append(table::ZAMOWD, {ROK.is(2026), MIESIAC.is(3), NUMER.is(5), NAZWA_SKR.is("BETA"), WARTOSC_D.is(20.5)});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("ALFA"), IsSupersetOf({"4/2026", "100,00", "Tak"}));
    EXPECT_THAT(page.line("BETA"), IsSupersetOf({"5/03/2026", "20,50", "Nie"}));
    // First all offers, 100,00 + 20,50, then the realised one alone.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(120'50, 100'00));
}

// Month 0 is left out together with its slash, while number 0 is still printed.
TEST(Statements, AListNumberIsTheNumberTheMonthInTwoDigitsAndTheYear) {
    const struct {
        int number;
        int month;
        int year;
        const char* shown;
    } cases[] = {{7, 3, 2026, "7/03/2026"},
                 {1234, 12, 2026, "1234/12/2026"},
                 {61, 0, 2025, "61/2025"},
                 {0, 10, 1999, "0/10/1999"}};
    Trial trial(job("OFERT"));
    for (const auto& c : cases) {
        trial.append(table::ZAMOWD, {ROK.is(c.year), MIESIAC.is(c.month), NUMER.is(c.number),
                                     NAZWA_SKR.is(("N" + std::to_string(c.number)).c_str())});
    }
    trial.run();
    for (const auto& c : cases) {
        EXPECT_EQ(trial.page().line("N" + std::to_string(c.number)).front(), c.shown);
    }
}

TEST(Receipts, TellThePostingAndTheFiscalState) {
    Trial trial(job("PARAGONOW"));
    // State 1 is shown as "Tak", 0 as "Nie" and 2 as "Nie podlega".
    const auto add = [&](const char* receipt, int state, bool fiscal, double value) {
        trial.append(table::OBROTYD, {NUMER.is(state + 1), PARAGON.is(receipt), LPARA.is(true), STAN.is(state),
                                      LFISK.is(fiscal), WARTOSC_F.is(value)});
    };
    add("P/1", 1, true, 86.1);
    add("P/2", 0, false, 1249.99);
    add("P/3", 2, false, 35.67);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("P/1"), IsSupersetOf({"86,10", "Tak"}));
    // The fiscal state is the last cell. The posting of P/1 reads "Tak" as well, so the superset
    // above does not tell which of the two it found.
    EXPECT_EQ(page.line("P/1").back(), "Tak");
    EXPECT_THAT(page.line("P/2"), IsSupersetOf({"1 249,99", "Nie"}));
    EXPECT_THAT(page.line("P/3"), IsSupersetOf({"35,67", "Nie podlega", "Nie"}));
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(1'371'76));
}

TEST(Corrections, AGroupGoesOnOverAPageBreakWithoutItsNumber) {
    Trial trial(job("KOREKT"));
    for (int number = 1; number <= 80; ++number) {
        trial.append(table::OBROTYD,
                     {ROK.is(2026), SYMBOL.is("KWZ"), NUMER.is(number), KROK.is(2026), KSYMBOL.is("WZ"), KNUMER.is(5)});
    }
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));

    const Page next = trial.page(2);
    // All 80 corrections refer to WZ/5/2026, which is named once over both pages together.
    EXPECT_EQ(trial.page(1).count("WZ/5/2026") + next.count("WZ/5/2026"), 1);
    EXPECT_FALSE(next.has("Podsumowanie strony") || next.has("Razem"));
    const std::string first = textOf(next.item("KWZ/"));
    EXPECT_EQ(next.line(first).front(), first);
}

}  // namespace
}  // namespace selvane::test
