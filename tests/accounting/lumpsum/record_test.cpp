/*
 * Checks the printed record of lump-sum revenue: its rate columns, sums, page breaks and the
 * partners' insurance deductions. recordJob() gives the call, the column plan and empty tables; a
 * test then appends entries and partners, runs the trial and reads its pages, in that order. Entry
 * n carries the document number "Dn", by which its row is found again. Expected amounts are in
 * grosze, so 100'00 means 100.00. Horizontal positions are worked out in portrait units and
 * stretched by 2960 / 2110 onto the landscape field, while heights stay as they are and count up
 * from the foot.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/counted_reads.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Name entriesTable{"RYCZALT"};

/// Three rates (17, 15 and 14 per cent, codes 11 to 13) and their total; no partners.
std::string recordJob(const std::string& plan = R"([["STAWKAR1", 1], ["STAWKAR2", 1], ["STAWKAR3", 1], ["SUMAR1", 3]])",
                      const std::string& window = "") {
    // The job prints March. A plan entry pairs a column with a number, and 0 hides that column.
    // Text given for the window lands right behind the inventory values, so it has to begin with a
    // comma.
    return R"({"call": "DRUKUJRYCZALT", "today": "2026-03-31",
      "variables": {"DrukarkaDate": false, "DrukarkaZUSwRyczalcie": true},
      "company": {"lumpSumColumns": )" +
           plan + R"(},
      "tables": {"WSPOLNIK": [],
                 "RYCZALT": {"fields": {"NR": "N6", "DATA": "D", "NUMER_DOK": "C60", "KSIEGA": "N2", "KWOTA": "N16.2",
                                        "UWAGI": "M"}, "rows": []}},
      "args": [3, {"WorkSpace": {"$area": "RYCZALT"}, "numerEwidencji": 0, "UstawionyFiltr": 3,
                   "brak": [false, false], "Inwentaryzacja": [1000.5, 2000.25])" +
           window + "}]}";
}

// The date lies in the month printed by recordJob(). Codes 11, 12 and 13 pick the first, second
// and third rate; another code leaves the rate columns of that plan at zero.
void addEntry(Trial& trial, int number, int code, double amount, const Text& remarks = {}) {
    trial.append(entriesTable, {NR.is(number), DATA.is(Date(2026, 3, 2)), NUMER_DOK.is("D" + STRTRIM(number)),
                                KSIEGA.is(code), KWOTA.is(amount), UWAGI.is(remarks)});
}

// The conditions are taken by value, so the names can be added to them. The page shows the surname
// first, as in "Sęk Jan".
void addPartner(Trial& trial, const Text& surname, std::vector<Condition> more) {
    more.push_back(NAZWISKO.is(surname));
    more.push_back(IMIE.is("Jan"));
    trial.append(table::WSPOLNIK, more);
}

/// Deductible social insurance of 100, 200 and 300 in the first quarter.
const Text firstQuarterInsurance =
    "<ZUS><Skladka miesiac='1' spoleczne='100'/><Skladka miesiac='2' spoleczne='200'/>"
    "<Skladka miesiac='3' spoleczne='300'/></ZUS>";

TEST(LumpSumRecord, PrintsEveryEntryOnceAndSumsThem) {
    // One rate column is enough here, because every entry uses code 11 and the label "Suma" then
    // stands before a single total.
    expectEveryRowOnce(
        {.job = recordJob(R"([["STAWKAR1", 1]])"),
         .addRow = [](Trial& trial, const SweepRow& row) { addEntry(trial, row.number, 11, row.amount, row.text); },
         .totalLabel = "Suma",
         .longText = 60});
}

// The page has to be the same, text for text, as one whose plan never named the column.
TEST(LumpSumRecord, AColumnOfAnUnknownKindIsLeftOut) {
    const auto texts = [](const std::string& plan) {
        Trial trial(recordJob(plan));
        addEntry(trial, 1, 11, 100);
        trial.run();
        return trial.texts();
    };
    EXPECT_EQ(texts(R"([["STAWKAR1", 1], ["OPLATA1", 1]])"), texts(R"([["STAWKAR1", 1]])"));
}

TEST(LumpSumRecord, EachRateHasItsColumnAndTheTotalAddsThem) {
    Trial trial(recordJob());
    addEntry(trial, 1, 11, 100);
    addEntry(trial, 2, 13, 30.5);
    addEntry(trial, 3, 99, 7);  // a code of no shown rate
    trial.run();

    const Page page = trial.page();
    // The four amounts are the rates of 17, 15 and 14 per cent and their total, in the order of
    // the plan.
    EXPECT_THAT(page.amounts("D1"), ElementsAre(100'00, 0, 0, 100'00));
    EXPECT_THAT(page.amounts("D2"), ElementsAre(0, 0, 30'50, 30'50));
    // The code 99 matches no column, so its 7.00 is missing from the total as well, which adds the
    // columns shown and not the entries.
    EXPECT_THAT(page.amounts("D3"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(page.amounts("Podsumowanie strony"), ElementsAre(100'00, 0, 30'50, 130'50));
    EXPECT_THAT(page.amounts("Suma"), ElementsAre(100'00, 0, 30'50, 130'50));
    // The heads are numbered from the left. Four columns precede the amounts, so the rates are 5,
    // 6 and 7 and the total names those it adds.
    EXPECT_TRUE(page.has("5+6+7"));
    EXPECT_TRUE(page.has("Kwota przychodów opodatkowana według stawki"));
    for (const char* rate : {"17.0%", "15.0%", "14.0%"}) EXPECT_TRUE(page.has(rate)) << rate;
    // Three rate columns and a total share 1300 portrait units: 325 each, stretched onto the landscape field.
    EXPECT_NEAR(page.box("D1").left, 350 * 2960.0 / 2110, 0.01);
    EXPECT_NEAR(page.box("5+6+7").left, (600 + 3 * 325) * 2960.0 / 2110, 0.01);
    // Four leading columns, four amounts and the remarks make nine numbers in that row.
    EXPECT_EQ(page.line("9").size(), 9U);
    EXPECT_THAT(page.line("Inwentaryzacja początkowa"), ElementsAre("Inwentaryzacja początkowa", "1000.50"));
    EXPECT_TRUE(page.has("Inwentaryzacja końcowa"));
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

// The amount columns are numbered 5 to 9, with the subtotal as 7, so the grand total reads 5+6+8.
// Adding column 7 as well would count D1 twice and print 200.00.
TEST(LumpSumRecord, AGrandTotalNeverAddsASubtotal) {
    Trial trial(recordJob(R"([["STAWKAR1", 1], ["STAWKAR2", 1], ["SUMAR1", 2], ["STAWKAR3", 1], ["SUMAR2", 3]])"));
    addEntry(trial, 1, 11, 100);
    addEntry(trial, 2, 13, 5);
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("5+6"));
    EXPECT_TRUE(page.has("5+6+8"));
    EXPECT_THAT(page.amounts("D1"), ElementsAre(100'00, 0, 100'00, 0, 100'00));
    EXPECT_THAT(page.amounts("D2"), ElementsAre(0, 0, 0, 5'00, 5'00));
    // The group over the first two rates is 520 wide, that over the third 260.
    EXPECT_TRUE(page.has("Kwota przychodów opodatkowana według stawki"));
    EXPECT_TRUE(page.has("według stawki"));
}

// Seven visible amount columns share 1300 units, about 186 each. The subtotal cuts the first rate
// off as a group of its own, too narrow for more than one word a line, while the five rates after
// it have room for the caption in one line.
TEST(LumpSumRecord, TheCaptionOfANarrowGroupTakesFiveLines) {
    Trial trial(recordJob(R"([["STAWKAR1", 1], ["SUMAR1", 1], ["STAWKAR2", 1], ["STAWKAR3", 1], ["STAWKAR4", 1],
                              ["STAWKAR5", 1], ["STAWKAR6", 0], ["STAWKAR7", 1]])"));
    trial.run();
    const Page page = trial.page();
    for (const char* line : {"Kwota", "przychodów", "opodatkowana", "według", "stawki"}) {
        // A count of one also shows that the hidden sixth rate does not split the second group,
        // which would give another narrow caption.
        EXPECT_EQ(page.count(line), 1) << line;
    }
    EXPECT_TRUE(page.has("Kwota przychodów opodatkowana według stawki"));
    EXPECT_FALSE(page.has("10.0%")) << "a hidden rate has no column";
    EXPECT_TRUE(page.has("12"));  // the remarks follow seven amount columns
}

TEST(LumpSumRecord, APlanOfHiddenColumnsLeavesNoAmountColumn) {
    Trial trial(recordJob(R"([["STAWKAR1", 0], ["SUMAR1", 0]])"));
    addEntry(trial, 1, 11, 100);
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Uwagi"));
    EXPECT_FALSE(page.has("zł, gr"));
    // Without amounts the remarks are column 5, so no column 6 may appear.
    EXPECT_FALSE(page.has("6"));
    EXPECT_THAT(page.amounts("D1"), ElementsAre());
    EXPECT_THAT(page.line("Suma"), ElementsAre("Suma"));
    const double scale = 2960.0 / 2110;
    const Rect row = page.box("D1");
    // The amounts normally lie between 600 and 1900. With none of them the rule at 600 is gone
    // too, and the column of the document number runs from 350 to 1900.
    std::vector<double> expected{0, 60 * scale, 200 * scale, 350 * scale, 1900 * scale, 2100 * scale};
    // Read at half the height of the row, clear of its horizontal edges.
    const std::vector<double> rules = page.columnRules((row.top + row.bottom) / 2);
    ASSERT_EQ(rules.size(), expected.size());
    for (std::size_t i = 0; i < rules.size(); ++i) EXPECT_NEAR(rules[i], expected[i], 0.01) << i;
}

// Numbering 0 starts afresh each month, so the number needs its month, as in "12/3."; numbering 1
// prints the bare "12.".
TEST(LumpSumRecord, NumbersEntriesByMonthOnlyWhenTheyStartAfreshEveryMonth) {
    for (const auto& [numbering, expected] : {std::pair{0, "12/3."}, {1, "12."}}) {
        Trial trial(recordJob());
        trial.set(TypNumeracji, numbering);
        addEntry(trial, 12, 11, 1);
        trial.run();
        EXPECT_EQ(trial.page().line("D12").front(), expected);
        EXPECT_EQ(trial.page().count("02-03-2026"), 2) << "both dates are the revenue's";
    }
}

// The first page has only its own sum, the second adds the carried sum and "Łącznie", and the last
// closes with "Suma" in place of "Łącznie". Each page's expected sum is worked out from the
// entries found on it, so the test does not depend on how many fit.
TEST(LumpSumRecord, CarriesTheSumsFromPageToPage) {
    Trial trial(recordJob(R"([["STAWKAR1", 1]])"));
    for (int n = 1; n <= 100; ++n) addEntry(trial, n, 11, 10);
    trial.run();

    ASSERT_EQ(trial.pages().size(), 3U);
    Grosze carried = 0;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const Page page = trial.page(sheet);
        Grosze rows = 0;
        for (int n = 1; n <= 100; ++n) rows += page.has("D" + std::to_string(n)) ? 10'00 : 0;
        EXPECT_THAT(page.amounts("Podsumowanie strony"), ElementsAre(rows)) << sheet;
        EXPECT_EQ(page.has("Przeniesienie z poprzedniej strony"), sheet > 1);
        if (sheet > 1) {
            // Compared before this page's rows are added, as the carried sum covers the earlier
            // pages only; "Łącznie" below is compared after.
            EXPECT_THAT(page.amounts("Przeniesienie z poprzedniej strony"), ElementsAre(carried));
        }
        carried += rows;
        EXPECT_EQ(page.has("Łącznie"), sheet == 2);
        if (sheet == 2) {
            EXPECT_THAT(page.amounts("Łącznie"), ElementsAre(carried));
        }
        EXPECT_EQ(page.has("Suma"), sheet == 3);
        EXPECT_EQ(page.has("Inwentaryzacja początkowa"), sheet == 1);
        EXPECT_EQ(page.has("Inwentaryzacja końcowa"), sheet == 3);
        // Rows start above 240, and the next one would not have.
        EXPECT_GT(page.box("D", -1).top, 240);
    }
    EXPECT_THAT(trial.page(3).amounts("Suma"), ElementsAre(1000'00));
    // Between the page's sum and "Suma" lie the closing inventory, 35 high, and a gap of 15.
    EXPECT_NEAR(trial.page(3).box("Suma").top, trial.page(3).box("Podsumowanie strony").bottom - 35 - 15, 0.01);
    expectSoundPages(trial);
}

// The carried sum and "Łącznie" go by the page's number, not by its place in the printout. So a
// first sheet numbered 3 shows both, with zero carried since nothing was printed before, and still
// opens with the inventory.
TEST(LumpSumRecord, AFirstPageNumberedThreeCarriesZeros) {
    Trial trial(recordJob(R"([["STAWKAR1", 1]])"), R"({"dialogs": [{"firstPageNumber": 3}]})");
    for (int n = 1; n <= 50; ++n) addEntry(trial, n, 11, 1);
    trial.run();
    const Page first = trial.page(1);
    EXPECT_TRUE(first.has("Inwentaryzacja początkowa"));
    EXPECT_THAT(first.amounts("Przeniesienie z poprzedniej strony"), ElementsAre(0));
    EXPECT_TRUE(first.has("Łącznie"));
}

// March alone deducts 300, the quarter 100 + 200 + 300 = 600. With the setting off no partner gets
// a row, whatever the period.
TEST(LumpSumRecord, PartnersDeductTheirInsuranceForTheMonthOrTheQuarter) {
    struct Case {
        bool quarterly;
        bool shown;
        const char* title;
        std::vector<Grosze> deduction;
    };
    for (const Case& c : {Case{false, true, "Ewidencja Przychodów Marzec 2026", {300'00}},
                          Case{true, true, "Ewidencja Przychodów Kwartał I 2026", {600'00}},
                          Case{true, false, "Ewidencja Przychodów Kwartał I 2026", {}}}) {
        Trial trial(recordJob());
        trial.set(DrukarkaZUSwRyczalcie, c.shown);
        // One flag for each quarter; the first one set selects the first quarter, and without the
        // flags the record covers the month.
        if (c.quarterly) trial.host().variables.set(Ryczalt_KW.name, Value::arrayOf({true, false, false, false}));
        addEntry(trial, 1, 11, 5);
        // The shares are indexed from 0, so 2 is March and 0 is January. A share in January counts
        // for the quarter but not for March, which is why "Bez" appears in the quarterly record
        // only.
        addPartner(trial, "Sęk", {UDZIALY[2].is(50), ZUS_WSP.is(firstQuarterInsurance)});
        addPartner(trial, "Bez", {UDZIALY[0].is(50), ZUS_WSP.is(firstQuarterInsurance)});  // no share in March
        addPartner(trial, "Zero", {UDZIALY[2].is(50)});                                    // nothing to deduct
        trial.run();

        const Page page = trial.page();
        EXPECT_TRUE(page.has(c.title));
        const std::string sek = "Odliczenie wynikające ze składki na ZUS Sęk Jan";
        EXPECT_EQ(page.has(sek), c.shown);
        if (c.shown) {
            // The list is empty in the case that shows no deductions, so its first element may be
            // read only here.
            EXPECT_THAT(page.amounts(sek), ElementsAre(c.deduction[0]));
        }
        EXPECT_EQ(page.has("Odliczenie wynikające ze składki na ZUS Bez Jan"), c.quarterly && c.shown);
        EXPECT_FALSE(page.contains("Zero Jan"));
        EXPECT_THAT(page.amounts("Suma"), ElementsAre(5'00, 0, 0, 5'00)) << "a deduction enters no sum";
        expectHostAtRest(trial);
    }
}

// One entry and 120 partners fill the pages after the first with deductions alone. They must obey
// the same limit as entries: no row may start at 240 or lower, so that the foot still fits.
TEST(LumpSumRecord, PartnerRowsOfAPageWithoutEntriesStopAtTheThreshold) {
    Trial trial(recordJob());
    addEntry(trial, 1, 11, 5);
    for (int n = 1; n <= 120; ++n) {
        addPartner(trial, "Wspólnik " + STRTRIM(n), {UDZIALY[2].is(1), ZUS_WSP.is(firstQuarterInsurance)});
    }
    trial.run();

    ASSERT_GE(trial.pages().size(), 3U);
    for (const Page& page : trial.pages()) {
        EXPECT_GT(page.box("Odliczenie", -1).top, 240) << page.number();
        EXPECT_GE(page.box("Podsumowanie strony").bottom, 0) << page.number();
        EXPECT_TRUE(page.has("Inwentaryzacja końcowa")) << "the entries ran out on the first page";
    }
    expectSoundPages(trial);
}

/// How many entries of one line the first page holds.
int entriesOfAFullFirstPage() {
    Trial trial(recordJob());
    // The 60 entries have to overflow the first page; otherwise the loop below would return 60 and
    // not what the page holds.
    for (int n = 1; n <= 60; ++n) addEntry(trial, n, 11, 1);
    trial.run();
    int count = 0;
    while (trial.page(1).has("D" + std::to_string(count + 1))) ++count;
    return count;
}

// The entries fill the first page exactly, so the partner is still waiting when it ends. That
// opens a second page even though the partner prints nothing: its own sums are zero, but "Suma"
// keeps the whole record and moves there.
TEST(LumpSumRecord, PartnersLeftAfterAFullPageOpenOneMore) {
    const int full = entriesOfAFullFirstPage();
    Trial trial(recordJob());
    for (int n = 1; n <= full; ++n) addEntry(trial, n, 11, 1);
    addPartner(trial, "Bez", {});  // visited, but with nothing to print
    trial.run();

    ASSERT_EQ(trial.pages().size(), 2U);
    const Page last = trial.page(2);
    EXPECT_FALSE(last.has("D1"));
    EXPECT_TRUE(last.has("Inwentaryzacja końcowa"));
    EXPECT_THAT(last.amounts("Podsumowanie strony"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(last.amounts("Suma"), ElementsAre(full * 1'00, 0, 0, full * 1'00));
    // The entries ran out on the first page, so the closing inventory already stands there, while
    // "Suma" waits for the last page.
    EXPECT_TRUE(trial.page(1).has("Inwentaryzacja końcowa"));
    EXPECT_FALSE(trial.page(1).has("Suma"));
}

// The 24 lines of remarks make the last row too tall for what 29 entries leave of the page. It
// moves over whole and is not split.
TEST(LumpSumRecord, ATallRowWaitsWhenItAndTheFootWouldLeaveTheField) {
    Text remarks;
    for (int n = 1; n <= 24; ++n) remarks += "uwaga " + STRTRIM(n) + "\r\n";
    Trial trial(recordJob());
    for (int n = 1; n <= 30; ++n) addEntry(trial, n, 11, 1, n == 30 ? remarks : Text());
    trial.run();

    ASSERT_EQ(trial.pages().size(), 2U);
    EXPECT_TRUE(trial.page(2).has("D30"));
    EXPECT_TRUE(trial.page(1).has("D29"));
    // The second page has no opening inventory above its rows, so they begin 35 higher than on the
    // first.
    EXPECT_EQ(trial.page(2).box("D30").top, trial.page(1).box("D1").top + 35) << "the first row of its page";
    for (const Page& page : trial.pages()) {
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << textOf(item);
    }
}

// Each line ends in a line break, the last one included, and the callers below count 30 units of
// height for each.
Text linesOfRemarks(int count) {
    Text remarks;
    for (int n = 1; n <= count; ++n) remarks += "uwaga " + STRTRIM(n) + "\r\n";
    return remarks;
}

/// Where the entries run out, the foot holds the closing inventory and the total as well as the page's sums.
TEST(LumpSumRecord, ATallLastEntryLeavesRoomForTheWholeFoot) {
    Trial trial(recordJob());
    for (int n = 1; n <= 29; ++n) addEntry(trial, n, 11, 1);
    trial.run();
    // The bottom of the 29th row is where the 30th starts, so the second trial can fit its remarks
    // to the space really left.
    const double y = trial.page(1).box("D29").bottom;

    // Remarks that end between 90 and 120 above the field's foot, which needs 35 + 35 + 15 + 35.
    const int lines = static_cast<int>((y - 155) / 30) + 2;
    Trial tall(recordJob());
    for (int n = 1; n <= 30; ++n) addEntry(tall, n, 11, 1, n == 30 ? linesOfRemarks(lines) : Text());
    tall.run();

    ASSERT_EQ(tall.pages().size(), 2U);
    EXPECT_FALSE(tall.page(1).has("D30"));
    EXPECT_TRUE(tall.page(2).has("D30"));
    EXPECT_GE(tall.page(2).box("Suma").bottom, 0);
}

/// Before the entries run out, the foot of the first page is its page sum alone.
TEST(LumpSumRecord, ATallRowStaysWhenItAndThePageSumFit) {
    Trial probe(recordJob());
    for (int n = 1; n <= 12; ++n) addEntry(probe, n, 11, 1);
    probe.run();
    // The eleventh row starts here. The trial below has the same first ten entries, so the
    // measured height holds for it too.
    const double top = probe.page(1).box("D10").bottom;

    // Remarks that end between 35 and 65 above the field's foot: room for "Podsumowanie strony", though not for the
    // closing inventory, a gap and "Suma" as well.
    const int lines = static_cast<int>((top - 35) / 30);
    Trial trial(recordJob());
    // Entries 12 to 20 follow the tall one, so the entries have not run out and the first page
    // needs no closing rows.
    for (int n = 1; n <= 20; ++n) addEntry(trial, n, 11, 1, n == 11 ? linesOfRemarks(lines) : Text());
    trial.run();

    ASSERT_EQ(trial.pages().size(), 2U);
    const Page first = trial.page(1);
    EXPECT_TRUE(first.has("D11"));
    EXPECT_TRUE(trial.page(2).has("D12"));
    EXPECT_FALSE(first.has("Inwentaryzacja końcowa"));
    // Less than a line of remarks is left under the page's sum, which shows that the row used up
    // the space there was.
    EXPECT_LT(first.box("Podsumowanie strony").bottom, 30);
    EXPECT_GE(first.box("Podsumowanie strony").bottom, 0);
}

// With zeros hidden, the sum rows keep their labels and lose their amounts, but the page is still
// printed with both inventories.
TEST(LumpSumRecord, AnEmptyRecordStillPrintsItsPage) {
    Trial trial(recordJob(), R"({"Opcje": {"ukryjWartoscZero": true}})");
    trial.run();
    const Page page = trial.page();
    EXPECT_EQ(trial.pages().size(), 1U);
    EXPECT_TRUE(page.has("Inwentaryzacja początkowa"));
    EXPECT_TRUE(page.has("Inwentaryzacja końcowa"));
    EXPECT_THAT(page.line("Podsumowanie strony"), ElementsAre("Podsumowanie strony"));
    EXPECT_THAT(page.line("Suma"), ElementsAre("Suma"));
}

// An empty plan ends the job before the print dialog. A plan whose columns are all hidden is
// different and does print.
TEST(LumpSumRecord, WithoutAPlanPrintsNothingAndAsksNothing) {
    Trial trial(recordJob("[]"));
    trial.run();
    EXPECT_THAT(trial.pages(), IsEmpty());
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
}

// Calls the block by itself, without a record around it. The row's top is the 1000 passed in and
// is not stretched; only the label's left edge of 260 is. A zero amount prints as 0,00 here.
TEST(LumpSumRecord, TheSumRowBlockDrawsALabelAndItsColumns) {
    Trial trial;
    trial.callBlock("DRUKUJRYCZALTSUMA", {Value(), 1000, Value::arrayOf({12.5, 0}), "Razem", 650, 2},
                    Orientation::Landscape);
    const Page page = trial.page();
    EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "12,50", "0,00"));
    EXPECT_NEAR(page.box("Razem").left, 260 * 2960.0 / 2110, 0.01);
    EXPECT_EQ(page.box("Razem").top, 1000);
}

TEST(LumpSumRecord, CountsItsPagesWithoutReadingWhatOnlyItsRowsShow) {
    // A row is as high as its remarks; its number, document and amounts only draw, and the foot is as high whatever
    // the sums.
    std::map<bool, int> passes;
    std::map<bool, int> reads;
    for (const bool counting : {false, true}) {
        Trial trial(recordJob(R"([["STAWKAR1", 1]])"), counting ? R"({"variables": {"StronaMaksLicz": true}})"
                                                                : R"({"variables": {"StronaMaksLicz": false}})");
        for (int n = 1; n <= 100; ++n) addEntry(trial, n, 11, 10);
        // Attached once the entries are in place, so that the counts cover the printing.
        CountedReads counted(trial.host().areas);
        passes[counting] = runCounted(trial, counted);
        ASSERT_EQ(trial.pages().size(), 3U);
        // These three fields do not affect a row's height, so a pass that only counts pages has no
        // need of them.
        reads[counting] = counted.ofField("NR") + counted.ofField("NUMER_DOK") + counted.ofField("KSIEGA");
    }
    // Counting the pages costs exactly one pass more.
    EXPECT_EQ(passes[true], passes[false] + 1);
    // 100 entries with three fields each need at least 300 reads. This keeps the comparison below
    // from holding merely because nothing was counted.
    EXPECT_GE(reads[false], 300);
    EXPECT_EQ(reads[true], reads[false]);
}

}  // namespace
}  // namespace selvane::test
