/*
 * Prints the tax book from JSON job descriptions and checks the sheets that come out: sums, row
 * positions, captions and page counts. A Trial takes the base job and lays overrides on it; a test
 * then adds entries, may set variables, calls run() and reads the pages after that. With split
 * sheets one page number stands on two sheets, so pagesOf groups them again and sumsRow joins
 * their amounts from the left. expectRunningTotals recomputes the carried sums from page to page
 * and compares them with the printed ones. Heights grow upwards, so a lower row has smaller
 * values.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/counted_reads.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Name book{"KSIEGA"};
constexpr Field<double> KOL17{"KOL17"};

/// April of 2026 in the plain book, with one line for each contractor and no inventories.
const char* const april = R"({"call": "DRUKUJKPIR", "today": "2026-04-30", "tables": {"KSIEGA": []},
    "company": {"bookLayout": 2},
    "variables": {"DrukarkaIloscWierszyKontrahentaKPiR": 1},
    "args": [{"UstawionyFiltr": 4, "numerEwidencji": 0, "brak": [true, true],
              "PoleInwentaryzacji": [{"PobierzDana": 48210.4}, {"PobierzDana": 51377.15}]}]})";
// Laid over the job as overrides, like the strings below; "{}" in their place changes nothing.
const char* const split = R"({"printer": {"splitWidePages": true}})";
const char* const layout1 = R"({"company": {"bookLayout": 1}})";
const char* const layout3 = R"({"company": {"bookLayout": 3}})";
// The key "1" is the first argument. A pair of dates takes the place of the month number 4, and
// the range runs from 1 January up to and including 30 April.
const char* const firstQuarter = R"({"args": {"1": {"UstawionyFiltr": ["2026-01-01", "2026-04-30"]}}})";
// Turns both flags of the base job round, so that the values 48 210,40 and 51 377,15 already given
// there get printed.
const char* const withInventories = R"({"args": {"1": {"brak": [false, false]}}})";

// The column goes into KSIEGA as a number and the amount into KWOTA, so one entry fills one column
// of the book. That number isn't always the printed column: wages are entered under 13 in each
// layout here, but stand in the twelfth column of the plain book.
void addEntry(Trial& trial, int number, Date date, int column, double amount) {
    trial.append(book, {NR.is(number), DZIEN.is(date.day()), DATA.is(date), NUMER_DOK.is("FA/" + STRTRIM(number)),
                        OPIS.is("Sprzedaż"), KSIEGA.is(column), KWOTA.is(amount)});
}

/// January to March: 1 000,00 and 500,25 sold, 200,10 of goods bought, 300,00 of wages.
void addEarlierMonths(Trial& trial) {
    addEntry(trial, 1, {2026, 1, 12}, 7, 1000);
    addEntry(trial, 2, {2026, 2, 3}, 7, 500.25);
    addEntry(trial, 3, {2026, 2, 27}, 13, 300);
    addEntry(trial, 4, {2026, 3, 16}, 10, 200.10);
}

/// Entries 101 to 100 + count (at most 116), in their order: 100,00 + n sold each, then 5 200,00 of wages.
void addApril(Trial& trial, int count) {
    // Four entries share a day: n = 1 to 4 fall on 1 April and n = 5 on the 2nd. The highest
    // count, 116, ends on 1 + 115 / 4 = 29 April, which keeps the wages of the 30th last by date
    // as well as by number.
    for (int n = 1; n <= count; ++n) addEntry(trial, 100 + n, {2026, 4, 1 + (n - 1) / 4}, 7, 100 + n);
    addEntry(trial, 100 + count + 1, {2026, 4, 30}, 13, 5200);
}

/// The sheets of each page: one, or the right and then the left one.
std::vector<std::vector<Page>> pagesOf(const Trial& trial) {
    // Groups neighbouring sheets with the same page number, so it relies on the two halves of a
    // page being printed one after the other. In a group front() is the right sheet and back() the
    // left; on an unsplit page both are the same sheet.
    std::vector<std::vector<Page>> pages;
    for (const Page& sheet : trial.pages()) {
        if (pages.empty() || pages.back().front().number() != sheet.number()) pages.emplace_back();
        pages.back().push_back(sheet);
    }
    return pages;
}

/// The amounts of a row of sums from the left, over both sheets of a split page.
std::vector<Grosze> sumsRow(const std::vector<Page>& sheets, const std::string& label) {
    const Page& left = sheets.back();
    std::vector<Grosze> amounts = left.amounts(label);
    if (sheets.size() == 2) {
        // The right sheet doesn't repeat the label, so its amounts are found by the height of the
        // label on the left sheet. Texts at that height which don't parse as an amount are passed
        // over. Appending them after the left sheet's amounts keeps the order of the columns.
        for (const std::string& text : sheets.front().levelWith(left.box(label))) {
            if (const auto amount = parseGrosze(text)) amounts.push_back(*amount);
        }
    }
    return amounts;
}

// Adds column by column on a copy of the first list. The result keeps the length of that list:
// columns missing from the other one stay as they were, and surplus ones are dropped.
std::vector<Grosze> added(std::vector<Grosze> one, const std::vector<Grosze>& other) {
    for (std::size_t n = 0; n < one.size() && n < other.size(); ++n) one[n] += other[n];
    return one;
}

/// The sums of January to March and of April, from the left, in a layout.
struct Expected {
    // The overrides that choose the layout, not its number; "{}" leaves the plain book of the base
    // job.
    const char* layout;
    // Amounts are whole grosze, with the last two digits set apart: 1'500'25 is 1 500,25. Both
    // lists need one item for each printed column of sums, nine in the plain book and ten in the
    // other two layouts.
    std::vector<Grosze> earlierMonths;
    std::vector<Grosze> ofApril;
};

/// Columns 7 to 15 of the plain book.
const std::vector<Grosze> earlierMonths{1'500'25, 0, 1'500'25, 200'10, 0, 300'00, 0, 300'00, 0};

// Takes the printed page sums as its input and derives the other three rows from them. In the
// plain book with 60 sales the year starts at 1 500,25 in the first column, grows by the sum of
// each page and ends at 9 330,25, while the month starts at 0 and ends at 7 830,00.
void expectRunningTotals(const Trial& trial, const Expected& expected) {
    std::vector<Grosze> carried = expected.earlierMonths;
    std::vector<Grosze> month(expected.ofApril.size(), 0);
    for (const std::vector<Page>& sheets : pagesOf(trial)) {
        const std::vector<Grosze> page = sumsRow(sheets, "Suma strony");
        month = added(month, page);
        // Has to come before the page is added to carried, because this row shows the state at the
        // end of the page before. On the first page that is the sum of the earlier months.
        EXPECT_EQ(sumsRow(sheets, "Przeniesienie z poprzedniej strony"), carried);
        carried = added(carried, page);
        EXPECT_EQ(sumsRow(sheets, "Razem od początku miesiąca"), month);
        EXPECT_EQ(sumsRow(sheets, "Razem od początku roku"), carried);
    }
    // The checks in the loop compare printed rows with each other, so a lost entry could leave
    // them all in agreement. This one ties them to the amounts that were entered.
    EXPECT_EQ(month, expected.ofApril);
}

// Each layout runs with whole and with split sheets. The extra tenth column shifts the others
// differently: in the first layout it stands before the wages, in the third after the free column
// at the end.
TEST(TaxBook, CarriesItsSumsFromTheEarlierMonthsOverEveryPageSplitOrNot) {
    // 101,00 to 160,00 sold: 60 × 100,00 + 1 830,00; and the wages.
    const Expected layouts[] = {
        {"{}", earlierMonths, {7'830'00, 0, 7'830'00, 0, 0, 5'200'00, 0, 5'200'00, 0}},
        {layout1,
         {1'500'25, 0, 1'500'25, 200'10, 0, 0, 300'00, 0, 300'00, 0},
         {7'830'00, 0, 7'830'00, 0, 0, 0, 5'200'00, 0, 5'200'00, 0}},
        {layout3,
         {1'500'25, 0, 1'500'25, 200'10, 0, 300'00, 0, 300'00, 0, 0},
         {7'830'00, 0, 7'830'00, 0, 0, 5'200'00, 0, 5'200'00, 0, 0}},
    };
    for (const Expected& expected : layouts) {
        for (const char* sheets : {"{}", split}) {
            Trial trial(april, expected.layout, sheets);
            addEarlierMonths(trial);
            addApril(trial, 60);
            trial.run();
            // On a single page nothing would be carried over, and the loop over the pages would
            // prove little.
            ASSERT_GT(pagesOf(trial).size(), 1U) << expected.layout << sheets;
            expectRunningTotals(trial, expected);
            expectSoundPages(trial);
            expectHostAtRest(trial);
        }
    }
}

TEST(TaxBook, PrintsEveryEntryOnceWithItsSumInTheYearsTotal) {
    for (const char* sheets : {"{}", split}) {
        expectEveryRowOnce({.job = april,
                            .overrides = sheets,
                            .addRow =
                                [](Trial& trial, const SweepRow& row) {
                                    trial.set(DrukarkaNumerDokumentuKPiRWWieluLiniach, true);
                                    // Row numbers come from the sweep and may grow large, so the
                                    // day is capped: from number 117 on it is 1 + 116 / 4 = 30
                                    // April. Uncapped, number 121 would give a 31st.
                                    const Date day(2026, 4, 1 + std::min(row.number - 1, 116) / 4);
                                    addEntry(trial, row.number, day, 7, row.amount);
                                    // addEntry has already written its own document number, "FA/"
                                    // and the number. The text of the sweep row replaces it, so
                                    // that long and short texts pass through this column.
                                    trial.update(book, {NR.is(row.number)}, {NUMER_DOK.is(row.text)});
                                },
                            .totalLabel = "Razem od początku roku",
                            .longText = 40});
    }
}

// Three sales and the wages fit on one page, which gives two sheets with the same page number. The
// right one comes first.
TEST(TaxBook, SplitsEachPageIntoTheRightAndThenTheLeftSheetWithTheSameEntries) {
    Trial trial(april, split);
    addApril(trial, 3);
    trial.run();
    ASSERT_EQ(trial.pages().size(), 2U);
    const Page right = trial.page(1);
    const Page left = trial.page(2);
    EXPECT_EQ(right.number(), left.number());
    EXPECT_TRUE(right.has("Uwagi"));
    EXPECT_FALSE(right.has("Suma strony"));
    EXPECT_TRUE(left.has("L.p."));
    EXPECT_FALSE(left.has("Uwagi"));
    // The entry numbers stand on the left sheet, so the right one is searched at the same height.
    // 104 is the wages entry that addApril puts after the three sales.
    for (const char* number : {"101", "102", "103", "104"}) {
        EXPECT_THAT(right.levelWith(left.box(number)), testing::Not(IsEmpty())) << number;
    }
}

// Walks through the pages by entry number. 90 sales and the wages are numbered 101 to 191, so a
// full count without gaps leaves next at 192.
TEST(TaxBook, EndsItsRowsAbove200AndPrintsEveryEntryOnce) {
    Trial trial(april);
    addApril(trial, 90);
    trial.run();
    const auto pages = pagesOf(trial);
    ASSERT_GE(pages.size(), 3U);
    int next = 101;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const Page& page = pages[n].front();
        const int first = next;
        while (page.has(STRTRIM(next).bytes())) ++next;
        // A page without a new entry would make next - 1 an entry of the page before, and the box
        // looked up below would not be there.
        ASSERT_GT(next, first);
        const double bottom = page.box(STRTRIM(next - 1).bytes()).bottom;
        EXPECT_GT(bottom, 200);
        if (n + 1 < pages.size()) {
            // One more row of 35 would have ended at 200 or lower, so the page was filled as far
            // as the limit allows. A last row ending at 220 passes: 220 is above 200 and 185 is
            // not. The last page is exempt, as it may run out of entries earlier.
            EXPECT_LE(bottom - 35, 200) << "page " << n + 1;
        }
    }
    EXPECT_EQ(next, 192);
}

TEST(TaxBook, PrintsAnEntryTallerThanThePageAloneOnItsPage) {
    // 2 400 characters of remarks, which make the row of entry 102 taller than a page.
    const Text remarks = Text("Uwaga ").repeated(400);
    for (const char* sheets : {"{}", split}) {
        Trial trial(april, sheets);
        trial.set(DrukarkaOddzielnyAdresKPiR, true);
        addEntry(trial, 101, {2026, 4, 1}, 7, 10);
        addEntry(trial, 102, {2026, 4, 2}, 7, 20);
        trial.update(book, {NR.is(102)}, {UWAGI.is(remarks)});
        addEntry(trial, 103, {2026, 4, 3}, 7, 30);
        trial.run();
        const auto pages = pagesOf(trial);
        // One page for each entry: 102 neither joins 101 nor leaves room for 103. The year's total
        // on the third page still includes all three, 10 + 20 + 30 = 60,00.
        ASSERT_EQ(pages.size(), 3U) << sheets;
        EXPECT_TRUE(pages[1].back().has("102"));
        EXPECT_TRUE(pages[1].front().contains("Uwaga Uwaga"));
        EXPECT_THAT(sumsRow(pages[2], "Razem od początku roku"), ElementsAre(60'00, 0, 60'00, 0, 0, 0, 0, 0, 0));
    }
}

// For a range the entries since January belong to the printed rows, not to a base carried in. The
// first page therefore starts from zeros, and the same sums as in earlierMonths appear at its end,
// in a row named "Razem od początku".
TEST(TaxBook, ADateRangeHasNoYearBaseAndEndsWithItsOwnTotal) {
    Trial trial(april, firstQuarter);
    trial.set(DrukarkaLPKPiRZMiesiacem, true);
    addEarlierMonths(trial);
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.amounts("Przeniesienie z poprzedniej strony"), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(page.amounts("Razem od początku"), earlierMonths);
    EXPECT_FALSE(page.has("Razem od początku miesiąca"));
    EXPECT_FALSE(page.has("Razem od początku roku"));

    // The third layout keeps the label of the year's total for a range too, but it also leaves out
    // the row for the month.
    Trial research(april, firstQuarter, layout3);
    addEarlierMonths(research);
    research.run();
    const Page third = research.page();
    EXPECT_FALSE(third.has("Razem od początku miesiąca"));
    EXPECT_THAT(third.amounts("Razem od początku roku"),
                ElementsAre(1'500'25, 0, 1'500'25, 200'10, 0, 300'00, 0, 300'00, 0, 0));
}

// The first variable alone adds the month, as in 101/4 for April. With TypNumeracji at 1 it has no
// effect, and the plain 101 is printed.
TEST(TaxBook, NumbersItsEntriesWithTheMonthOnlyWhenTheBookIsNumberedMonthly) {
    Trial monthly(april);
    monthly.set(DrukarkaLPKPiRZMiesiacem, true);
    addApril(monthly, 1);
    monthly.run();
    EXPECT_TRUE(monthly.page().has("101/4"));

    Trial yearly(april);
    yearly.set(DrukarkaLPKPiRZMiesiacem, true);
    yearly.set(TypNumeracji, 1);
    addApril(yearly, 1);
    yearly.run();
    EXPECT_TRUE(yearly.page().has("101"));
    EXPECT_FALSE(yearly.page().contains("101/"));
}

// The opening value belongs to the first page and the closing one to the last, below entry 151,
// which is the wages. Both values stand in the fourth column of sums, and the 0 expected there
// shows that neither is added.
TEST(TaxBook, PrintsTheInventoriesOnTheFirstAndAfterTheLastEntryOutsideTheSums) {
    Trial trial(april, withInventories, split);
    addApril(trial, 50);
    trial.run();
    const auto pages = pagesOf(trial);
    ASSERT_GE(pages.size(), 2U);
    // The value stands in the column of purchases, on the right sheet.
    EXPECT_TRUE(pages.front().front().has("48210.40"));
    EXPECT_TRUE(pages.front().back().has("Inwentaryzacja początkowa"));
    EXPECT_FALSE(pages.front().back().has("Inwentaryzacja końcowa"));
    for (std::size_t n = 1; n < pages.size(); ++n) EXPECT_FALSE(pages[n].back().has("Inwentaryzacja początkowa"));
    EXPECT_TRUE(pages.back().front().has("51377.15"));
    const Page& lastLeft = pages.back().back();
    EXPECT_LE(lastLeft.box("Inwentaryzacja końcowa").top, lastLeft.box("151").bottom);
    // 101,00 to 150,00: 50 × 100,00 + 1 275,00.
    EXPECT_THAT(sumsRow(pages.back(), "Razem od początku miesiąca"),
                ElementsAre(6'275'00, 0, 6'275'00, 0, 0, 5'200'00, 0, 5'200'00, 0));
}

// Without entries in April a page is still printed. Its own sum is zero in each column, so the
// amount brought forward and the year's total are the same.
TEST(TaxBook, AnEmptyMonthPrintsOnePageWithTheYearBase) {
    Trial trial(april, withInventories);
    addEarlierMonths(trial);
    trial.run();
    ASSERT_EQ(trial.pages().size(), 1U);
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Inwentaryzacja początkowa"));
    EXPECT_TRUE(page.has("Inwentaryzacja końcowa"));
    EXPECT_THAT(page.amounts("Suma strony"), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(page.amounts("Przeniesienie z poprzedniej strony"), earlierMonths);
    EXPECT_EQ(page.amounts("Razem od początku roku"), earlierMonths);
}

// The month number 1 replaces 4, so nothing precedes the printed month. The entries of February
// and March are in the table but stay out of the total: 1 000,00 and not 1 500,25.
TEST(TaxBook, JanuaryStartsFromNothing) {
    Trial trial(april, R"({"args": {"1": {"UstawionyFiltr": 1}}})");
    addEarlierMonths(trial);
    trial.run();
    EXPECT_THAT(trial.page().amounts("Przeniesienie z poprzedniej strony"), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(trial.page().amounts("Razem od początku roku"), ElementsAre(1'000'00, 0, 1'000'00, 0, 0, 0, 0, 0, 0));
}

TEST(TaxBook, HidesZeroAmountsWithoutChangingTheSums) {
    Trial trial(april, R"({"Opcje": {"ukryjWartoscZero": true}})");
    addEntry(trial, 101, {2026, 4, 1}, 8, 41.06);
    addEntry(trial, 102, {2026, 4, 2}, 8, 0);
    trial.run();
    const Page page = trial.page();
    // Hidden zeros leave no text, so the list holds just the filled cells: 41,06 in column 8 and
    // again in the total of 7 and 8.
    EXPECT_THAT(page.amounts("101"), ElementsAre(41'06, 41'06));
    EXPECT_THAT(page.amounts("102"), IsEmpty());
    EXPECT_THAT(page.amounts("Suma strony"), ElementsAre(41'06, 41'06));
}

/// The columns that follow the expenses' total: the free one, and in the first layout the advertising costs.
TEST(TaxBook, GivesTheAdvertisingCostsAColumnOnlyInTheFirstLayout) {
    Trial first(april, layout1);
    addEntry(first, 101, {2026, 4, 1}, 12, 150);
    addEntry(first, 102, {2026, 4, 2}, 13, 1000);
    first.run();
    EXPECT_TRUE(first.page().has("objęte limitem"));
    EXPECT_TRUE(first.page().has("(12+13+14)"));
    // The 150,00 stand in column 12, the sixth amount, and in the total of 12 to 14, the ninth.
    EXPECT_THAT(first.page().amounts("101"), ElementsAre(0, 0, 0, 0, 0, 150'00, 0, 0, 150'00, 0));
    EXPECT_THAT(first.page().amounts("Suma strony"), ElementsAre(0, 0, 0, 0, 0, 150'00, 1'000'00, 0, 1'150'00, 0));

    Trial plain(april);
    addEntry(plain, 101, {2026, 4, 1}, 12, 150);
    addEntry(plain, 102, {2026, 4, 2}, 13, 1000);
    plain.run();
    EXPECT_FALSE(plain.page().has("objęte limitem"));
    // The plain book has no place for kind 12: the 150,00 enter no sum, and the total of expenses
    // is 1 000,00 and not 1 150,00.
    EXPECT_THAT(plain.page().amounts("Suma strony"), ElementsAre(0, 0, 0, 0, 0, 1'000'00, 0, 1'000'00, 0));
}

TEST(TaxBook, DrawsAnUnknownKindOfBookAsThePlainOne) {
    // The list of layouts begins in 2030, so none of them applies to April 2026.
    Trial trial(april, R"({"company": {"bookLayout": [{"from": "2030-01-01", "layout": 1}]}})");
    addEntry(trial, 101, {2026, 4, 1}, 13, 1000);
    trial.run();
    const Page page = trial.page();
    for (const char* caption : {"Wydatki (koszty)", "wynagro", "(12+13)", "Uwagi", "16"}) {
        EXPECT_TRUE(page.has(caption)) << caption;
    }
    EXPECT_THAT(page.amounts("Suma strony"), ElementsAre(0, 0, 0, 0, 0, 1'000'00, 0, 1'000'00, 0));
    EXPECT_EQ(page.box("Uwagi").right, 2950);
}

TEST(TaxBook, PrintsTheThirdLayoutForTheBookWithResearchCosts) {
    Trial trial(april, layout3);
    addEntry(trial, 101, {2026, 4, 16}, 14, 2400);
    // The amount is given twice, as KWOTA under 14 and as KOL17. The expenses' total counts it
    // once, 2 400,00, and the last column shows it beside that total.
    trial.update(book, {NR.is(101)}, {KOL17.is(2400), OPIS_KDBR.is("Ekspertyza zaprawy")});
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("opis kosztu"));
    EXPECT_TRUE(page.has("Ekspertyza zaprawy"));
    EXPECT_TRUE(page.has("16-04-26"));
    EXPECT_THAT(page.amounts("Suma strony"), ElementsAre(0, 0, 0, 0, 0, 0, 2'400'00, 2'400'00, 0, 2'400'00));
}

// A row is 35 high with one line and 65 with two. In the last case the contractor still has one
// line, and the separate address brings the second.
TEST(TaxBook, PrintsTheDocumentsDateUnderTheDayOnlyWhenTheRowHasASecondLine) {
    const struct {
        const char* options;
        bool dated;
        double height;
    } cases[] = {
        {R"({"variables": {"DrukarkaIloscWierszyKontrahentaKPiR": 1}})", false, 35},
        {R"({"variables": {"DrukarkaIloscWierszyKontrahentaKPiR": 2}})", true, 65},
        {R"({"variables": {"DrukarkaOddzielnyAdresKPiR": true}})", true, 65},
    };
    for (const auto& [options, dated, height] : cases) {
        Trial trial(april, options);
        trial.set(DrukarkaKPIRDataDokumentu, true);
        addApril(trial, 2);
        trial.run();
        const Page page = trial.page();
        EXPECT_EQ(page.has("01-04-26"), dated) << options;
        // Entry 102 starts where 101 ends, so the distance between their tops is the height of the
        // row of 101.
        EXPECT_EQ(page.box("101").top - page.box("102").top, height) << options;
    }
}

TEST(TaxBook, SettlesTheNumberOfContractorLinesToThreeWhenItIsOutOfRange) {
    // Below the range, above it, and a text instead of a number: "2" in quotes isn't taken as 2.
    for (const char* lines : {"0", "4", "\"2\""}) {
        Trial trial(april, R"({"variables": {"DrukarkaIloscWierszyKontrahentaKPiR": )" + std::string(lines) + "}}");
        addApril(trial, 2);
        trial.run();
        // The corrected value is written back to the variable itself. The height confirms it: 35
        // for the first line and 30 for each of two more make 95.
        EXPECT_EQ(trial.host()[DrukarkaIloscWierszyKontrahentaKPiR].number(), 3);
        const Page page = trial.page();
        EXPECT_EQ(page.box("101").top - page.box("102").top, 95) << lines;
    }
}

/// A large font makes the foot taller than the 200 under the rows, and the rows then end above the foot.
TEST(TaxBook, KeepsTheYearTotalOfALargeFontOnThePage) {
    // The larger steps raise the foot, and the inventories add lines of their own. The year's
    // total must not fall below 0, the lower edge of the sheet.
    for (const int step : {3, 4, 5, 6, 7}) {
        for (const char* inventories : {"{}", withInventories}) {
            Trial trial(april, layout3, inventories);
            trial.set(DrukarkaRozmiarCzcionkiPKPiR, step);
            addApril(trial, 40);
            trial.run();
            for (const Page& page : trial.pages()) {
                EXPECT_GE(page.box("Razem od początku roku").bottom, 0) << "step " << step << " " << inventories;
            }
        }
    }
}

TEST(TaxBook, CountsItsPagesWithoutReadingWhatOnlyItsRowsShow) {
    // With one line of the contractor every row is as high, whatever its entry's number, day and amounts say.
    std::map<bool, int> passes;
    std::map<bool, int> reads;
    for (const bool counting : {false, true}) {
        Trial trial(april, counting ? R"({"variables": {"StronaMaksLicz": true}})"
                                    : R"({"variables": {"StronaMaksLicz": false}})");
        addApril(trial, 116);
        // Set up after the entries are added, so that it watches the printing and not the filling
        // of the table.
        CountedReads counted(trial.host().areas);
        passes[counting] = runCounted(trial, counted);
        ASSERT_GE(trial.page(-1).number(), 3);
        reads[counting] = counted.ofField("NR") + counted.ofField("DZIEN");
    }
    // Counting the pages costs exactly one more pass.
    EXPECT_EQ(passes[true], passes[false] + 1);
    // 116 sales and the wages make 117 entries, read at least once. Without this lower bound two
    // counts of zero would satisfy the comparison that follows, which shows that the extra pass
    // reads neither field.
    EXPECT_GE(reads[false], 117);
    EXPECT_EQ(reads[true], reads[false]);
}

}  // namespace
}  // namespace selvane::test
