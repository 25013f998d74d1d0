/*
 * Feeds made-up yearly figures of the tax book to the printing of its sums and checks what lands
 * on the pages in each of three layouts. The figures are built as JSON text in which an amount
 * tells its own month and column, so a value printed in the wrong place shows up as a wrong
 * number. Further tests call the annual income section directly to find the height at which it
 * moves to a new page, and check how a table's column is noted under a column of the book.
 */
#include <gmock/gmock.h>

#include "accounting/summaries/book_figures.h"
#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

const char* const march = R"({"today": "2026-03-31"})";
const char* const monthNames[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                                  "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// Wraps parts that are already JSON into one array, so calls can be nested: "null" and "1" give
// [null, 1]. The comma is left out while the text is still empty, which means that parts must not
// be empty strings.
std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const std::string& part : parts) all += (all.empty() ? "" : ", ") + part;
    return "[" + all + "]";
}

// Two decimals, as text that can stand in JSON as a number.
std::string amount(double value) {
    return decimalText(value, 2).bytes();
}

/// The host's figures up to `months`, in a book of `layout`. A book column c of month m holds m × 1 000 + c, the
/// month's table 100 + c; the month's income is its revenue of m × 100 less its expenses of m × 50, or of
/// `lossOfChosenMonth` in the chosen one.
std::string bookSums(int layout, int months, double lossOfChosenMonth = 0) {
    // Only layout 3 has a book column 17.
    const int lastColumn = layout == 3 ? 17 : 16;
    std::vector<std::string> ofMonth;
    for (int column = 7; column <= lastColumn; ++column) {
        // The month's table has no entry for book column 12 except in layout 1, whereas the yearly
        // rows below keep that column in every layout. The table thus has 10 entries in layout 1,
        // 9 in layout 2 and 10 in layout 3.
        if (column != 12 || layout == 1) ofMonth.push_back("[null, " + amount(100 + column) + "]");
    }
    std::vector<std::string> sums;
    std::vector<std::string> income;
    for (int month = 1; month <= months; ++month) {
        // The leading null takes the first place of the row, so book column 7 comes second.
        std::vector<std::string> row{"null"};
        for (int column = 7; column <= lastColumn; ++column) row.push_back(amount(month * 1000 + column));
        sums.push_back(joined(row));
        // A loss of 0 means that none was asked for. With 3 months and a loss of 500, March has
        // expenses of 300 + 500 = 800 against revenue of 300, which leaves -500.
        const double expenses =
            month == months && lossOfChosenMonth != 0 ? month * 100 + lossOfChosenMonth : month * 50;
        income.push_back(joined({"\"" + std::string(monthNames[month - 1]) + "\"", amount(month * 100),
                                 amount(expenses), amount(month * 100 - expenses)}));
    }
    std::vector<std::string> annual;
    // Row 2 is 0 so that a test can see whether a zero is hidden among the annual rows.
    for (int row = 1; row <= (layout == 1 ? 15 : 11); ++row) {
        annual.push_back(joined({"\"Wiersz " + std::to_string(row) + "\"", amount(row == 2 ? 0 : row * 10)}));
    }
    // The raw string needs a delimiter of its own, because the text "Limit (0,25% przychodu)"
    // holds a closing bracket followed by a quote, which would end a plain one.
    const std::string advertising =
        R"j([["Koszty poniesione", 0], ["Limit (0,25% przychodu)", 0], ["Koszty ponad limit", 0]])j";
    // The order of the seven parts is what the printing reads them by. The sums and the income
    // each go in twice with the same figures, so both tables of a kind are expected to show equal
    // amounts.
    return joined(
        {joined(ofMonth), joined(sums), joined(sums), advertising, joined(income), joined(income), joined(annual)});
}

std::string layoutOf(int layout) {
    return R"({"company": {"bookLayout": )" + std::to_string(layout) + "}}";
}

// The month is a Value because the printing takes either a plain number or an array that ends in a
// date.
void printSums(Trial& trial, const Value& month, int layout, int months, double loss = 0) {
    trial.call("DRUKUJSUMY", {month, trial.value(bookSums(layout, months, loss))});
}

// The amounts expected in a month's row, by the same rule as in bookSums: column 13 of March is 3
// 013,00. The columns are those of the book, not the numbers printed over them.
std::vector<Grosze> monthRow(int month, const std::vector<int>& columns) {
    std::vector<Grosze> row;
    for (const int column : columns) row.push_back(grosze(month * 1000 + column));
    return row;
}

// Layout 2 leaves out book column 12, and the printed numbers close the gap: book column 13 is
// printed as 12 and column 16 as 15. The captions and their sums, such as 12 + 13, have to follow
// the printed numbers, while the amounts are still those of columns 13 to 16.
TEST(BookSums, NumberTheColumnsOfThePlainBookOnWithoutAGap) {
    Trial trial(march, layoutOf(2));
    printSums(trial, 3, 2, 3);
    const Page page = trial.page();
    EXPECT_TRUE(page.has("7 - Wartość sprzedanych towarów i usług"));
    EXPECT_TRUE(page.has("9 - Razem Przychód (7 + 8)"));
    EXPECT_TRUE(page.has("12 - Wynagrodzenia w gotówce i naturze"));
    EXPECT_TRUE(page.has("14 - Razem wydatki (12 + 13)"));
    EXPECT_TRUE(page.has("15 - Inne"));
    EXPECT_FALSE(page.contains("reprezentacji"));
    const double top = page.box("Kolumna Księgi").top + 2;
    EXPECT_TRUE(page.hasBox({0, top - 510, 1300, top}));

    EXPECT_THAT(page.line("Mc", 1), ElementsAre("Mc", "7", "8", "9", "10", "11", "12", "13", "14", "15"));
    EXPECT_EQ(page.amounts("III", 1), monthRow(3, {7, 8, 9, 10, 11, 13, 14, 15, 16}));
    EXPECT_EQ(page.amounts("III", 2), monthRow(3, {7, 8, 9, 10, 11, 13, 14, 15, 16}));
    EXPECT_TRUE(page.has("Wiersz 11"));
    for (const Page& each : trial.pages()) EXPECT_FALSE(each.has("Koszty reprezentacji i reklamy"));
    expectSoundPages(trial);
}

TEST(BookSums, ShowTheAdvertisingCostsInTheFirstLayout) {
    Trial trial(march, layoutOf(1), R"({"Opcje": {"ukryjWartoscZero": true}})");
    printSums(trial, 3, 1, 3);
    const Page page = trial.page();
    EXPECT_TRUE(page.has("12 - Koszty reprezentacji i reklamy objęte limitem"));
    EXPECT_TRUE(page.has("15 - Razem wydatki (12 + 13 + 14)"));
    // Here column 12 is shown, so printed numbers and book columns agree from 7 to 16.
    EXPECT_THAT(page.line("Mc", 1), ElementsAre("Mc", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"));
    EXPECT_EQ(page.amounts("III", 2), monthRow(3, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // A hidden zero among the annual rows, and the costs of advertising that are never hidden.
    EXPECT_TRUE(page.has("Wiersz 15"));
    EXPECT_THAT(page.line("Wiersz 2"), ElementsAre("Wiersz 2"));
    const Page last = trial.page(-1);
    EXPECT_THAT(last.amounts("Koszty poniesione"), ElementsAre(0));
    EXPECT_THAT(last.amounts("Koszty ponad limit"), ElementsAre(0));
}

TEST(BookSums, AddTheResearchCostsInTheThirdLayout) {
    Trial trial(march, layoutOf(3));
    printSums(trial, 3, 3, 3);
    const Page page = trial.page();
    EXPECT_TRUE(page.has("16 - Koszty działalności badawczo-rozwojowej"));
    EXPECT_THAT(page.line("Mc", 1), ElementsAre("Mc", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"));
    EXPECT_EQ(page.amounts("III", 1), monthRow(3, {7, 8, 9, 10, 11, 13, 14, 15, 16, 17}));
    // Printed number 16 stands for book column 17, whose entry in the month's table is 100 + 17.
    EXPECT_EQ(page.amounts("16 - Koszty działalności badawczo-rozwojowej"), std::vector<Grosze>{117'00});
}

TEST(BookSums, TakeTheMonthOfTheLastDateAndNameALossInTheBox) {
    Trial trial(march, layoutOf(2));
    // The array's first element is 7, yet March is expected, from the date at its end. The loss is
    // named in the box without a sign, but keeps its minus in the table.
    printSums(trial, trial.value(R"([7, "2026-03-31"])"), 2, 3, 500);
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Sumy miesiąca Marzec"));
    // Revenue 300,00 and expenses 800,00.
    EXPECT_EQ(page.after("Strata"), "500,00");
    EXPECT_FALSE(page.has("Dochód 1"));
    EXPECT_THAT(page.amounts("Marzec", 1), ElementsAre(300'00, 800'00, -500'00));
    EXPECT_TRUE(page.has("III"));
    EXPECT_FALSE(page.has("IV"));
}

/// Every section is kept whole, and none reaches below the field.
TEST(BookSums, KeepEverySectionWholeOnItsPage) {
    for (const int layout : {1, 2, 3}) {
        for (int months = 1; months <= 12; ++months) {
            Trial trial(march, layoutOf(layout));
            printSums(trial, months, layout, months);
            for (const Page& page : trial.pages()) {
                for (const TextItem& item : page.items()) {
                    // The field's foot lies at height 0, so a negative bottom would be text off
                    // the page.
                    EXPECT_GE(item.field.bottom, 0)
                        << "layout " << layout << ", " << months << " months: " << textOf(item);
                }
            }
            const Page& last = trial.pages().back();
            // The heading and the first row of the annual income are either both on the last page
            // or both off it.
            EXPECT_EQ(last.has("Dochód roczny"), last.has("Wiersz 1"));
        }
    }
}

}  // namespace
}  // namespace selvane::test
namespace selvane::test {
namespace {

/// Whether the annual income goes onto a page that has already room down from y.
Progress annualIncomeFrom(Trial& trial, double y, int rows) {
    // The rows are all alike, since only their number matters for the room they need.
    const std::vector<summaries::CalculationRow> calculation(static_cast<std::size_t>(rows), {"Dochód", 1});
    Progress progress = Progress::Done;
    trial.draw([&] {
        selvane::Page page(trial.host());
        page.markUsed();
        page.y = y;
        progress = summaries::annualIncome(calculation)(page);
    });
    return progress;
}

/// The 15 rows of the first layout would end below the field from 795 down, and take the next page.
TEST(BookSums, StartTheAnnualIncomeOfTheFirstLayoutWithRoomForItsFifteenRows) {
    // Each pair checks both sides of a limit: 15 rows still fit at 795 and no longer at 794, and
    // 11 rows fit down to 720.
    Trial trial(march);
    EXPECT_EQ(annualIncomeFrom(trial, 795, 15), Progress::Done);
    EXPECT_EQ(annualIncomeFrom(trial, 794, 15), Progress::NeedsPage);
    EXPECT_EQ(annualIncomeFrom(trial, 720, 11), Progress::Done);
    EXPECT_EQ(annualIncomeFrom(trial, 719, 11), Progress::NeedsPage);
}

}  // namespace
}  // namespace selvane::test

namespace selvane::test {
namespace {

// The table's 4 is written to the place given by the book column, counted from 1. For column 9 an
// array of two is filled up with zeros to nine places; for column 7 an array of twelve keeps its
// length and its other values. The result is read from the call's own argument, which the call
// changes.
TEST(BookSums, NoteTheTablesColumnUnderTheNumberOfTheBooksColumn) {
    Trial trial(march);
    const Value table = trial.value(R"({"NaglowekDodaj": 4})");
    trial.call("DRUKUJSUMYDODAJKOLUMNE", {table, trial.value("[0, 2]"), 9, "9", 200});
    EXPECT_EQ(trial.arguments().at(1), trial.value("[0, 2, 0, 0, 0, 0, 0, 0, 4]"));
    trial.call("DRUKUJSUMYDODAJKOLUMNE", {table, trial.value("[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]"), 7, "7", 200});
    EXPECT_EQ(trial.arguments().at(1), trial.value("[1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1]"));
}

}  // namespace
}  // namespace selvane::test
