/*
 * Checks four printouts: the compact yearly sums of the tax book, the annual income, the sums of
 * the rental register and the settlement history of a contractor. The first two are called with
 * figures written out here, while the others run as whole jobs with overrides for single settings.
 * Many checks compare positions, since a value under the wrong column would still be the right
 * text. Others look at zeros, which the option to hide them affects in some places and not in
 * others.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

const char* const march = R"({"today": "2026-03-31"})";
const char* const hideZeros = R"({"Opcje": {"ukryjWartoscZero": true}})";

/// January with sums of 16 columns, and February with 17, of which the last is research costs.
const char* const twoMonths = R"([
    {"nMiesiac": 1, "aKolumny": [0, 0, 0, 0, 0, 0, 6242, 0, 6242, 14020, 486, 99, 5200, 412.36, 5612.36, 0],
     "aKolumnyNarastajaco": [0, 0, 0, 0, 0, 0, 6242, 0, 6242, 14020, 486, 99, 5200, 412.36, 5612.36, 0],
     "nInwentaryzacja": 46980.25, "nDochod": -13876.36, "nDochodNarastajaco": -13876.36},
    {"nMiesiac": 2, "aKolumny": [0, 0, 0, 0, 0, 0, 12301.8, 37.18, 12338.98, 12955.2, 0, 0, 5200, 1500, 6700, 0, 250],
     "aKolumnyNarastajaco": [0, 0, 0, 0, 0, 0, 18543.8, 37.18, 18580.98, 26975.2, 486, 0, 10400, 1912.36, 12312.36,
                             0, 250],
     "nInwentaryzacja": 0, "nDochod": 0, "nDochodNarastajaco": 0}])";

// The first and third arguments stay null in all these tests. An opening inventory of null means
// that there is none, while 0 is a value and is printed.
Value compactSums(Trial& trial, bool monthly, bool cumulative, const Value& openingInventory = Value(),
                  const char* months = twoMonths) {
    return trial.call("DRUKUJSUMYKOMPAKTOWE",
                      {Value(), trial.value(months), Value(), monthly, cumulative, openingInventory});
}

TEST(CompactSums, PutTheInventoryAndTheIncomeUnderTheirColumnsWhateverTheLengthOfTheSums) {
    Trial trial(march);
    compactSums(trial, true, true);
    const Page page = trial.page();
    // The two rows have sums of different length, 16 and 17, so an inventory placed right after
    // the last sum would shift by a column between them. It has to stand at 2500 in both, and the
    // income at 2720.
    EXPECT_EQ(page.box("46 980,25").left, 2500);
    EXPECT_EQ(page.box("-13 876,36").left, 2720);
    EXPECT_EQ(page.box("-13 876,36", 2).left, 2720);
    EXPECT_EQ(page.box("0,00", -1).left, 2720);
    // The value of column 12 is never printed; January leaves column 16 empty, February fills it.
    EXPECT_FALSE(page.has("99,00"));
    EXPECT_EQ(page.box("250,00").left, 2280);
    // The sums from the seventh on, without the twelfth, then the inventory and the income. The 0
    // before the inventory is element 16; January has no element 17 and prints nothing there.
    EXPECT_THAT(page.amounts("Styczeń"), ElementsAre(6'242'00, 0, 6'242'00, 14'020'00, 486'00, 5'200'00, 412'36,
                                                     5'612'36, 0, 46'980'25, -13'876'36));
    // The second 6 242,00 is element 9, the sum of elements 7 and 8, and is set in bold.
    EXPECT_TRUE(page.item("6 242,00", 2).style.bold);
    EXPECT_FALSE(page.item("46 980,25").style.bold);
    expectSoundPages(trial);
}

// With both flags a month takes two lines, its own sums and the cumulative ones. With neither flag
// the cumulative figures are printed, but under the plain title: February's sales are then 6
// 242,00 + 12 301,80 = 18 543,80.
TEST(CompactSums, ChooseTheFiguresAndTheTitleByTheTwoFlags) {
    const struct {
        bool monthly;
        bool cumulative;
        const char* title;
        int lines;
        Grosze februarySales;
    } cases[] = {
        {true, false, "Podatkowa Księga Przychodów i Rozchodów - Sumy 2026 rok", 0, 12'301'80},
        {true, true, "Podatkowa Księga Przychodów i Rozchodów - Sumy 2026 rok", 2, 12'301'80},
        {false, true, "Podatkowa Księga Przychodów i Rozchodów - Sumy narastająco 2026 rok", 0, 18'543'80},
        {false, false, "Podatkowa Księga Przychodów i Rozchodów - Sumy 2026 rok", 0, 18'543'80},
    };
    for (const auto& [monthly, cumulative, title, lines, februarySales] : cases) {
        Trial trial(march);
        compactSums(trial, monthly, cumulative);
        const Page page = trial.page();
        EXPECT_TRUE(page.has(title)) << monthly << cumulative;
        // Only texts that consist of the word alone are counted: the cumulative title contains it,
        // and its case still expects 0. Both flags give 2, one for each month.
        EXPECT_EQ(page.count("narastająco"), lines);
        EXPECT_EQ(page.amounts("Luty").front(), februarySales);
        // A line is 35 high at a font height of 26 and grows with the font, here to 35 × 31 / 26,
        // about 41.73. The distance between two months is one such line or two.
        const double line = 35.0 * 31 / 26;
        EXPECT_THAT(page.box("Styczeń").bottom - page.box("Luty").bottom, DoubleNear(lines ? 2 * line : line, 1e-9));
    }
}

TEST(CompactSums, HideZerosButNotTheInventoryNorTheMonthsIncome) {
    Trial trial(march, hideZeros);
    compactSums(trial, true, true);
    const Page page = trial.page();
    // February: its inventory and income of 0 are printed, its cumulative income is not.
    EXPECT_THAT(page.amounts("Luty"),
                ElementsAre(12'301'80, 37'18, 12'338'98, 12'955'20, 5'200'00, 1'500'00, 6'700'00, 250'00, 0, 0));
    // The second cumulative line is February's. It ends with the research costs, as its income of
    // 0 is hidden.
    EXPECT_THAT(page.amounts("narastająco", 2),
                ElementsAre(18'543'80, 37'18, 18'580'98, 26'975'20, 486'00, 10'400'00, 1'912'36, 12'312'36, 250'00));
}

TEST(CompactSums, StandTheOpeningInventoryOverTheColumnOfTheClosingOnes) {
    Trial trial(march);
    // An opening inventory of 0 still brings its caption and amount. The caption stands one column
    // to the left, at 2280, and the amount at 2500, over the closing inventories.
    compactSums(trial, true, false, 0);
    const Page page = trial.page();
    EXPECT_TRUE(page.has("początkowa"));
    EXPECT_EQ(page.box("początkowa").left, 2280);
    EXPECT_EQ(page.box("0,00", 1).left, 2500);

    Trial without(march);
    // Without months the column head is still drawn, but no row.
    compactSums(without, true, false, Value(), "[]");
    EXPECT_FALSE(without.page().has("początkowa"));
    EXPECT_TRUE(without.page().has("Miesiąc"));
    EXPECT_FALSE(without.page().has("Styczeń"));
}

TEST(CompactSums, SetTheInventoryCaptionsLineUnderLineAndTheOpeningOneUnderThePageHeader) {
    // The text is 31 + 3 × the font step high, and so is the step from one line of a caption to the next.
    const std::pair<int, double> steps[]{{-3, 22}, {0, 31}, {3, 40}};
    for (const auto& [step, textHeight] : steps) {
        Trial trial(march);
        trial.set(DrukarkaRozmiarCzcionkiPKPiR, step);
        compactSums(trial, true, false, 42150);
        const Page page = trial.page();
        // The opening inventory's caption comes first on the page and the one in the column head
        // second.
        const Rect opening = page.box("Inwentaryzacja", 1);
        const Rect closing = page.box("Inwentaryzacja", 2);
        EXPECT_THAT(opening.bottom - page.box("początkowa").bottom, DoubleNear(textHeight, 0.01)) << step;
        EXPECT_THAT(closing.bottom - page.box("końcowa").bottom, DoubleNear(textHeight, 0.01)) << step;

        // The page header ends where the title's box begins; the head's top lies 100 under that.
        const double headerFoot = page.box("Podatkowa Księga Przychodów i Rozchodów - Sumy 2026 rok").top;
        const double headTop = headerFoot - 100;
        for (const Rect& box : page.boxes()) {
            // Looks only at boxes that lie wholly above the column head; none of them may reach
            // into the page header, even when the largest font makes them taller.
            if (box.bottom >= headTop) {
                EXPECT_LE(box.top, headerFoot) << step << ": " << box.left << " " << box.bottom;
            }
        }
        // The whole opening inventory has to fit into the 100 between the page header and the
        // column head at every font size.
        for (const char* text : {"Inwentaryzacja", "początkowa", "zł,gr", "42 150,00"}) {
            EXPECT_LE(page.box(text).top, headerFoot) << step << ": " << text;
            EXPECT_GE(page.box(text).bottom, headTop) << step << ": " << text;
        }
        EXPECT_EQ(page.box("42 150,00").left, 2500) << step;
    }
}

// The zero of the second row is printed although zeros are to be hidden. The first label comes
// with blanks around it and is found without them.
TEST(AnnualIncome, PrintsTheHostsRowsAsTheyAreWithTheirZeros) {
    Trial trial(march, hideZeros);
    trial.call("DRUKUJDOCHODROCZNY", {3, trial.value(R"([[" Przychód ", 68470.24], ["Strata z lat ubiegłych", 0]])")});
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Dochód roczny 2026 rok"));
    EXPECT_THAT(page.line("Wyliczenia dla Marzec"), ElementsAre("Wyliczenia dla Marzec", "Kwota"));
    EXPECT_THAT(page.amounts("Przychód"), ElementsAre(68'470'24));
    EXPECT_THAT(page.amounts("Strata z lat ubiegłych"), ElementsAre(0));
    EXPECT_EQ(trial.printerLog().dialogs.front().name, Text("Dochód roczny 2026 rok"));
}

const std::string rental = demoJob("taxbook/rental_sums");

TEST(RentalSums, NameALossInTheBoxAndKeepItsSignInTheTables) {
    Trial trial(rental, hideZeros);
    trial.run();
    const Page page = trial.page();
    // February: revenue 2 400,00 against costs of 3 180,00.
    EXPECT_TRUE(page.has("Sumy miesiąca Luty"));
    EXPECT_EQ(page.after("Strata"), "780,00");
    EXPECT_THAT(page.amounts("Luty", 1), ElementsAre(2'400'00, 3'180'00, -780'00));
    // A month without figures keeps its row, with the name alone, because its zeros are hidden.
    // The name appears twice, once in each table.
    EXPECT_THAT(page.line("Grudzień", 1), ElementsAre("Grudzień"));
    EXPECT_EQ(page.count("Grudzień"), 2);
}

TEST(RentalSums, LeaveTheMoreRoomForAMissingSubjectAndNameTheRegister) {
    // Gives two values for a set of overrides: how far the title lies under 2960, and the height
    // of the month's box. The first grows as the title moves down, the second shrinks as the box
    // does.
    const auto titleDepth = [](const char* overrides) {
        Trial trial(rental, overrides);
        trial.run();
        return std::pair{2960 - trial.page().box("Ewidencja najmu, podnajmu, dzierżawy - Sumy 2026 rok").top,
                         trial.page().box("Sumy miesiąca Luty").top};
    };
    const auto [withSubject, monthWithSubject] =
        titleDepth(R"({"variables": {"cDrukarkaPodmiotEwidencjiNajmu": "Anna Jaworska"}})");
    // A subject of blanks counts as missing and moves the title down by 100.
    const auto [blank, monthBlank] = titleDepth(R"({"variables": {"cDrukarkaPodmiotEwidencjiNajmu": "  "}})");
    EXPECT_EQ(blank - withSubject, 100);
    // A register named by the fourth argument leaves the title where it was and lowers what
    // follows by 80.
    const auto [withRegister, monthWithRegister] = titleDepth(
        R"({"variables": {"cDrukarkaPodmiotEwidencjiNajmu": "Anna Jaworska"}, "args": {"4": 2},
            "company": {"registers": {"2": "Lokal przy ul. Lipowej"}}})");
    EXPECT_EQ(withRegister, withSubject);
    EXPECT_EQ(monthWithSubject - monthWithRegister, 80);
}

// The table starts without rows and each test appends its own. The filter holds a type and two
// dates, and type 2 is printed as "koszt".
const char* const history = R"({"call": "DRUKUJROZLICZENIEHISTORIAKLIENTA", "today": "2026-04-30",
    "tables": {"HISTORIA": {"fields": {"NUMER_DOK": "C60", "DATA": "D", "PRZYCHOD": "N16.2", "KOSZT": "N16.2"},
                            "rows": []}},
    "args": [{"WorkSpace": {"$area": "HISTORIA"}, "Zaznacznik": [true, false, true], "Filtr": [2, "2026-01-01", "2026-04-30"]},
             "DEKARZ"]})";

void addHistoryEntry(Trial& trial, const Text& number, double revenue, double cost) {
    trial.append("HISTORIA", {NUMER_DOK.is(number), DATA.is(Date(2026, 4, 7)), PRZYCHOD.is(revenue), KOSZT.is(cost)});
}

TEST(ContractorHistory, PrintsEveryEntryOnceAndSumsThem) {
    // The sweep's text goes into the document number and its amount into the revenue, so the cost
    // stays 0 throughout.
    expectEveryRowOnce(
        {.job = history,
         .addRow = [](Trial& trial, const SweepRow& row) { addHistoryEntry(trial, row.text, row.amount, 0); },
         .totalLabel = "Razem",
         .longText = 30});
}

TEST(ContractorHistory, CarriesItsSumsAndNamesThePageSumWhileEntriesFollow) {
    Trial trial(history, R"({"variables": {"StronaMaksLicz": true}})");
    // Only the first two entries carry amounts, 100 of revenue and 50 of cost, and both land on
    // page 1. From page 2 on a page's own sum is therefore 0, while the sum carried over and the
    // total stay at 100 and 50.
    for (int n = 1; n <= 100; ++n) addHistoryEntry(trial, "FA/" + STRTRIM(n), n == 1 ? 100 : 0, n == 2 ? 50 : 0);
    trial.run();
    // Three pages are needed so that the second is neither the first, which has nothing carried
    // over, nor the last, which has no page sum.
    ASSERT_GE(trial.pages().size(), 3U);
    const Page first = trial.page(1);
    EXPECT_FALSE(first.has("Przeniesienie z poprzedniej strony"));
    EXPECT_THAT(first.amounts("Podsumowanie strony"), ElementsAre(100'00, 50'00));
    const Page second = trial.page(2);
    EXPECT_THAT(second.amounts("Przeniesienie z poprzedniej strony"), ElementsAre(100'00, 50'00));
    EXPECT_THAT(second.amounts("Podsumowanie strony"), ElementsAre(0, 0));
    EXPECT_THAT(second.amounts("Razem"), ElementsAre(100'00, 50'00));
    const Page last = trial.page(-1);
    EXPECT_FALSE(last.has("Podsumowanie strony"));
    EXPECT_THAT(last.amounts("Razem"), ElementsAre(100'00, 50'00));
    // The entries are numbered on over the pages.
    EXPECT_TRUE(last.has("100"));
    EXPECT_THAT(trial.printerLog().passes, ElementsAre(PrintMode::Printer));
}

TEST(ContractorHistory, RepeatsTheCriteriaOnEveryPage) {
    Trial trial(history);
    for (int n = 1; n <= 40; ++n) addHistoryEntry(trial, "FA/" + STRTRIM(n), n, 0);
    trial.run();
    for (const Page& page : trial.pages()) {
        EXPECT_THAT(page.line("Kryterium"), ElementsAre("Kryterium", "Typ rozliczenia", "koszt"));
        EXPECT_THAT(page.line("Data dokumentu do"), ElementsAre("Data dokumentu do", "30-04-2026"));
        // The filter does hold a starting date, but the second of the three marks is false, and no
        // line is printed for it.
        EXPECT_FALSE(page.has("Data dokumentu od"));
    }
}

TEST(ContractorHistory, NamesNoTypeForAnyOtherValue) {
    // These are pieces of JSON put into the filter's first place: a number out of range, null, a
    // text and a fraction. The text "koszt" is no match either, as only the numbers 1 and 2 have
    // names here.
    for (const char* type : {"3", "null", "\"koszt\"", "1.5"}) {
        Trial trial(history, R"({"args": {"1": {"Filtr": {"1": )" + std::string(type) + "}}}}");
        addHistoryEntry(trial, "FA/1", 10, 0);
        trial.run();
        EXPECT_THAT(trial.page().line("Kryterium"), ElementsAre("Kryterium", "Typ rozliczenia")) << type;
    }
    Trial revenue(history, R"({"args": {"1": {"Filtr": {"1": 1}}}})");
    addHistoryEntry(revenue, "FA/1", 10, 0);
    revenue.run();
    EXPECT_THAT(revenue.page().line("Kryterium"), ElementsAre("Kryterium", "Typ rozliczenia", "przychód"));
}

TEST(ContractorHistory, DrawsNoPageForNoEntries) {
    Trial trial(history);
    trial.run();
    EXPECT_THAT(trial.pages(), IsEmpty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
