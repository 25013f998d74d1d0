/*
 * Checks the listing of slow-moving goods, which sorts purchases into four age ranges and adds a
 * selling period, slow-moving amounts and the time since the last turnover. Each test fills the
 * listed table, runs a Trial and compares the page with the expected text or geometry. The job's
 * defaults set the bounds at 30, 60 and 90 days and the day at 2026-03-31, and both the captions
 * and the titles expected here rest on them. Cells left empty do not appear in a line, so the
 * length of an expected line matters as much as its texts.
 */
#include "warehouse/reports/report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

TEST(SlowMovingGoods, PrintsEveryRowOnce) {
    expectEveryRowOnce({.job = slowMovingJob,
                        .addRow =
                            [](Trial& trial, const SweepRow& row) {
                                // The amount goes into the first range alone, which is enough to
                                // carry it into the sums.
                                trial.append(listed, {INDEX.is(row.text), WARTOSC1.is(row.amount)});
                            },
                        .totalLabel = "Razem",
                        .longText = 0});
}

// One item of goods: the selling period in days, the days since its last turnover, and the wording
// expected for both.
struct Goods {
    double period;
    double lastTurnover;
    const char* periodText;
    const char* lastTurnoverText;
};

/// Without a selling period the slow-moving cells stay empty, and their value is not summed. The ranges are empty and
/// their zeros hidden.
TEST(SlowMovingGoods, PeriodsAndLastTurnovers) {
    // The values sit on the edges of the wording. A period of 1 takes the singular, and 0 or less
    // reads "brak". For the last turnover -1 means never while -2 is counted like any other
    // number, and 365 is still given in days where 366 is over a year.
    const std::vector<Goods> goods{
        {1, -1, "1 dzień", "Nigdy"},       {2, 0, "2 dni", "Dzisiaj"},        {14, 1, "14 dni", "Wczoraj"},
        {0, 2, "brak", "2 dni temu"},      {-3, 365, "brak", "365 dni temu"}, {30, 366, "30 dni", "Ponad rok temu"},
        {30, -2, "30 dni", "-2 dni temu"},
    };
    Trial trial(slowMovingJob, R"({"Opcje": {"ukryjWartoscZero": true}})");
    for (std::size_t n = 0; n < goods.size(); ++n) {
        // Each item gets the same slow-moving quantity and value, whether it has a period or not,
        // so a difference between the lines comes from the period alone.
        trial.append(listed, {INDEX.is("G" + STRTRIM(n + 1)), LIMIT.is(goods[n].period),
                              OSTATNI.is(goods[n].lastTurnover), ILOSC_L.is(2), WARTOSC_L.is(10)});
    }
    trial.run();

    const Page page = trial.page();
    for (std::size_t n = 0; n < goods.size(); ++n) {
        const Strings line = page.line("G" + std::to_string(n + 1));
        // With a period the line has five cells. Without one the slow-moving quantity and value
        // drop out and three are left.
        if (goods[n].period > 0) {
            EXPECT_THAT(line,
                        ElementsAre(testing::_, goods[n].periodText, "2,000", "10,00", goods[n].lastTurnoverText));
        } else {
            EXPECT_THAT(line, ElementsAre(testing::_, "brak", goods[n].lastTurnoverText));
        }
    }
    // Five of the seven items have a period, at 10,00 each. Counting the other two would give
    // 70,00.
    EXPECT_EQ(page.amounts("Razem").back(), 50'00);
}

/// Only the ranges' cells are hidden; the slow-moving cells of goods with a period, and the sums, show their zeros.
TEST(SlowMovingGoods, ZerosAreHiddenInTheRangesAlone) {
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        Trial trial(slowMovingJob, hidden ? R"({"Opcje": {"ukryjWartoscZero": true}})" : "{}");
        // Only the second range has amounts, and the period is set without a slow-moving quantity
        // or value, so both kinds of zero occur in a single line.
        trial.append(listed, {INDEX.is("G1"), TERMIN2.is(3), WARTOSC2.is(30), LIMIT.is(10), OSTATNI.is(5)});
        trial.run();

        const Page page = trial.page();
        if (hidden) {
            // Hiding takes away the quantity and value of the three empty ranges, six cells, which
            // shortens the line from thirteen cells to seven.
            EXPECT_THAT(page.line("G1"), ElementsAre("G1", "3,000", "30,00", "10 dni", "0,000", "0,00", "5 dni temu"));
        } else {
            EXPECT_THAT(page.line("G1"), ElementsAre("G1", "0,000", "0,00", "3,000", "30,00", "0,000", "0,00", "0,000",
                                                     "0,00", "10 dni", "0,000", "0,00", "5 dni temu"));
        }
        // The sum row has five amounts, the values of the four ranges and the slow-moving value,
        // and it is the same with zeros hidden or shown.
        EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "0,00", "30,00", "0,00", "0,00", "0,00"));
    }
}

/// The criteria run from bound to bound; the captions start each range a day after the bound before it.
TEST(SlowMovingGoods, TheRangesOfCriteriaAndCaptions) {
    // Positions 1 to 8 are quantity and value in turn for the four ranges, 9 is the kind of goods,
    // and 10 and 11 are the slow-moving quantity and value. The sign at position 9 is not printed,
    // because the kind is named in words.
    Trial trial(slowMovingJob, R"({"args": {"1": {
        "Zaznacznik": {"$array": 11, "fill": true},
        "Znak": [">", ">", "<", "<", ">=", ">=", "<=", "<=", "=", ">=", "<="],
        "Filtr": [1, 2, 3, 4, 5, 6, 7, 8, 2, 10, 2.5]}}})");
    trial.append(listed, {INDEX.is("G1")});
    trial.run();

    const Page page = trial.page();
    const Strings lines = page.lines();
    const auto first = std::ranges::find(lines, "Kryterium | Ilość towaru zakupionego od 0 do 30 dni temu | > 1");
    ASSERT_NE(first, lines.end());
    EXPECT_THAT(Strings(first, first + 11),
                ElementsAre("Kryterium | Ilość towaru zakupionego od 0 do 30 dni temu | > 1",
                            "Wartość towaru zakupionego od 0 do 30 dni temu | > 2 zł",
                            "Ilość towaru zakupionego od 30 do 60 dni temu | < 3",
                            "Wartość towaru zakupionego od 30 do 60 dni temu | < 4 zł",
                            "Ilość towaru zakupionego od 60 do 90 dni temu | >= 5",
                            "Wartość towaru zakupionego od 60 do 90 dni temu | >= 6 zł",
                            "Ilość towaru zakupionego od 90 dni temu | <= 7",
                            "Wartość towaru zakupionego od 90 dni temu | <= 8 zł", "Towary | łatwo zbywalne",
                            "Ilość towaru trudno zbywalnego | >= 10", "Wartość towaru trudno zbywalnego | <= 2.5 zł"));
    // A bound belongs to the range it closes: 60 ends one caption and the next starts at 61. Each
    // caption is expected twice on the page.
    for (const char* range : {"do 30 dni temu", "31-60 dni temu", "61-90 dni temu", "ponad 90 dni temu"}) {
        EXPECT_EQ(page.count(range), 2) << range;
    }
    EXPECT_EQ(page.box("Indeks").bottom, page.box("zakupionego").bottom);
}

TEST(SlowMovingGoods, SlowMovingGoodsAreNamedForAOne) {
    // Only position 9 is ticked, so the kind of goods is the one criterion printed.
    Trial trial(slowMovingJob, R"({"args": {"1": {"Zaznacznik": {"$array": 11, "fill": false, "9": true},
                                                  "Filtr": {"$array": 11, "9": 1}}}})");
    trial.append(listed, {INDEX.is("G1")});
    trial.run();

    EXPECT_EQ(trial.page().after("Towary"), "trudno zbywalne");
}

/// Any value but 1 names the goods that sell easily, whatever its kind.
TEST(SlowMovingGoods, AnyOtherKindOfGoodsSellsEasily) {
    // These are raw JSON values. The quoted 1 and `true` show that the kind is not converted to a
    // number before it is compared with 1.
    for (const char* kind : {"2", "0", "null", "\"1\"", "true"}) {
        SCOPED_TRACE(kind);
        Trial trial(slowMovingJob, R"({"args": {"1": {"Zaznacznik": {"$array": 11, "fill": false, "9": true},
                                                      "Filtr": {"$array": 11, "9": )" +
                                       std::string(kind) + "}}}}");
        trial.append(listed, {INDEX.is("G1")});
        trial.run();

        EXPECT_EQ(trial.page().after("Towary"), "łatwo zbywalne");
    }
}

/// The warehouse goes into the title as the host holds it; a day other than today is named.
TEST(SlowMovingGoods, TheTitleNamesTheWarehouseAndTheDay) {
    // The warehouse code keeps its two trailing spaces, and with the separating one they make the
    // three spaces in the title. The first day is the job's default, which counts as today and so
    // is not named.
    for (const auto& [day, title] : std::vector<std::pair<std::string, std::string>>{
             {"2026-03-31", "Zestawienie towarów trudno zbywalnych [Magazyn GL   Magazyn główny]"},
             {"2026-02-28",
              "Zestawienie towarów trudno zbywalnych [Magazyn GL   Magazyn główny na dzień 28-02-2026]"}}) {
        SCOPED_TRACE(day);
        Trial trial(slowMovingJob,
                    R"({"variables": {"cDomyslnyMagazyn": "GL  "}, "args": {"1": {"dData": ")" + day + R"("}}})");
        trial.append(listed, {INDEX.is("G1")});
        trial.run();

        EXPECT_TRUE(trial.page().has(title));
    }
}

/// Grey boxes stand over the sums, the quantities and the period, but not over the last turnover.
TEST(SlowMovingGoods, TheSumRowsBoxes) {
    Trial trial(slowMovingJob);
    trial.append(listed, {INDEX.is("G1"), WARTOSC3.is(12.5)});
    trial.run();

    const Page page = trial.page();
    const double top = page.box("Razem").bottom + 35;
    // The boxes are 35 high and 150 wide, apart from the one under "Razem", from 0 to 450, and the
    // one from 1500 to 1800, which is checked on its own.
    for (const double from : {0, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1800}) {
        EXPECT_TRUE(page.hasBox({from, top - 35, from == 0 ? 450 : from + 150, top})) << from;
    }
    EXPECT_TRUE(page.hasBox({1500, top - 35, 1800, top}));
    EXPECT_FALSE(page.hasBox({1950, top - 35, 2100, top}));
    // The value of the third range ends 5 short of its column's right edge at 1200.
    EXPECT_EQ(page.box("12,50").right, 1195);
}

/// Any positive carried sum brings the row; negative ones alone do not.
TEST(SlowMovingGoods, TheCarriedRowNeedsAPositiveSum) {
    // The first range always sums to a negative amount, so the sign of the second decides whether
    // anything positive is carried.
    for (const double second : {-1, 1}) {
        SCOPED_TRACE(second);
        Trial trial(slowMovingJob);
        for (int n = 1; n <= 100; ++n)
            trial.append(listed, {INDEX.is("G" + STRTRIM(n)), WARTOSC1.is(-1), WARTOSC2.is(second)});
        trial.run();

        EXPECT_EQ(trial.page(2).has("Przeniesienie z poprzedniej strony"), second > 0);
        // The total covers all 100 rows at -1,00 and not only those on page 2.
        EXPECT_EQ(trial.page(2).amounts("Razem").at(0), -100'00);
    }
}

}  // namespace
}  // namespace selvane::test::stock
