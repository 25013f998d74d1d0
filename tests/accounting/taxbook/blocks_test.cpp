/*
 * Checks the building blocks of the tax book printout one at a time: its title, the page headers,
 * the column heads and the row of sums. Most tests call a block with a starting height and compare
 * the height it returns, which is where the next part of the page begins, and then read the page
 * just drawn for captions, cells and amounts. The last tests run whole jobs, for the inventories
 * and for the entry point that picks a printout by the book's layout.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// The register's name ends in blanks on purpose; the titles below expect it without them.
const char* const march = R"({"today": "2026-03-31", "company": {"registers": {"2": "Sklep w Kaliszu   "}}})";
const char* const plainBook = R"({"company": {"bookLayout": 2}})";
// Turns the short page header on and the full one on each page off. The header test then sets the
// second of these itself.
const char* const simplified =
    R"({"variables": {"DrukarkaUproszczonyNaglowekKPiR": true, "DrukarkaDokladnyNaglowekNaKazdejStronieKPiR": false}})";

constexpr double top = 2110;
const Text base = "Podatkowa Księga Przychodów i Rozchodów - ";

// Only a number other than 0 names a month, with the year taken from today; null, a single date
// and the text "3" name nothing. Of an array the first two dates are used and a third is ignored.
TEST(TaxBookTitle, NamesThePeriodAndTheRegister) {
    Trial trial(march);
    const Value dates = trial.value(R"(["2026-01-01", "2026-04-30"])");
    const Value threeDates = trial.value(R"(["2026-01-01", "2026-04-30", "2026-12-31"])");
    const struct {
        Value period;
        Value bookRegister;
        Text title;
    } cases[] = {
        {0, 0, base},
        {Value(), Value(), base},
        {Date(2026, 3, 1), 0, base},
        {"3", 0, base},
        {3, 0, base + "Marzec 2026"},
        {3, 2, base + "Marzec 2026 Ewidencja: 2 - Sklep w Kaliszu"},
        {dates, 0, base + "01-01-2026 - 30-04-2026 "},
        {dates, 2, base + "01-01-2026 - 30-04-2026  Ewidencja: 2 - Sklep w Kaliszu"},
        {threeDates, 0, base + "01-01-2026 - 30-04-2026 "},
        {0, 2, base + " Ewidencja: 2 - Sklep w Kaliszu"},
    };
    for (const auto& [period, bookRegister, title] : cases) {
        // Blanks count in the comparison. A range of dates ends in a blank and the register's part
        // begins with one, so two stand between them.
        EXPECT_EQ(trial.call("DRUKUJKPIRNAZWA", {period, bookRegister}), Value(title)) << title;
    }
}

/// The page header of layouts 1 and 2 on page `number`, of the printout's `ordinal`th page, for the sheet `part`.
Value fixedHeader(Trial& trial, int number, int ordinal, int part, int bookRegister = 0) {
    // The 3 is the month, March. The part is 1 for the left sheet, 2 for the right one and 9 for a
    // page that is not split. The result is the height under the header.
    return trial.callBlock("DRUKUJKPIRNAGLOWEKV12", {Value(), top, number, 3, part, ordinal, bookRegister},
                           Orientation::Landscape);
}

/// Where the full header's activity line starts: under the company's header.
double underCompany(const Trial& trial) {
    // Reads the page drawn last, so it has to be called after the header and before another block
    // is drawn.
    return trial.page(-1).box("Rodzaj działalności:").top;
}

TEST(TaxBookHeader, StartsTheRowsUnderTheFullHeaderAndTheColumnHead) {
    Trial trial(march, plainBook);
    const double whole = fixedHeader(trial, 1, 1, 9).number();
    EXPECT_EQ(underCompany(trial) - whole, 50 + 100 + 215);
    // Either sheet of a split page has a taller activity line, and the same rows.
    EXPECT_EQ(fixedHeader(trial, 1, 1, 2), Value(whole - 30));
    EXPECT_EQ(fixedHeader(trial, 1, 1, 1), Value(whole - 30));
    // Naming a register takes 80 more.
    EXPECT_EQ(fixedHeader(trial, 1, 1, 9, 2), Value(whole - 80));
    EXPECT_TRUE(trial.page(-1).has("Ewidencja: 2 - Sklep w Kaliszu"));
    EXPECT_TRUE(trial.page(-1).has("Rodzaj działalności: Handel materiałami budowlanymi"));
}

TEST(TaxBookHeader, ChoosesTheSimplifiedHeaderAfterTheFirstPage) {
    for (const bool fullOnFirstPage : {false, true}) {
        Trial trial(march, plainBook, simplified);
        // Takes the place of the value from the overrides, so the loop covers the short header
        // with and without this setting.
        trial.set(DrukarkaDokladnyNaglowekNaKazdejStronieKPiR, fullOnFirstPage);
        // The short header takes 265 instead of the full one's varying height: 2110 - 265 = 1845.
        EXPECT_EQ(fixedHeader(trial, 2, 2, 9, 2).number(), top - 265);
        EXPECT_TRUE(
            trial.page(-1).has("Podatkowa Księga Przychodów i Rozchodów - Marzec 2026 Ewidencja: 2 - Sklep w Kaliszu"));
        // The first page of a printout that starts at 5.
        const double fifth = fixedHeader(trial, 5, 1, 9).number();
        // Page number and place in the printout are separate here. Page 5 comes first in its
        // printout, and gets the full header only if the setting is on.
        EXPECT_EQ(fifth == top - 265, !fullOnFirstPage);
        // Page 1 is always whole.
        EXPECT_NE(fixedHeader(trial, 1, 2, 9).number(), top - 265);
    }
}

// A split page is cut at 1450, inside the revenue columns. The left sheet shows their caption from
// 1300 to 1450 and the right one from 1450 to 1750, and the columns before and after belong to one
// sheet only.
TEST(TaxBookHeader, DrawsEachSheetItsOwnColumns) {
    Trial trial(march, plainBook);
    fixedHeader(trial, 1, 1, 1);
    const Page left = trial.page(-1);
    EXPECT_TRUE(left.has("L.p."));
    EXPECT_FALSE(left.has("Uwagi"));
    EXPECT_EQ(left.box("Przychód").left, 1300);
    EXPECT_EQ(left.box("Przychód").right, 1450);

    fixedHeader(trial, 1, 1, 2);
    const Page right = trial.page(-1);
    EXPECT_FALSE(right.has("L.p."));
    EXPECT_FALSE(right.has("Kontrahent"));
    EXPECT_EQ(right.box("Przychód").left, 1450);
    EXPECT_EQ(right.box("Przychód").right, 1750);
    EXPECT_EQ(right.box("Wydatki (koszty)").right, 2650);
    EXPECT_EQ(right.box("Uwagi").left, 2650);

    fixedHeader(trial, 1, 1, 9);
    EXPECT_EQ(trial.page(-1).box("Przychód").right, 1750);
}

TEST(TaxBookHeader, ScalesTheColumnHeadOfTheThirdLayoutWithTheFont) {
    // The head is 235 deep at a font height of 26. Step 0 gives a height of 31 and step 3 gives
    // 40, so the depth is about 280.19 or 361.54, with 50 above it for the title.
    for (const auto& [step, depth] : {std::pair{0, 235.0 * 31 / 26}, {3, 235.0 * 40 / 26}}) {
        Trial trial(march, simplified);
        trial.set(DrukarkaRozmiarCzcionkiPKPiR, step);
        const Value y = trial.callBlock("DRUKUJKPIRNAGLOWEKV3", {Value(), top, 2, 3, 9, 2, 0}, Orientation::Landscape);
        EXPECT_THAT(y.number(), DoubleNear(top - 50 - depth, 1e-9)) << step;
        const Page page = trial.page(-1);
        // The widths of the columns do not follow the font, only the heights do.
        EXPECT_EQ(page.box("opis kosztu").right - page.box("opis kosztu").left, 150);
        EXPECT_EQ(page.box("16").right - page.box("16").left, 300);
    }
}

TEST(TaxBookHeader, DrawsTheUnitsAndTheNumberCellsFromTheTopOfTheHead) {
    Trial trial(march);
    // The head's measures are meant for a font height of 26, so one unit is 40 / 26 at a height of
    // 40.
    const double unit = 40.0 / 26;
    trial.callBlock("DRUKUJKPIRNAGLOWEKV3ZLGR", {Value(), 1450, 2000, 40}, Orientation::Landscape);
    const Page units = trial.page(-1);
    EXPECT_THAT(units.box("zł,gr").bottom, DoubleNear(2000 - 210 * unit, 1e-9));
    EXPECT_EQ(units.box("zł,gr").right, 1600);
    EXPECT_TRUE(units.hasBox({1450, 2000 - 210 * unit, 1600, 2000 - 185 * unit}));

    trial.callBlock("DRUKUJKPIRNAGLOWEKV3KOL", {Value(), 2350, 300, 2000, 40, 16}, Orientation::Landscape);
    const Page number = trial.page(-1);
    EXPECT_THAT(number.box("16").bottom, DoubleNear(2000 - 235 * unit, 1e-9));
    // The number's cell, from 210 to 235 units down, adjoins the cell of the currency units, from
    // 185 to 210. Its foot at 235 is the depth of the whole head.
    EXPECT_TRUE(number.hasBox({2350, 2000 - 235 * unit, 2650, 2000 - 210 * unit}));
}

// Element n is n × 100, so an amount on the page tells which element was printed there: 700,00 is
// the seventh.
Value sums(int count) {
    Value::Array elements;
    for (int n = 1; n <= count; ++n) elements.emplace_back(n * 100.0);
    return Value::arrayOf(std::move(elements));
}

// Layout 1 prints all ten elements, while the others skip the sixth. Layout 5 gets the same row as
// layout 2.
TEST(TaxBookSumsRow, PlacesTheElementsOfEachKindOfBookUnderTheirColumns) {
    const struct {
        const char* layout;
        std::vector<Grosze> amounts;
    } kinds[] = {
        {R"({"company": {"bookLayout": 1}})",
         {100'00, 200'00, 300'00, 400'00, 500'00, 600'00, 700'00, 800'00, 900'00, 1'000'00}},
        {plainBook, {100'00, 200'00, 300'00, 400'00, 500'00, 700'00, 800'00, 900'00, 1'000'00}},
        {R"({"company": {"bookLayout": 5}})",
         {100'00, 200'00, 300'00, 400'00, 500'00, 700'00, 800'00, 900'00, 1'000'00}},
    };
    for (const auto& [layout, amounts] : kinds) {
        Trial trial(march, layout);
        const Value y = trial.callBlock("DRUKUJKPIRPODSUMOWANIEMALEV12", {Value(), 1000, sums(10), "Suma strony", 9, 3},
                                        Orientation::Landscape);
        // The row is 30 high.
        EXPECT_EQ(y, Value(970));
        EXPECT_EQ(trial.page(-1).amounts("Suma strony"), amounts) << layout;
    }
}

TEST(TaxBookSumsRow, DrawsTheLeftAndTheRightShareOfTheRow) {
    Trial trial(march, plainBook);
    trial.callBlock("DRUKUJKPIRPODSUMOWANIEMALEV12", {Value(), 1000, sums(10), "Suma strony", 1, 3},
                    Orientation::Landscape);
    EXPECT_THAT(trial.page(-1).amounts("Suma strony"), ElementsAre(100'00));
    trial.callBlock("DRUKUJKPIRPODSUMOWANIEMALEV12", {Value(), 1000, sums(10), "Suma strony", 2, 3},
                    Orientation::Landscape);
    const Page right = trial.page(-1);
    EXPECT_FALSE(right.has("Suma strony"));
    EXPECT_EQ(right.box("200,00").left, 1450);
    // The last amount ends 5 short of 2650, where the column of notes begins.
    EXPECT_EQ(right.box("1 000,00").right, 2500 + 145);
}

TEST(TaxBookSumsRow, HidesOnlyAnExactZero) {
    Trial trial(march, plainBook, R"({"Opcje": {"ukryjWartoscZero": true}})");
    // The second element, 0.004, is printed as 0,00 because it is not exactly zero, while the true
    // zeros around it are left out. Its place at 1450 shows that it is the second.
    trial.callBlock("DRUKUJKPIRPODSUMOWANIEMALEV12",
                    {Value(), 1000, trial.value("[0, 0.004, 0, 0, 0, 0, 0, 0, 0, 0]"), "Suma strony", 9, 3},
                    Orientation::Landscape);
    EXPECT_THAT(trial.page(-1).amounts("Suma strony"), ElementsAre(0));
    EXPECT_EQ(trial.page(-1).box("0,00").left, 1450);
}

TEST(TaxBookSumsRow, GrowsWithTheFontInTheThirdLayout) {
    Trial trial(march);
    trial.set(DrukarkaRozmiarCzcionkiPKPiR, 2);
    const Value y = trial.callBlock("DRUKUJKPIRPODSUMOWANIEMALEV3", {Value(), 1000, sums(11), "Suma strony", 9},
                                    Orientation::Landscape);
    // Font step 2 makes the row 30 + 3 × 2 = 36 high and the text 31 + 3 × 2 = 37, so the text's
    // box reaches 1 below the cell.
    EXPECT_EQ(y, Value(1000 - 36));
    const Page page = trial.page(-1);
    EXPECT_THAT(page.amounts("Suma strony"),
                ElementsAre(100'00, 200'00, 300'00, 400'00, 500'00, 700'00, 800'00, 900'00, 1'000'00, 1'100'00));
    EXPECT_EQ(page.box("1 100,00").left, 2500);
    EXPECT_EQ(page.box("Suma strony").bottom, 1000 - 37);
    EXPECT_TRUE(page.hasBox({2350, 1000 - 36, 2500, 1000}));

    // Draws a single element of the sums in a cell with its left edge at 2500 and its top at 500.
    // The text is 31 high and the cell 30, which gives bottoms of 469 and 470.
    trial.callBlock("DRUKUJKPIRPODSUMOWANIEMALEV3JEDNO", {Value(), 2500, 500, 31, 30, sums(11), 11},
                    Orientation::Landscape);
    EXPECT_EQ(trial.page(-1).box("1 100,00", -1).bottom, 500 - 31);
    EXPECT_TRUE(trial.page(-1).hasBox({2500, 470, 2650, 500}));
}

// The first row is the opening inventory, for September, and the rows after it are the closing
// ones from January on. October is there but marked as not entered, and November and December have
// no row at all.
const char* const inventories = R"({"call": "DRUKUJINWENTARYZACJE", "today": "2026-03-31",
    "args": [{"WorkSpace": {"$area": "INWENT", "record": 3}}],
    "Opcje": {"ukryjWartoscZero": true},
    "tables": {"INWENT": {"fields": {"PODLEGA": "L", "MIESIAC": "N2", "WARTOSC": "N16.2"}, "rows": [
        {"PODLEGA": true, "MIESIAC": 9, "WARTOSC": 42150},
        {"PODLEGA": true, "MIESIAC": 1, "WARTOSC": 1},
        {"PODLEGA": true, "MIESIAC": 2, "WARTOSC": 2},
        {"PODLEGA": true, "MIESIAC": 3, "WARTOSC": 3},
        {"PODLEGA": true, "MIESIAC": 4, "WARTOSC": 4},
        {"PODLEGA": true, "MIESIAC": 5, "WARTOSC": 5},
        {"PODLEGA": true, "MIESIAC": 6, "WARTOSC": 6},
        {"PODLEGA": true, "MIESIAC": 7, "WARTOSC": 7},
        {"PODLEGA": true, "MIESIAC": 8, "WARTOSC": 8},
        {"PODLEGA": true, "MIESIAC": 9, "WARTOSC": 0},
        {"PODLEGA": false, "MIESIAC": 10, "WARTOSC": 10}]}}})";

TEST(Inventories, ListTheClosingOnesFromTheMonthOfTheOpeningOne) {
    Trial trial(inventories);
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.line("Wrzesień", 1), ElementsAre("Wrzesień", "42 150,00"));
    // Entered as 0, not entered, and without a record.
    EXPECT_THAT(page.line("Wrzesień", 2), ElementsAre("Wrzesień", "0,00"));
    EXPECT_THAT(page.line("Październik"), ElementsAre("Październik"));
    EXPECT_THAT(page.line("Grudzień"), ElementsAre("Grudzień"));
    // August has a closing inventory of 8, but it lies before the month of the opening one and is
    // left out.
    EXPECT_FALSE(page.has("Sierpień"));
    // The captions stand in cells of one size, the opening one on the bottom of its cell and the closing one 5 higher.
    const double opening = page.box("Inwentaryzacja początkowa").bottom;
    const double closing = page.box("Inwentaryzacja końcowa").bottom;
    EXPECT_TRUE(page.hasBox({0, opening, 800, opening + 50}));
    EXPECT_TRUE(page.hasBox({0, closing - 5, 800, closing + 45}));
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

TEST(Inventories, RefuseWithoutTheOpeningOne) {
    // Changes one field of the first row and leaves the others as they are, so closing inventories
    // exist but no opening one.
    Trial trial(inventories, R"({"tables": {"INWENT": {"rows": {"1": {"PODLEGA": false}}}}})");
    trial.run();
    EXPECT_THAT(
        trial.refusals(),
        ElementsAre("Nie można wydrukować inwentaryzacji jeżeli nie wprowadzona jest inwentaryzacja początkowa"));
    EXPECT_THAT(trial.pages(), IsEmpty());
    // The refusal comes before any dialog is opened, so nothing is left half printed.
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
    expectHostAtRest(trial);
}

// Each layout is recognised by a caption. Layout 7 gets the same one as layout 2, and the head is
// drawn even though the book has no rows.
TEST(TaxBookEntryPoint, HandsTheBookToTheRunOfItsKind) {
    const char* const job = R"({"call": "DRUKUJKPIR", "today": "2026-04-30", "tables": {"KSIEGA": []},
        "args": [{"UstawionyFiltr": 4, "numerEwidencji": 0, "brak": [true, true], "PoleInwentaryzacji": [0, 0]}]})";
    const struct {
        const char* layout;
        const char* caption;
    } kinds[] = {
        {R"({"company": {"bookLayout": 3}})", "opis kosztu"},
        {R"({"company": {"bookLayout": 1}})", "objęte limitem"},
        {plainBook, "(dzień)"},
        {R"({"company": {"bookLayout": 7}})", "(dzień)"},
    };
    for (const auto& [layout, caption] : kinds) {
        Trial trial(job, layout);
        trial.run();
        EXPECT_TRUE(trial.page().has(caption)) << layout;
    }
}

}  // namespace
}  // namespace selvane::test
