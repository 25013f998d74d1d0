/*
 * Checks the sales listing by filling the listed table, running a Trial and reading the printed
 * page back as lines, boxes and rules. The tests cover the layout of an entry, the profit, markup
 * and margin figures, the type and method arguments, the criteria and the row carried to a second
 * page. Arguments reach the job as JSON laid over its defaults, type 2 and method 1, so a test
 * names only what it changes. Everything has to be appended before run(), and the pages are read
 * after it.
 */
#include "warehouse/reports/report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

// Type 1 makes the listing ask a question, and a false answer picks unit values. Three answers are
// given because a print with a preview asks three times.
const std::string unitValues = R"({"args": {"1": {"nTyp": 1}}, "questions": [false, false, false]})";

TEST(SalesListing, PrintsEveryRowOnce) {
    expectEveryRowOnce({.job = salesJob,
                        .addRow = [](Trial& trial, const SweepRow& row) { addSale(trial, row.text, row.amount, 0); },
                        .totalLabel = "Razem",
                        .longText = 200});
}

/// The goods' name runs across the table, ruled only at its edges; the contractor's name wraps under it.
TEST(SalesListing, AnEntryHasTheGoodsNameOverItsLine) {
    Trial trial(salesJob);
    trial.append(listed, {NAZWA.is("Cement portlandzki"), SYMBOL.is("WZ"), NAZWA_SKR.is("HURTOWNIA BUDOWLANA"),
                          FAKTURA.is("FV 12/2026"), DATA_FAKT.is(Date(2026, 3, 2)), INDEX.is("CEM-25")});
    // The invoice number is blank here although the date is set. The date must then stay off the
    // page, which the last check of this test looks for.
    trial.append(listed, {NAZWA.is("Paragon"), SYMBOL.is("PA"), FAKTURA.is(" "), DATA_FAKT.is(Date(2026, 3, 3))});
    trial.run();

    const Page page = trial.page();
    const double y = page.box("Cement portlandzki").bottom;
    // Text lines are 30 apart. The contractor's name takes two of them, so BUDOWLANA ends at y -
    // 60, and that is also where the next entry begins.
    EXPECT_EQ(page.box("WZ").bottom, y - 30);
    EXPECT_EQ(page.box("FV 12/2026").bottom, y - 30);
    EXPECT_EQ(page.box("02-03-2026").bottom, y - 30);
    EXPECT_EQ(page.box("CEM-25").bottom, y - 30);
    EXPECT_EQ(page.box("BUDOWLANA").bottom, y - 60);
    EXPECT_TRUE(page.hasRule({0, y}, {2100, y}));
    // y + 15 cuts through the line with the goods' name, where only the outer edges are ruled. y -
    // 45 cuts through the second line of the contractor's name, so the column rules must reach
    // down over the wrapped text.
    EXPECT_THAT(page.columnRules(y + 15), ElementsAre(0, 2100));
    EXPECT_THAT(page.columnRules(y - 45),
                ElementsAre(0, 75, 350, 550, 775, 825, 1025, 1200, 1300, 1500, 1700, 1900, 2000, 2100));
    EXPECT_EQ(page.box("Paragon").top, y - 60);
    EXPECT_FALSE(page.has("03-03-2026"));
}

// One line of goods with the figures expected of it. Profit is value less cost, markup is profit
// over cost and margin is profit over value: 100 and 80 give 20,00, 25,00% and 20,00%.
struct Percentages {
    double value;
    double cost;
    std::vector<std::string> entry;  ///< Profit, markup and margin.
    std::vector<std::string> total;  ///< The "Razem" row.
};

/// The rows say "brak" where the sums leave their box empty.
TEST(SalesListing, MarkupAndMarginOfTheLineAndOfTheSums) {
    // A cost of 0 leaves no markup and a value of 0 no margin, as each would be a division by
    // zero. With both negative the signs cancel: -2 over -8 is 25% and -2 over -10 is 20%.
    const std::vector<Percentages> cases{
        {100, 80, {"20,00", "25,00%", "20,00%"}, {"Razem", "100,00", "80,00", "20,00", "25,00%", "20,00%"}},
        {0, 23.7, {"-23,70", "-100,00%", "brak"}, {"Razem", "0,00", "23,70", "-23,70", "-100,00%"}},
        {50, 0, {"50,00", "brak", "100,00%"}, {"Razem", "50,00", "0,00", "50,00", "100,00%"}},
        {-10, -8, {"-2,00", "25,00%", "20,00%"}, {"Razem", "-10,00", "-8,00", "-2,00", "25,00%", "20,00%"}},
    };
    for (const Percentages& line : cases) {
        SCOPED_TRACE(line.value);
        Trial trial(salesJob);
        // The prices are deliberately out of step with the values: 1 and 0.5 would give a markup
        // of 100% and a margin of 50%.
        trial.append(listed, {NAZWA.is("Towar"), INDEX.is("T-1"), CENA.is(1), CENA_WAZ.is(0.5), WARTOSC.is(line.value),
                              WARTOSC_WA.is(line.cost)});
        trial.run();

        const Strings entry = trial.page().line("T-1");
        // Only the last three cells are compared here, while the sum row is compared whole. A
        // percentage that the sums leave empty is therefore missing from `total` and not written
        // as "brak".
        EXPECT_THAT(Strings(entry.end() - 3, entry.end()), ElementsAreArray(line.entry));
        EXPECT_THAT(trial.page().line("Razem"), ElementsAreArray(line.total));
    }
}

/// Prices in place of values, and no sums; markup and margin still come from the values.
TEST(SalesListing, UnitValuesHaveNoSums) {
    Trial trial(salesJob, unitValues);
    // Price 10 less cost 9 gives the printed profit of 1,00. The percentages come from 100 and 80;
    // taken from the prices they would be 11,11% and 10,00%.
    trial.append(listed,
                 {NAZWA.is("Towar"), INDEX.is("T-1"), CENA.is(10), CENA_WAZ.is(9), WARTOSC.is(100), WARTOSC_WA.is(80)});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("T-1"), ElementsAre("T-1", "0,000", "10,00", "9,00", "1,00", "25,00%", "20,00%"));
    EXPECT_THAT(page.texts(), IsSupersetOf({"Cena", "jednostkowa", "Koszt jednostkowy", "jednostkowy"}));
    EXPECT_FALSE(page.has("Razem") || page.has("Suma strony") || page.has("Wartość"));
}

/// Each pass prints by the answer given at its start: here the preview in unit values, the printer in total ones.
TEST(SalesListing, TheQuestionIsPutInEveryPass) {
    // Only the third answer is true. The last page can have its "Razem" only if that answer was
    // used, and not the first one kept for the whole print.
    Trial trial(salesJob,
                R"({"args": {"1": {"nTyp": 1}}, "dialogs": [{"preview": true}], "questions": [false, false, true]})");
    trial.append(listed, {NAZWA.is("Towar"), INDEX.is("T-1"), WARTOSC.is(100), WARTOSC_WA.is(80)});
    trial.run();

    EXPECT_EQ(trial.questions().size(), 3U);
    EXPECT_EQ(trial.printerLog().passes.size(), 3U);
    EXPECT_TRUE(trial.page(-1).has("Razem"));
}

TEST(SalesListing, OnlyATypeOfOneAsksTheQuestion) {
    // The text is spliced into the JSON as it stands, so "null" arrives as a null and the digits
    // as numbers.
    for (const char* type : {"0", "2", "null"}) {
        SCOPED_TRACE(type);
        Trial trial(salesJob, std::string(R"({"args": {"1": {"nTyp": )") + type + "}}}");
        addSale(trial, "Towar", 10, 8);
        trial.run();

        EXPECT_TRUE(trial.questions().empty());
        EXPECT_TRUE(trial.page().has("Razem"));
    }
}

TEST(SalesListing, TheMethodLineNamesFifoForTwoOnly) {
    // Only 2 gives FIFO. Both 3 and null fall to the weighted price, which makes that the name for
    // everything else, not just for 1.
    for (const auto& [method, name] :
         std::vector<std::pair<std::string, std::string>>{{"2", "Metoda FIFO"},
                                                          {"1", "Metoda cen ważonych"},
                                                          {"3", "Metoda cen ważonych"},
                                                          {"null", "Metoda cen ważonych"}}) {
        SCOPED_TRACE(method);
        Trial trial(salesJob, R"({"args": {"1": {"nMetoda": )" + method + "}}}");
        addSale(trial, "Towar", 10, 8);
        trial.run();

        const Page page = trial.page();
        EXPECT_TRUE(page.has(name));
        // Without criteria the captions follow the method line.
        EXPECT_EQ(page.box("Nazwa").top, page.box(name).bottom - 20);
    }
}

/// A type or a method that is not a number is one of the other values.
TEST(SalesListing, ATypeOrMethodOfAnotherKindIsAnotherValue) {
    // The inner quotes are part of the value, so the job receives the strings "1" and "2". Were
    // they converted to numbers, "1" would bring up the question and "2" would name FIFO; `true`
    // must not pass for 1 either.
    for (const char* value : {R"("1")", R"("2")", "true"}) {
        SCOPED_TRACE(value);
        Trial trial(salesJob, R"({"args": {"1": {"nTyp": )" + std::string(value) + R"(, "nMetoda": )" + value + "}}}");
        addSale(trial, "Towar", 10, 8);
        trial.run();

        EXPECT_TRUE(trial.questions().empty());
        EXPECT_TRUE(trial.page().has("Razem"));
        EXPECT_TRUE(trial.page().has("Metoda cen ważonych"));
    }
}

TEST(SalesListing, CriteriaStandInTheirOwnOrder) {
    // Filter values are given by position but printed in another order: after the sixth, the
    // contractor, come 15, 7, 8, 14, 9, 10, 11, 13 and 12. The four signs belong to positions 9,
    // 10, 11 and 13, and the spaces around PW are trimmed.
    Trial trial(salesJob, R"({"args": {"1": {
        "Zaznacznik": {"$array": 15, "fill": true},
        "Filtr": ["WZ", "2026-03-01", "2026-03-31", "2026-03-02", "2026-03-30", "BUDREX", "GL", "CEM-25", 1.5, 1200,
                  25, "  PW  ", 12.5, "Cement", "PL"],
        "Znak": [">", "<", ">=", "<="]}}})");
    addSale(trial, "Towar", 10, 8);
    trial.run();

    const Strings lines = trial.page().lines();
    const auto first = std::ranges::find(lines, "Kryterium | Symbol dokumentu | WZ");
    // Stops the test before the range below is built from an iterator that found nothing.
    ASSERT_NE(first, lines.end());
    EXPECT_THAT(Strings(first, first + 15),
                ElementsAre("Kryterium | Symbol dokumentu | WZ", "Data dokumentu od | 01-03-2026",
                            "Data dokumentu do | 31-03-2026", "Data faktury bądź paragonu od | 02-03-2026",
                            "Data faktury bądź paragonu do | 30-03-2026", "Kontrahent | BUDREX", "Kraj | PL",
                            "Magazyn | GL", "Indeks towaru | CEM-25", "Nazwa towaru | Cement",
                            "Zysk jednostkowy | > 1,50", "Zysk całkowity | < 1 200,00", "Narzut | >= 25,00%",
                            "Marża | <= 12,50%", "Przedstawiciel handlowy | PW"));
    EXPECT_EQ(trial.page().box("Nazwa").top, trial.page().box("Przedstawiciel handlowy").bottom - 20);
}

/// Sales, cost and profit are carried together: one positive carried sum is enough for the row.
TEST(SalesListing, TheCarriedRowNeedsAPositiveSum) {
    // With -10 and -8 the sums of sales, cost and profit are all negative. With 0 and 5 sales are
    // zero and profit is -5 a row, which leaves cost as the only positive sum.
    for (const auto& [value, cost] : std::vector<std::pair<double, double>>{{-10, -8}, {0, 5}}) {
        SCOPED_TRACE(cost);
        Trial trial(salesJob);
        for (int n = 1; n <= 60; ++n) addSale(trial, "Zwrot " + STRTRIM(n), value, cost);
        trial.run();

        const Page second = trial.page(2);
        EXPECT_EQ(second.has("Przeniesienie z poprzedniej strony"), cost > 0);
        // Amounts are read in hundredths, and the total covers both pages: 60 rows at a cost of 5
        // make 30000.
        EXPECT_EQ(second.amounts("Razem").at(1), 60 * cost * 100);
    }
}

}  // namespace
}  // namespace selvane::test::stock
