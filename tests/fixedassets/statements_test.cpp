/*
 * Checks the monthly depreciation statement, the list of asset documents and the history of one
 * asset by running their print jobs and reading the pages. All three take their rows from SRODKID,
 * while the monthly statement also looks up each asset in SRODKI to work out the deductible part.
 * Rows and settings go into the Trial before run; afterwards the tests read its pages, its
 * refusals and the state of the host. Many expectations follow from the row heights, 65 for a
 * plain document and 125 for a transfer, and from the limit below which a page takes no further
 * row.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

constexpr Name documents{"SRODKID"};
// Empties both tables and points the work space at SRODKID, so the appended documents are the only
// rows. Zeros are hidden unless a test lays another option over this one.
const char* const noRows = R"({"tables": {"SRODKI": [], "SRODKID": []}, "Opcje": {"ukryjWartoscZero": true},
                               "args": {"1": {"WorkSpace": {"$area": "SRODKID"}}}})";
const char* const split = R"({"printer": {"splitWidePages": true}})";

const std::string monthly = demoJob("fixedassets/monthly_depreciation");
const std::string documentList = demoJob("fixedassets/documents");
const std::string history = demoJob("fixedassets/history");

// For a car the write-off is first capped at MIES_OAS, then the percentage applies: 800 becomes
// 500, and half of that is 250,00. In the other order it would be 400,00. Without SAMOCHOD the cap
// of 1 is ignored, and 75% of 100,01 is 75,0075, rounded to 75,01. A negative write-off stays
// whole, and so does one whose asset record belongs to another year than 2026.
TEST(MonthlyDepreciation, WorksOutTheDeductiblePart) {
    const struct {
        double writeOff;
        std::vector<Condition> asset;
        Grosze deductible;
    } cases[]{
        {800, {ROK.is(2026), SAMOCHOD.is(true), MIES_OAS.is(500.25)}, 500'25},
        {300, {ROK.is(2026), SAMOCHOD.is(true), MIES_OAS.is(500)}, 300'00},
        {100.01, {ROK.is(2026), KUP.is(true), KUP_PROC.is(75), MIES_OAS.is(1)}, 75'01},
        {800, {ROK.is(2026), SAMOCHOD.is(true), MIES_OAS.is(500), KUP.is(true), KUP_PROC.is(50)}, 250'00},
        {-100, {ROK.is(2026), KUP.is(true), KUP_PROC.is(75)}, -100'00},
        {100, {ROK.is(2025), KUP.is(true), KUP_PROC.is(75)}, 100'00},
    };
    // Taken by value, since the asset receives one more condition below and the table of cases is
    // const.
    for (auto [writeOff, asset, deductible] : cases) {
        Trial trial(monthly, noRows);
        // The asset and its document are matched by this number; without it the statement would
        // find no record to limit the write-off.
        asset.push_back(NR_INWEN.is("ST/9"));
        trial.append(table::SRODKI, asset);
        trial.append(documents, {NR_INWEN.is("ST/9"), WARTOSC.is(writeOff)});
        trial.run();
        EXPECT_THAT(trial.page().amounts("ST/9"), ElementsAre(grosze(writeOff), deductible));
        EXPECT_THAT(trial.page().amounts("Podsumowanie"), ElementsAre(0, 0, grosze(writeOff), deductible));
    }
}

TEST(MonthlyDepreciation, IsRefusedWhenTheAssetsCannotBeRead) {
    // Printed, it deducted the whole write-off of every asset, as if none were a car or only partly a cost.
    Trial trial(monthly, R"({"failingQueries": ["SRODKI"]})");
    trial.run();
    // A refusal is not an exception: run returns normally, and the reason is kept for the user in
    // place of a printout.
    EXPECT_THAT(trial.refusals(), ElementsAre("SRODKI cannot be queried; DRUKUJAM prints nothing"));
    EXPECT_THAT(trial.pages(), IsEmpty());
    expectHostAtRest(trial);
}

// Of the four codes only 3 has a name. The others must drop both the method in the row and the
// whole criterion, not print a label with nothing after it.
TEST(MonthlyDepreciation, LeavesOutAMethodThatHasNoName) {
    for (const int code : {-1, 0, 3, 4}) {
        Trial trial(monthly, noRows,
                    R"({"args": {"1": {"ZaznaczonyFiltr": [true, true, true, true], "Filtr": [" 741 ", )" +
                        std::to_string(code) + R"(, 2, "WG"]}}})");
        trial.append(documents, {NR_INWEN.is("ST/9"), AMORTYZ.is(code)});
        trial.run();
        Strings row{"1", "ST/9"};
        // The criteria do not follow the order of the filters: the type, given last, is printed
        // first.
        Strings criteria{"Typ - WG", "Symbol klasyfikacji - 741", "Odpis amortyzacyjny zerowy"};
        if (code == 3) {
            row.push_back("Jednorazowa");
            // The method belongs before the line about the zero write-off, which stays last.
            criteria.insert(criteria.end() - 1, "Rodzaj amortyzacji - Jednorazowa");
        }
        const Page page = trial.page();
        EXPECT_EQ(page.line("ST/9"), row);
        EXPECT_EQ(page.within({400, page.box("zerowy").bottom, 2100, page.box("Kryterium:").top}), criteria);
    }
}

TEST(MonthlyDepreciation, CarriesItsTotalsRowNumbersAndCriteriaOverAPageBreak) {
    Trial trial(monthly, noRows,
                R"({"args": {"1": {"ZaznaczonyFiltr": [true, false, false, true], "Filtr": ["741", 0, 1, "WG"]}}})");
    // Row n is worth n złotych, so a total tells exactly which rows went into it; a lost or
    // repeated row would change the sum.
    for (int row = 1; row <= 40; ++row) {
        trial.append(documents, {NR_INWEN.is(Text::fromUtf8("ST/" + std::to_string(row))), WARTOSC.is(row)});
    }
    trial.run();
    ASSERT_EQ(trial.pages().size(), 2U);
    const Page first = trial.page(1);
    const Page second = trial.page(2);
    int onFirst = 0;
    while (first.has("ST/" + std::to_string(onFirst + 1))) ++onFirst;

    // The last row of the first page is the first to end at 110 or lower; under two criteria it ends just below.
    const std::vector<double> rules = first.rowRules();
    EXPECT_LE(rules.at(0), 110);
    EXPECT_GT(rules.at(1), 110);
    // Rows are numbered on from the first page, so the number in front equals the one in the name.
    EXPECT_EQ(second.line("ST/" + std::to_string(onFirst + 1)).front(), std::to_string(onFirst + 1));
    // Each page's totals hold every row so far: 1 + 2 + ... + n złote.
    const Grosze firstPages = onFirst * (onFirst + 1) / 2 * 100;
    EXPECT_THAT(first.amounts("Podsumowanie"), ElementsAre(0, 0, firstPages, firstPages));
    // All forty rows: 40 * 41 / 2 = 820.
    EXPECT_THAT(second.amounts("Podsumowanie"), ElementsAre(0, 0, 820'00, 820'00));
    for (const Page& page : {first, second}) EXPECT_EQ(page.after("Kryterium:"), "Typ - WG");
}

// A month outside the calendar ends in an error that names the argument, unlike an unreadable
// table, which ends in a refusal.
TEST(MonthlyDepreciation, RejectsAMonthThatDoesNotExist) {
    Trial trial(monthly, R"({"args": {"1": {"WybranyMiesiac": 13}}})");
    EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("WybranyMiesiac")));
    expectHostAtRest(trial);
}

// The three documents have the same fields filled in, so the differences come from the code alone.
// PT shows the date of change and its place, while LT shows the date of liquidation and puts the
// basis on the first line.
TEST(AssetDocuments, ATransferShowsItsPlacesAndItsOwnDate) {
    Trial trial(documentList, noRows);
    for (const char* code : {"PT", "LT", "OT"}) {
        trial.append(documents, {DOKUMENT.is(code), DATA_DOK.is({2026, 1, 1}), DATA_LIK.is({2026, 2, 2}),
                                 DATA_ZMIAN.is({2026, 3, 3}), WARTOSC.is(1), ZM_WUMORZ.is(2), ZM_WAMORT.is(3),
                                 MIEJSCE_ST.is("Hala"), MIEJSCE_NW.is("Plac"), PODSTAWA.is("Protokół")});
    }
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.line("PT"), ElementsAre("PT", "01-01-2026", "1,00", "2,00", "3,00", "-  -", "03-03-2026", "Hala"));
    EXPECT_THAT(page.line("LT"),
                ElementsAre("LT", "01-01-2026", "1,00", "2,00", "3,00", "-  -", "02-02-2026", "Protokół"));
    // The basis of a transfer moves 60 down to make room for the places. That makes its row 65 +
    // 60 = 125 high, while LT takes 65.
    EXPECT_EQ(page.box("PT").bottom - page.box("Protokół").bottom, 60);
    EXPECT_EQ(page.box("PT").bottom - page.box("LT").bottom, 125);
    EXPECT_EQ(page.box("LT").bottom - page.box("OT").bottom, 65);
}

TEST(AssetDocuments, PrintsZeroAmountsUnlessTheyAreHidden) {
    for (const bool hidden : {true, false}) {
        // The later JSON wins over noRows, so the second pass shows zeros although noRows hides
        // them.
        Trial trial(documentList, noRows, hidden ? "{}" : R"({"Opcje": {"ukryjWartoscZero": false}})");
        trial.append(documents, {DOKUMENT.is("OT"), NUMER_DOK.is("OT 1"), ZM_WINWEN.is(5)});
        trial.run();
        const Strings line = hidden ? Strings{"OT", "OT 1", "-  -", "5,00", "-  -"}
                                    : Strings{"OT", "OT 1", "-  -", "0,00", "5,00", "0,00", "0,00", "-  -"};
        EXPECT_EQ(trial.page().line("OT 1"), line);
    }
}

TEST(AssetDocuments, KeepsTheBlanksOfTheYearInTheTitle) {
    Trial trial(documentList);
    trial.run();
    EXPECT_TRUE(trial.page().has("Dokumenty Środków Trwałych rok       2026"));
}

TEST(AssetDocuments, BothSheetsOfASplitPageHoldItsRecordsUnderOneNumber) {
    Trial trial(documentList, noRows, split);
    for (int row = 1; row <= 30; ++row) {
        const std::string number = std::to_string(row);
        trial.append(documents, {DOKUMENT.is("OT"), NUMER_DOK.is(Text::fromUtf8("D " + number)),
                                 NUMER_ZAK.is(Text::fromUtf8("Z " + number))});
    }
    // Kept for the last check: printing the two halves must leave the horizontal offset of the
    // printer as it was.
    const double offset = trial.host()[DrukarkaX];
    trial.run();
    ASSERT_EQ(trial.pages().size(), 4U);
    // Both halves of a page carry the same number, so four sheets count only to 2.
    EXPECT_THAT(
        (std::vector{trial.page(1).number(), trial.page(2).number(), trial.page(3).number(), trial.page(4).number()}),
        ElementsAre(1, 1, 2, 2));
    int rows = 0;
    for (const int right : {1, 3}) {
        const Page left = trial.page(right + 1);
        for (int row = 1; row <= 30; ++row) {
            const std::string number = std::to_string(row);
            // A record that is not on this sheet belongs to the other page. The count at the end
            // makes sure that all thirty were met and none twice.
            if (!left.has("D " + number)) continue;
            ++rows;
            EXPECT_THAT(trial.page(right).levelWith(left.box("D " + number)), ElementsAre("Z " + number, "-  -"));
        }
    }
    EXPECT_EQ(rows, 30);
    EXPECT_EQ(trial.host()[DrukarkaX], offset);
}

// The names count from 1: type 2 is "OT ", printed without its blank, while 0 and 3 lie outside
// the list. Then the criterion is dropped and the next one, the inventory number, moves up beside
// "Kryterium:".
TEST(AssetDocuments, LeavesOutADocumentTypeThatHasNoName) {
    for (const int type : {0, 2, 3}) {
        Trial trial(documentList, R"({"variables": {"TypDokumentu": ["BO", "OT "]}})",
                    R"({"args": {"1": {"ZaznaczonyFiltr": [true, true, false], "Filtr": [)" + std::to_string(type) +
                        R"(, "ST/9"]}}})");
        trial.run();
        EXPECT_EQ(trial.page().after("Kryterium:"), type == 2 ? "Typ dokumentu - OT" : "Nr inwentarzowy - ST/9");
    }
}

TEST(AssetDocuments, StartsARowWheneverYIsAbove110HoweverTallItIs) {
    double lowestEnd = 0;
    // Short rows of 65 before the tall ones of 125 shift the place where a tall row meets the
    // limit.
    for (int shortRows = 0; shortRows < 25; ++shortRows) {
        Trial trial(documentList, noRows);
        for (int row = 0; row < shortRows + 16; ++row)
            trial.append(documents, {DOKUMENT.is(row < shortRows ? "OT" : "PT")});
        trial.run();
        const Page page = trial.page(1);
        const double start = page.box(page.has("PT") ? "PT" : "OT", -1).top;
        const double end = page.rowRules().front();
        EXPECT_GT(start, 110);
        EXPECT_LE(end, 110);
        lowestEnd = std::min(lowestEnd, end);
    }
    // The limit looks at where a row starts, not at where it will end. A transfer that starts at
    // 115 ends at 115 - 125 = -10, and this check proves that the loop really met such a case.
    EXPECT_LT(lowestEnd, 0);
}

// For AM and BO the value is 1000 - 200 - 30 = 770,00; every other code, the empty one included,
// keeps the full 1 000,00. The codes also decide the end of the line: LT has the date of
// liquidation, PT the date of change, and AM none.
TEST(AssetHistory, NetsTheValueOnlyOfWriteOffsAndOpeningBalances) {
    Trial trial(history, noRows);
    for (const char* code : {"AM", "BO", "", "LT", "PT"}) {
        trial.append(documents, {DOKUMENT.is(code), NUMER_DOK.is(Text("nr") + code), WART_INWEN.is(1000),
                                 UMORZENIE.is(200), WARTOSC.is(30), WARTOSC_M.is(4), ZM_WINWEN.is(5), ZM_WAMORT.is(6),
                                 ZM_WUMORZ.is(7), DATA_LIK.is({2026, 2, 2}), DATA_ZMIAN.is({2026, 3, 3})});
    }
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.amounts("nrAM"), ElementsAre(770'00, 200'00, 30'00, 4'00, 5'00, 6'00, 7'00));
    EXPECT_EQ(page.after("nrBO"), "770,00");
    EXPECT_EQ(page.after("nr"), "1 000,00");
    EXPECT_EQ(page.after("nrLT"), "1 000,00");
    EXPECT_EQ(page.line("nrAM").back(), "7,00");
    EXPECT_EQ(page.line("nrLT").back(), "02-02-2026");
    EXPECT_EQ(page.line("nrPT").back(), "03-03-2026");
}

// With hiding turned on the inventory value still prints 0,00, and the date comes right after it
// because the zeros between them are gone.
TEST(AssetHistory, HidesZerosOnlyInTheColumnsAfterTheInventoryValue) {
    Trial trial(history, noRows);
    trial.append(documents,
                 {DOKUMENT.is("LT"), NUMER_DOK.is("LT 1"), DATA_DOK.is({2026, 3, 20}), DATA_LIK.is({2026, 3, 21})});
    trial.run();
    EXPECT_EQ(trial.page().line("LT 1"), Strings({"20-03-2026", "LT", "LT 1", "0,00", "21-03-2026"}));
}

// Accumulated depreciation is printed when either it or the monthly write-off is not zero: 0 and
// 900 give 900,00, and 50 and 0 give 0,00. With both at zero only the label is left. An empty date
// in field 5 likewise takes away the date of purchase together with its label.
TEST(AssetHistory, ShowsTheAccumulatedDepreciationOfAnAssetThatIsNoLongerWrittenOff) {
    const auto lines = [](const std::string& fields) {
        Trial trial(history, R"({"args": {"1": {"PoleZbiornika": {)" + fields + "}}}}");
        trial.run();
        return trial.page().lines();
    };
    EXPECT_THAT(
        lines(R"("8": {"PobierzDana": 0}, "11": {"PobierzDana": 900}, "10": {"PobierzDana": "2026-03-20"})"),
        IsSupersetOf({"Miesięczny odpis: | 0,00", "Umorzenie: | 900,00 | Data likwidacji lub zbycia: | 20-03-2026",
                      "Numer inwentarzowy: | ST/002 | Data nabycia: | 11-09-2023"}));
    EXPECT_THAT(lines(R"("8": {"PobierzDana": 50}, "11": {"PobierzDana": 0})"), IsSupersetOf({"Umorzenie: | 0,00"}));
    EXPECT_THAT(lines(R"("8": {"PobierzDana": 0}, "11": {"PobierzDana": 0}, "5": {"PobierzDana": {"$date": ""}})"),
                IsSupersetOf({"Umorzenie:", "Numer inwentarzowy: | ST/002"}));
}

// The last row on a full page starts above 240 and ends at 240 or lower. The closing rule then
// lies 15 below that row, whereas on the last page it lies exactly at the row's end.
TEST(AssetHistory, RulesOffAFullPageBelow240) {
    Trial trial(history, noRows);
    for (int row = 0; row < 30; ++row) trial.append(documents, {DOKUMENT.is("AM")});
    trial.run();
    const double end = trial.page(1).box("AM", -1).top - 65;
    EXPECT_LE(end, 240);
    EXPECT_GT(end + 65, 240);
    EXPECT_EQ(trial.page(1).rowRules().front(), end - 15);
    EXPECT_EQ(trial.page(2).rowRules().front(), trial.page(2).box("AM", -1).top - 65);
    EXPECT_TRUE(trial.page(2).has("ST/002"));
}

// The history has printed its page before it finds that there are no rows, so one rule remains at
// 2110, but even there no text is drawn.
TEST(AssetStatements, WithoutRowsOnlyTheHistoryDrawsARule) {
    for (const std::string& job : {monthly, documentList, history}) {
        Trial trial(job, noRows);
        trial.run();
        EXPECT_EQ(trial.texts(), Strings());
        ASSERT_EQ(trial.pages().size(), job == history ? 1U : 0U);
        if (job == history) {
            EXPECT_THAT(trial.page().rowRules(), ElementsAre(2110));
        }
    }
}

TEST(AssetStatements, PrintEveryRowOnce) {
    // Every fourth row is a transfer, so the document list has to break pages between rows of 65
    // and of 125.
    const auto addNamed = [](Trial& trial, const SweepRow& row) {
        trial.append(documents,
                     {DOKUMENT.is(row.number % 4 == 0 ? "PT" : "AM"), NAZWA.is(row.text), WARTOSC.is(row.amount)});
    };
    // The history is searched by the basis of each document, so the row text goes there and not
    // into the name.
    const auto addWithBasis = [](Trial& trial, const SweepRow& row) {
        trial.append(documents, {DOKUMENT.is(row.number % 4 == 0 ? "PT" : "AM"), PODSTAWA.is(row.text)});
    };
    // Turns on splitting through the row callback, because the sweep creates the trials itself.
    const auto addOnSplitPages = [&](Trial& trial, const SweepRow& row) {
        trial.printerSetup().splitWidePages = true;
        addNamed(trial, row);
    };
    expectEveryRowOnce(
        {.job = monthly, .overrides = noRows, .addRow = addNamed, .totalLabel = "Podsumowanie", .lowestY = -5});
    expectEveryRowOnce({.job = documentList, .overrides = noRows, .addRow = addNamed});
    expectEveryRowOnce({.job = documentList, .overrides = noRows, .addRow = addOnSplitPages, .longText = 0});
    expectEveryRowOnce({.job = history, .overrides = noRows, .addRow = addWithBasis});
}

TEST(AssetDocuments, SplitsAtTheClassificationWithTheRightSheetFirst) {
    Trial trial(documentList, split);
    trial.run();
    ASSERT_EQ(trial.pages().size(), 2U);
    // The two sheets share one row: the left ends with the classification 582, and the right goes
    // on at the same height with the purchase document.
    EXPECT_THAT(trial.page(2).line("LT 1/2026"), ElementsAre("LT", "LT 1/2026", "20-03-2026", "ST/007", "582"));
    EXPECT_THAT(trial.page(1).levelWith(trial.page(2).box("LT 1/2026")),
                ElementsAre("FV 77/08/2021", "02-08-2021", "Zamiatarka spalinowa", "02-08-2021", "20-03-2026",
                            "Protokół 1/2026"));
}

}  // namespace
}  // namespace selvane::test
