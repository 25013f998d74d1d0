/*
 * Runs the print jobs of the asset registers in a test host and checks the texts, amounts, rules
 * and page breaks that they put on paper. A test makes a Trial from a job with further JSON laid
 * over it, appends its rows, calls run and only then reads the pages. Some tests use callBlock
 * instead, which draws one named block and returns the y that it leaves to its caller. Boxes hold
 * left, bottom, right and top, and y grows upwards, so a smaller y lies lower on the sheet.
 * Amounts are compared in whole grosze: 1'500'00 is 1 500,00.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Empties both tables, so that the rows a test appends are the only ones, and turns on the hiding
// of zeros. Expected lines below depend on that option: a hidden zero is missing from the line, it
// does not appear as an empty text.
const char* const noRows = R"({"tables": {"SRODKI": [], "SRODKID": []}, "Opcje": {"ukryjWartoscZero": true},
                               "args": {"1": {"WorkSpace": {"$area": "SRODKI"}}}})";
const char* const split = R"({"printer": {"splitWidePages": true}})";

const std::string listing = demoJob("fixedassets/listing");
const std::string tableA1 = demoJob("fixedassets/table_a1");
const std::string tableA2 = demoJob("fixedassets/table_a2");
const std::string plan = demoJob("fixedassets/plan");

// Needs at least one line, since lines - 1 becomes an unsigned count. Three lines give
// "Regał\r\nx\r\nx": the word stands only in the first, so counting "Regał" on a page counts
// assets, and its box marks the top of a row.
Text nameOfLines(int lines) {
    return "Regał" + Text("\r\nx").repeated(static_cast<std::size_t>(lines - 1));
}

/// Assets whose descriptions have so many lines, after a first one that shifts them.
void addAssets(Trial& trial, int count, int lines, int firstLines) {
    for (int row = 0; row < count; ++row) {
        // Each asset is worth 10, so the total after n rows must be n times 10,00, which the test
        // of running totals relies on.
        trial.append(table::SRODKI, {NAZWA.is(nameOfLines(row == 0 ? firstLines : lines)), WART_INWEN.is(10)});
    }
}

Strings criteriaOf(const Page& page) {
    // Takes the strip to the right of x 1600 that reaches from just above the column captions up
    // to the top of "Kryterium:". The lower edge is found from a caption because the head grows
    // with the number of criteria.
    return page.within({1600, page.box("Nazwa środka trwałego lub").top + 30, 2950, page.box("Kryterium:").top});
}

// The value of N1 is its opening 1000 plus the change of 500 from SRODKID, found by the same
// inventory number, and the net value is 1500 - 100 = 1400. N2 has no value: its monthly amount
// prints as 0 in spite of the 50 in its field, and its net value as 0 - 30 = -30.
TEST(AssetListing, TakesItsValuesFromTheHostAndSumsOnlyAssetsThatHaveOne) {
    Trial trial(listing, noRows);
    trial.append(table::SRODKI, {NR_INWEN.is("N1"), GR_RODZ.is("G1"), WART_POCZ.is(1000), AMORTYZ.is(7),
                                 ST_AMORT.is(20), WSKAZNIK.is(1.5), MIES_OA.is(16.67), UMORZENIE.is(100)});
    trial.append("SRODKID", {NR_INWEN.is("N1"), ZM_WINWEN.is(500)});
    trial.append(table::SRODKI, {NR_INWEN.is("N2"), AMORTYZ.is(-1), MIES_OA.is(50), UMORZENIE.is(30)});
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.line("N1"), ElementsAre("1", "-  -", "-  -", "N1", "G1", "1 500,00", "Jednorazowa", "20,00",
                                             "1,50", "16,67", "1 400,00", "100,00", "-  -"));
    EXPECT_THAT(page.amounts("Brak"), ElementsAre(0, 0, 0, 0, -30'00, 30'00));
    // The net sum stays at 1 400,00, so the -30,00 of N2 is left out of it, while the last sum
    // does take its 30: 100 + 30 = 130,00.
    EXPECT_THAT(page.amounts("Podsumowanie"), ElementsAre(1'500'00, 16'67, 1'400'00, 130'00));
}

TEST(AssetListing, MovesItsSummaryToAPageOfItsOwnAt100) {
    int alone = 0;
    // Adds one row at a time, so that the end of the list passes through the limit of 100. Both
    // outcomes are needed: a summary directly under the last row, and one on a second page.
    for (int count = 35; count <= 50; ++count) {
        Trial trial(listing, noRows);
        addAssets(trial, count, 1, 1);
        trial.run();
        // Once the rows themselves no longer fit on the first page, the second page holds assets
        // too and the positions checked below do not apply.
        if (trial.page(1).count("Regał") < count) break;
        // A row is 35 high, so this is the y at which the last asset ends. At exactly 100 the
        // summary already moves to the next page.
        const double end = trial.page(1).box("Regał", -1).top - 35;
        ASSERT_EQ(trial.pages().size(), end > 100 ? 1U : 2U);
        const Page last = trial.page(-1);
        EXPECT_EQ(last.box("Podsumowanie").top, end > 100 ? end : last.box("zł,gr").bottom + 1 - 10);
        alone += end > 100 ? 0 : 1;
    }
    // Without this the test would also pass if no count ever brought the summary to a page of its
    // own.
    EXPECT_GT(alone, 0);
}

TEST(AssetListing, ShowsItsSummaryAndValuesOnTheFirstSheetOfASplitPage) {
    Trial trial(listing, noRows, split);
    trial.append(table::SRODKI, {NR_INWEN.is("N1"), GR_RODZ.is("G1"), WART_POCZ.is(1000), UMORZENIE.is(100)});
    trial.run();
    ASSERT_EQ(trial.pages().size(), 2U);
    // The right half of a split page is printed first, so sheet 1 is the right one and sheet 2 the
    // left.
    const Page right = trial.page(1);
    const Page left = trial.page(2);
    EXPECT_THAT(right.amounts("Podsumowanie"), ElementsAre(1'000'00, 0, 900'00, 100'00));
    EXPECT_TRUE(right.has("G1"));
    EXPECT_FALSE(right.has("N1"));
    EXPECT_FALSE(left.has("Podsumowanie"));
    EXPECT_FALSE(left.has("G1"));
    EXPECT_THAT(left.line("N1"), ElementsAre("1", "-  -", "-  -", "N1"));
}

TEST(AssetRegisters, NameTheTickedFilters) {
    // Ticks all eight filters. The blanks around 741 must be trimmed, and the number 9 has to come
    // out as the name of a method.
    Trial withMethod(listing, R"({"args": {"1": {"ZaznaczonyFiltr": {"$array": 8, "fill": true},
                                                 "Filtr": [" 741 ", 9, true, "n", "t", "f", "i", "m"]}}})");
    withMethod.run();
    Strings lines{"Symbol klasyfikacji środków trwałych - 741",
                  "Rodzaj Amortyzacji - Jednorazowa",
                  "Środki Trwałe Zlikwidowane",
                  "Nazwa środka trwałego - n",
                  "Typ środka trwałego - t",
                  "Numer fabryczny środka trwałego - f",
                  "Numer inwentarzowy środka trwałego - i",
                  "Miejsce użytkowania środka trwałego - m"};
    EXPECT_EQ(criteriaOf(withMethod.page()), lines);

    Trial without(plan, R"({"args": {"1": {"ZaznaczonyFiltr": {"$array": 7, "fill": true},
                                           "Filtr": ["741", true, "n", "t", "f", "i", "m"]}}})");
    without.run();
    // The plan takes seven filters, without the method, so the expected list loses its second line
    // and the others keep their order.
    lines.erase(lines.begin() + 1);
    EXPECT_EQ(criteriaOf(without.page()), lines);
}

// Each letter belongs to a field, not to a position: nothing is printed for C here, yet D and E
// keep their letters. The text of A also loses its leading blank.
TEST(AssetRegisters, DescribeAnAssetInLetteredLines) {
    Trial trial(tableA2, noRows);
    trial.append(table::SRODKI, {NAZWA.is("Piła"), OPIS.is(" o"), NAZWA_SKR.is("d"), TYP.is("t"), NR_FABR.is("f")});
    trial.append(table::SRODKI, {NAZWA.is("Regał")});
    trial.run();
    const Page page = trial.page();
    const double top = page.box("Piła").top;
    EXPECT_THAT(page.within({250, top - 155, 700, top}), ElementsAre("Piła", "A. o", "B. d", "D. t", "E. f"));
    // Five lines of 30 and a margin of 5 make the row 155 high, so the next asset starts exactly
    // that much lower.
    EXPECT_EQ(page.box("Regał").top, top - 155);
}

// N1 has a different amount in each field, so a value in the wrong column shows up at once. N2 has
// nothing but a coefficient of 1, and so shows which zeros a register still prints with hiding
// turned on.
TEST(AssetRegisters, HideTheZerosOfSomeColumnsAndShowACoefficientAboveOne) {
    const auto printed = [](const std::string& job) {
        Trial trial(job, noRows);
        trial.append(table::SRODKI,
                     {NR_INWEN.is("N1"), WART_POCZ.is(1), WART_INWEN.is(2), ST_AMORT.is(14), WSKAZNIK.is(1.5),
                      ODPIS_ROCZ.is(3), UMORZENIE.is(4), ULEPSZENIE.is(5), MSC[1].is(6), MSC[11].is(7)});
        trial.append(table::SRODKI, {NR_INWEN.is("N2"), WSKAZNIK.is(1)});
        trial.run();
        return trial.page(1);
    };
    const Page a1 = printed(tableA1);
    EXPECT_THAT(a1.line("N1"),
                ElementsAre("1", "-  -", "-  -", "N1", "1,00", "2,00", "14,00%", "3,00", "4,00", "5,00"));
    EXPECT_THAT(a1.line("N2"), ElementsAre("2", "-  -", "-  -", "N2", "0,00", "0,00%"));
    EXPECT_THAT(a1.amounts("R A Z E M"), ElementsAre(1'00, 2'00, 3'00, 4'00, 5'00));
    // A row of table A1 is 70 high even with a name of one line, and the totals follow 15 below
    // its end.
    EXPECT_EQ(a1.box("R A Z E M").top, a1.box("N2").top - 70 - 15);
    EXPECT_EQ(a1.box("× 1.5").top, a1.box("N1").top - 30);
    // Only the 1.5 of N1 is printed as a multiplier; a coefficient of exactly 1 changes nothing
    // and stays off the page.
    EXPECT_EQ(a1.find("×").size(), 1U);

    const Page a2 = printed(tableA2);
    EXPECT_THAT(a2.line("N1"), ElementsAre("1", "N1", "1,00", "2,00", "3,00", "6,00", "7,00"));
    EXPECT_THAT(a2.line("N2"), ElementsAre("2", "N2"));
    // Unlike the rows, the totals print their zeros. After three sums come the twelve months: MSC
    // counts from 0, so MSC[1] is the second of them and MSC[11] the last.
    EXPECT_THAT(a2.amounts("R A Z E M"), ElementsAre(1'00, 2'00, 3'00, 0, 6'00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7'00));

    const Page planned = printed(plan);
    EXPECT_THAT(planned.line("N1"), ElementsAre("1", "N1", "2,00", "14,00%", "6,00", "7,00"));
    EXPECT_THAT(planned.line("N2"), ElementsAre("2", "N2", "0,00%"));
    EXPECT_EQ(planned.box("7,00").left, 2800);
}

TEST(AssetRegisters, BreakPagesByTheirOwnRules) {
    // A row may start as long as y is above startsAbove. The limit is not a function of the height
    // alone: rows of one and of two lines in table A1 are both 70 high, but their limits are 120
    // and 125.
    const struct {
        std::string job;
        int lines;
        double rowHeight, startsAbove;
    } cases[]{{listing, 1, 35, 95},  {tableA1, 1, 70, 120}, {tableA1, 2, 70, 125}, {tableA1, 4, 125, 185},
              {tableA2, 1, 35, 110}, {tableA2, 3, 95, 155}, {plan, 1, 65, 125}};
    for (const auto& [job, lines, rowHeight, startsAbove] : cases) {
        // A first name that grows line by line moves the rows after it, so that the last row of
        // the page meets the limit at different distances.
        for (int firstLines = 1; firstLines <= 13; ++firstLines) {
            SCOPED_TRACE(job + std::to_string(lines) + " lines after " + std::to_string(firstLines));
            Trial trial(job, noRows);
            addAssets(trial, 50, lines, firstLines);
            trial.run();
            const Page page = trial.page(1);
            const double start = page.box("Regał", -1).top;
            // Together these two pin the break from both sides: the last row was still allowed to
            // start, and one more would not have been. For the listing its top lies above 95 and
            // at most at 130.
            EXPECT_GT(start, startsAbove);
            EXPECT_LE(start - rowHeight, startsAbove);
            // The lowest rule closes the last row, with no gap left under it.
            EXPECT_EQ(page.rowRules().front(), start - rowHeight);
        }
    }
}

TEST(AssetRegisters, AFullPageKeepsItsRunningTotalsUnderItsLastRow) {
    for (const std::string& job : {tableA2, plan}) {
        Trial trial(job, noRows);
        // Fourteen lines make a row of 14 * 30 + 5 = 425, so nine of them need several pages.
        addAssets(trial, 9, 14, 14);
        trial.run();
        int rows = 0;
        for (const Page& page : trial.pages()) {
            rows += page.count("Regał");
            EXPECT_EQ(page.box("R A Z E M").top, page.box("Regał", -1).top - 425);
            // The count runs on over the pages, so each page must show the sum of all rows so far,
            // not of its own alone. The inventory value is the second amount in table A2 and the
            // first in the plan.
            EXPECT_EQ(page.amounts("R A Z E M").at(job == plan ? 0 : 1), rows * 10'00);
        }
        EXPECT_GT(trial.pages().size(), 2U);
    }
}

// Each name of 30 lines makes a row of 30 * 30 + 5 = 905, so each part needs two pages for its two
// assets. Part B goes back to the first page number 5 and to row 1, and it adds the date of
// liquidation and its basis.
TEST(TableA1, PartBStartsItsCountsAgainAndRulesAFullPageToTheBottom) {
    Trial trial(tableA1, noRows, R"({"dialogs": [{"firstPageNumber": 5}], "variables": {"StronaMaksLicz": false}})");
    trial.append(table::SRODKI, {NAZWA.is(nameOfLines(30)), NR_INWEN.is("N1")});
    trial.append(table::SRODKI,
                 {NAZWA.is(nameOfLines(30)), NR_INWEN.is("N2"), DATA_LIK.is({2026, 3, 20}), PODSTAWA.is("LT 1")});
    trial.run();
    Strings labels;
    for (const Page& page : trial.pages()) labels.push_back(textOf(page.item("Strona")));
    ASSERT_THAT(labels, ElementsAre("Strona 5a", "Strona 6a", "Strona 5b", "Strona 6b"));
    EXPECT_THAT(trial.page(3).line("N1"), ElementsAre("1", "-  -", "-  -", "N1", "Regał"));
    EXPECT_THAT(trial.page(4).line("N2"), ElementsAre("2", "-  -", "-  -", "N2", "Regał", "20-03-2026", "LT 1"));
    // On a full page the frame goes down to 0, while on the last page it stops at the end of the
    // row.
    EXPECT_EQ(trial.page(3).rowRules().front(), 0);
    EXPECT_EQ(trial.page(4).rowRules().front(), trial.page(4).box("N2").top - 905);
}

// Each register treats an empty table in its own way: the listing still prints a summary of zeros,
// the plan prints no page at all, and tables A1 and A2 keep their totals.
TEST(AssetRegisters, WithoutAssets) {
    Trial listed(listing, noRows);
    listed.run();
    EXPECT_THAT(listed.page().amounts("Podsumowanie"), ElementsAre(0, 0, 0, 0));

    Trial planned(plan, noRows);
    planned.run();
    EXPECT_TRUE(planned.pages().empty());

    Trial whole(tableA2, noRows);
    whole.run();
    EXPECT_EQ(whole.page().box("1").top - 35, whole.page().box("R A Z E M").top);

    Trial halves(tableA1, noRows, split);
    halves.run();
    // Two parts, each on two sheets.
    ASSERT_EQ(halves.pages().size(), 4U);
    EXPECT_TRUE(halves.page(1).has("0,00%"));
    EXPECT_FALSE(halves.page(2).has("1"));
    EXPECT_TRUE(halves.page(2).has("R A Z E M"));
}

TEST(AssetRegisters, BlocksWorkInTheCallersPass) {
    const struct {
        Name head;
        const char* title;
        double captions;
    } heads[]{{"DRUKUJDOKUMENTYSTNAGLOWEK", "Dokumenty Środków Trwałych rok       2026", 130},
              {"DRUKUJSTNAGLOWEK", "Kartoteka Środków Trwałych rok 2026", 180},
              {"DRUKUJTABELEA1NAGLOWEK", "Ewidencja Środków Trwałych - rok 2026", 180},
              {"DRUKUJTABELEA1NAGLOWEKB", "Ewidencja Środków Trwałych - rok 2026", 180},
              {"DRUKUJTABELEA2NAGLOWEK", "Ewidencja Środków Trwałych - Tabela amortyzacyjna rok 2026", 180},
              {"DRUKUJPLANNAGLOWEK", "Plan Amortyzacji Środków Trwałych na rok 2026", 180}};
    // The blank and the empty entry must take no line of their own, which is why the heights below
    // count 2 * 50 for four entries.
    const Value criteria = Value::arrayOf({"jedno", " ", Value(), "drugie"});
    for (const auto& [head, title, captions] : heads) {
        for (const int part : {0, 3}) {
            Trial trial;
            const Value y = trial.callBlock(head, {Value(), 2000, 1, criteria, part}, Orientation::Landscape);
            // Measured from the title's own top, so it holds wherever the title starts. Part 0
            // leaves out the captions on the right, but must return the same distance as part 3,
            // or the rows on the two halves would no longer be level.
            EXPECT_EQ(y.number(), trial.page().box(title).top - 100 - 2 * 50 - 60 - captions) << head.str();
            EXPECT_EQ(trial.page().within({1500, y.number(), 2950, y.number() + captions}).empty(), part == 0);
        }
    }

    Trial monthly;
    // The last argument is the month here: 2 gives "Luty" in the title.
    const Value y = monthly.callBlock("DRUKUJAMNAGLOWEK", {Value(), 2900, 1, Value::arrayOf({"jedno"}), 2});
    EXPECT_EQ(y.number(), monthly.page().box("Tabela Amortyzacji Środków Trwałych rok 2026 miesiąc Luty").top - 280);

    Trial summary;
    // Both parts draw into the same trial and return 500 - 45 = 455, though only one of them
    // prints the texts: each appears once in the list below.
    for (const int part : {1, 2}) {
        const Value::Array arguments{Value(), 500, Value::arrayOf({1, 2, 3, 4}), part};
        EXPECT_EQ(summary.callBlock("DRUKUJSTPODSUMOWANIE", arguments, Orientation::Landscape), Value(455));
    }
    EXPECT_THAT(summary.texts(), ElementsAre("Podsumowanie", "1,00", "2,00", "3,00", "4,00"));
    EXPECT_EQ(summary.page().boxes().size(), 8U);
}

TEST(AssetRegisters, PageHeadsPutEachCriterionOnALineOfItsOwnUnderTheCaption) {
    const struct {
        Name head;
        const char* title;
    } heads[]{{"DRUKUJSTNAGLOWEK", "Kartoteka Środków Trwałych rok 2026"},
              {"DRUKUJTABELEA1NAGLOWEK", "Ewidencja Środków Trwałych - rok 2026"},
              {"DRUKUJTABELEA1NAGLOWEKB", "Ewidencja Środków Trwałych - rok 2026"},
              {"DRUKUJTABELEA2NAGLOWEK", "Ewidencja Środków Trwałych - Tabela amortyzacyjna rok 2026"},
              {"DRUKUJPLANNAGLOWEK", "Plan Amortyzacji Środków Trwałych na rok 2026"}};
    const Value criteria = Value::arrayOf({"pierwsze", "drugie", "trzecie"});
    for (const auto& [head, title] : heads) {
        SCOPED_TRACE(head.str());
        Trial trial;
        // The first criterion shares the line of "Kryterium:" and each further one lies 50 lower.
        // The whole head then takes 100 + 3 * 50 + 60 + 180 = 490.
        const Value y = trial.callBlock(head, {Value(), 2000, 1, criteria, 9}, Orientation::Landscape);
        const Page page = trial.page();
        const double top = page.box(title).top;
        EXPECT_EQ(page.box("Kryterium:").left, 0);
        EXPECT_EQ(page.box("Kryterium:").bottom, top - 150);
        double bottom = top - 150;
        for (const char* line : {"pierwsze", "drugie", "trzecie"}) {
            EXPECT_EQ(page.box(line).left, 400) << line;
            EXPECT_EQ(page.box(line).bottom, bottom) << line;
            bottom -= 50;
        }
        EXPECT_EQ(y.number(), top - 490);
    }
}

TEST(TableA1, AHeadOfNoSheetLeavesOutItsPageLine) {
    for (const Name head : {"DRUKUJTABELEA1NAGLOWEK", "DRUKUJTABELEA1NAGLOWEKB"}) {
        SCOPED_TRACE(head.str());
        Trial trial;
        const Value y = trial.callBlock(head, {Value(), 2000, 1, Value::arrayOf({}), 0}, Orientation::Landscape);
        // With no criteria the gap of 60 after them goes as well, which leaves 2000 - 280 = 1720.
        // The title starts at 2000 itself because no page line is printed above it.
        EXPECT_EQ(y, Value(2000 - 100 - 150 - 30));
        EXPECT_EQ(trial.page().box("Ewidencja Środków Trwałych - rok 2026").top, 2000);
        EXPECT_FALSE(trial.page().contains("Strona"));
        EXPECT_TRUE(trial.page().has("L.p."));
        EXPECT_FALSE(trial.page().has("Symbol klasyfikacji"));
    }
}

TEST(TableA1, APartCalledAloneSplitsByThePaperThatItIsGiven) {
    Trial trial;
    const Value window = trial.value(R"({"WorkSpace": {"$area": "SRODKI"}, "kryterium": []})");
    // The trial sets no splitWidePages, so the two sheets can come only from the arguments of the
    // call.
    trial.callBlock("DRUKUJTABELEA1B", {window, Value::arrayOf({0, 0, 0, 0, 1500, 0}), true}, Orientation::Landscape);
    ASSERT_EQ(trial.pages().size(), 2U);
    EXPECT_LT(trial.page(1).item("Protokół 1/2026").paper.left, 1000);
    EXPECT_TRUE(trial.page(2).has("ST/007"));
    expectHostAtRest(trial);
}

// The error must name the area that lacks the field, and it must come before any page is printed.
// What the job had opened or selected until then has to be undone as well.
TEST(AssetRegisters, AMissingFieldIsAnErrorThatLeavesTheHostAsItWas) {
    Trial trial(plan, split, R"({"args": {"1": {"WorkSpace": {"$area": "SRODKID", "record": 3}}}})");
    EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("SRODKID")));
    EXPECT_TRUE(trial.pages().empty());
    expectHostAtRest(trial);
}

TEST(AssetRegisters, PrintEveryRowOnce) {
    const struct {
        std::string job;
        Field<Text> marked;  ///< Printed once, also by the two parts of table A1.
        const char* total;
    } registers[]{{listing, NR_INWEN, "Podsumowanie"},
                  {tableA1, GR_RODZ, "R A Z E M"},
                  {tableA1, PODSTAWA, ""},
                  {tableA2, NR_INWEN, "R A Z E M"},
                  {plan, NR_INWEN, "R A Z E M"}};
    for (const auto& swept : registers) {
        for (const bool halves : {false, true}) {
            SCOPED_TRACE(swept.job + (halves ? " split" : " whole"));
            const auto addRow = [&](Trial& trial, const SweepRow& row) {
                // The sweep makes its own trials, so the setting is put in with the rows;
                // repeating it for each row changes nothing.
                trial.printerSetup().splitWidePages = halves;
                // The first five characters go to the marked field and the rest to the name, so
                // both pieces are needed to find a row. The amount is stored twice because the
                // plan does not print WART_POCZ and table A1 does not print the months.
                trial.append(table::SRODKI, {swept.marked.is(row.text.left(5)), NAZWA.is(row.text.mid(5)),
                                             WART_POCZ.is(row.amount), MSC[11].is(row.amount)});
            };
            expectEveryRowOnce({.job = swept.job,
                                .overrides = noRows,
                                .addRow = addRow,
                                .totalLabel = swept.total,
                                .longText = halves ? 0 : 100});
        }
    }
}

}  // namespace
}  // namespace selvane::test
