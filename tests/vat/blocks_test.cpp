/*
 * Calls single drawing blocks of the VAT registers by their entry points and checks where their
 * texts, boxes and rules land. Most tests go through `callBlock`, which wraps one block in a print
 * run, and compare the y that it returns with the one passed in. Sheets add up within a trial, so
 * `page()` is the first call's sheet and `page(-1)` the latest one's. y grows upwards, which is
 * why heights are subtracted. The arrays are filled so that a printed amount tells which element
 * it came from.
 */
#include <gmock/gmock.h>

#include "layout/canvas.h"
#include "support/checks.h"
#include "vat/register_jobs.h"

// The pieces of the registers that the host draws itself, with its own arrays and the current entry.
namespace selvane::test {
namespace {

using testing::ElementsAre;
using vat::h;

/// The register sums table with register 2's row filled in, and the total's.
Value sumsTable() {
    // Rows and columns count from 1 for the blocks and from 0 here: `columns[11]` is the element
    // that a block is asked for as 12. Rows 3 and 15 hold the same amounts, and the others are all
    // zero.
    Value::Array rows;
    for (int row = 1; row <= 15; ++row) {
        Value::Array columns(23, Value(0));
        if (row == 3 || row == 15) {
            columns[0] = 123;  // Gross, net and VAT.
            columns[1] = 100;
            columns[2] = 23;
            columns[3] = 100;  // The rate of 22,
            columns[4] = 23;
            columns[11] = 10;  // and its additional rate.
            columns[12] = 2.2;
        }
        rows.push_back(Value::arrayOf(columns));
    }
    return Value::arrayOf(rows);
}

TEST(VatRegisterBlocks, DrawALineOfSumsFromTheHostsTable) {
    Trial trial(R"({"Opcje": {"ukryjWartoscZero": true}})");
    Value::Array vatSums(15, Value(0));
    // Belongs to row 3, and is the "5,00" looked for below.
    vatSums[2] = 5;
    const Value flags = Value::arrayOf({true, false, false, false});
    // With an additional rate in use every line is 3h high.
    EXPECT_EQ(
        trial.callBlock("DRUKUJEWIDENCJEVATSUMY", {Value(), sumsTable(), Value::arrayOf(vatSums), 3, 1000, 9, flags},
                        Orientation::Landscape),
        Value(1000 - 3 * h));
    const Page page = trial.page();
    const Rect caption = page.box("Zakup środków trwałych - sprzedaż opodatkowana");
    EXPECT_EQ(caption.left, 150);
    EXPECT_EQ(caption.top, 1000 - 0.25 * h);
    // Whole grosze, with the digit separator standing where the decimal comma is printed: 123'00
    // is 123,00.
    EXPECT_THAT(page.amounts("Zakup środków trwałych"), ElementsAre(123'00, 100'00, 23'00, 100'00, 23'00));
    EXPECT_EQ(page.box("10,00").top, 1000 - 1.75 * h);
    EXPECT_EQ(page.count("*"), 2);
    EXPECT_EQ(page.box("5,00").top, 1000 - 1.5 * h);
    // The caption at 150 and this text at 2620 are on one sheet here; the calls below draw the
    // halves apart.
    EXPECT_EQ(page.box("w tym VAT").left, 2620);

    // The sign of the total's row chooses its caption; the right sheet has none.
    EXPECT_EQ(
        trial.callBlock("DRUKUJEWIDENCJEVATSUMY", {Value(), sumsTable(), Value::arrayOf(vatSums), -15, 500, 2, Value()},
                        Orientation::Landscape),
        Value(500 - 1.5 * h));
    const Page right = trial.page(-1);
    EXPECT_FALSE(right.contains("Suma wybranych"));
    // The right sheet starts with the third column, so these are `columns[2]` to `columns[4]`: the
    // total's VAT, then the net and VAT of the rate of 22. Row 15 has an additional rate too, but
    // this call passes no flags and the line is 1.5h high.
    EXPECT_THAT(right.levelWith({1510, 500 - 1.25 * h, 2950, 500 - 0.25 * h}), ElementsAre("23,00", "100,00", "23,00"));
    EXPECT_EQ(
        trial.callBlock("DRUKUJEWIDENCJEVATSUMY", {Value(), sumsTable(), Value::arrayOf(vatSums), -15, 500, 1, Value()},
                        Orientation::Landscape),
        Value(500 - 1.5 * h));
    EXPECT_TRUE(trial.page(-1).has("Suma wybranych rejestrów 2-7"));
    expectHostAtRest(trial);
}

TEST(VatRegisterBlocks, DrawOneRateOfTheSumsWithItsStar) {
    Trial trial;
    // Row 3, from element 12: 10 and 2.2. The two boxes are 110 wide, from 1630 to 1740 and on to
    // 1850, and 60 high, from 800 down to 740. The 3 is the inset, which puts the right edge of
    // "10,00" at 1737.
    trial.callBlock("DRUKUJEWIDENCJEVATSUMYKWOTYNV", {Value(), 1630, 3, 12, 110, 3, 800, 60, sumsTable(), true},
                    Orientation::Landscape);
    const Page page = trial.page();
    EXPECT_TRUE(page.hasBox({1630, 740, 1740, 800}));
    EXPECT_TRUE(page.hasBox({1740, 740, 1850, 800}));
    EXPECT_EQ(page.box("10,00").right, 1737);
    EXPECT_EQ(page.box("2,20").top, 800 - 0.25 * h);
    EXPECT_EQ(page.box("*").left, 1630 + 4.5);
}

TEST(VatRegisterBlocks, DrawALineOfTheIossSumsWithTheGapBeforeTheCorrections) {
    Trial trial;
    Value::Array ordinary{Value("DE"), Value(false)};
    Value::Array correction{Value("DE"), Value(true)};
    // Each element's value is its own number, negative in the correction, so a printed amount
    // names its column. Elements 3 to 16 make the 14 amounts expected below.
    for (int element = 3; element <= 16; ++element) {
        ordinary.emplace_back(element);
        correction.emplace_back(-element);
    }
    const Value groups = Value::arrayOf({Value::arrayOf(ordinary), Value::arrayOf(correction)});
    // The correction is the second group, and 20 is left free above it. The first group, drawn
    // next, returns a y without that gap.
    EXPECT_EQ(trial.callBlock("DRUKUJEWIDENCJEVATIOSSSUMY", {Value(), groups, 2, 1000, 9}, Orientation::Landscape),
              Value(1000 - 20 - 1.5 * h));
    EXPECT_EQ(trial.callBlock("DRUKUJEWIDENCJEVATIOSSSUMY", {Value(), groups, 1, 800, 9}, Orientation::Landscape),
              Value(800 - 1.5 * h));
    const Page page = trial.page();
    EXPECT_EQ(page.box("DE(korekta)").top, 1000 - 20 - 0.25 * h);
    EXPECT_EQ(page.amounts("DE(korekta)").size(), 14U);
    EXPECT_EQ(page.box("16,00").left, 2850);

    // Group 1 from element 8: two columns of 110 starting at 1970 end at 2190, and hold 8 and 9.
    trial.callBlock("DRUKUJEWIDENCJEVATIOSSSUMYKWOTYNV", {Value(), 1970, 1, 8, 110, 3, 600, 46.5, groups},
                    Orientation::Landscape);
    EXPECT_THAT(trial.page(-1).levelWith({1970, 600 - 1.25 * h, 2190, 600 - 0.25 * h}), ElementsAre("8,00", "9,00"));
}

TEST(VatRegisterBlocks, DrawAHeaderAndTellWhereTheRowsBegin) {
    Trial trial(vat::standardRegister({}));
    const Value window = trial.value(R"({"WorkSpace": 1, "Zaznacznik": {"$array": 12, "fill": false},
                                         "Filtr": {"$array": 12}, "numerEwidencji": 0, "FiltrNazwaKonta": ""})");
    const Value flags = Value::arrayOf({false, false, true, false});
    const double y = trial
                         .callBlock("DRUKUJEWIDENCJEVATNAGLOWEK", {Value(), Value(), 1, window, 9, 1, "", 0, flags},
                                    Orientation::Landscape)
                         .number();
    const Page page = trial.page();
    // The returned y is tied to a caption on the sheet and not to a fixed number: the rows begin
    // 75 below the top of "L.p.", and in the other register 75 below that of "Kraj".
    EXPECT_EQ(y, page.box("L.p.").top - 75);
    EXPECT_TRUE(page.has("Stawka 8%/7%*"));

    const double ioss = trial
                            .callBlock("DRUKUJEWIDENCJEVATIOSSNAGLOWEK", {Value(), Value(), 1, window, 1, 1, "", 0},
                                       Orientation::Landscape)
                            .number();
    const Page left = trial.page(-1);
    EXPECT_EQ(ioss, left.box("Kraj").top - 75);
    EXPECT_FALSE(left.has("Stawka podstawowa"));
    EXPECT_TRUE(left.has("Rejestry VAT 2026"));
}

TEST(VatRegisterBlocks, DrawTheColumnRulesOfTheCurrentEntry) {
    Trial trial(vat::standardRegister({R"("REJESTR": 1, "BEZODL": 100, "VAT_BEZODL": 18)"}));
    // `area` opens the table without selecting it, and the rules depend on the current entry.
    trial.area("REJVAT").select();
    trial.draw(
        [&] {
            // The rules need a starting height before the blocks can end them. All three steps
            // share one `draw`, as `callBlock` would put each block on a sheet of its own.
            Canvas(trial.host()).startColumnRules(1000);
            trial.call("DRUKUJEWIDENCJEVATLINIEPIONOWE", {Value(), "", 2, 900, 969, Value(), 1});
            trial.call("DRUKUJEWIDENCJEVATIOSSLINIEPIONOWE", {Value(), "", 1, 900, Value(), 950, 2});
        },
        Orientation::Landscape);
    const Page page = trial.page();
    // With an amount without deduction the two rules beside it end under the first line.
    EXPECT_EQ(page.columnRules(980), (std::vector<double>{1390, 1510, 2730, 2840, 2950}));
    // 980 and 960 lie on either side of 969, the height passed to the first block. The rules at
    // 2730 and 2840 are there above it and gone below, while the other three go on.
    EXPECT_EQ(page.columnRules(960), (std::vector<double>{1390, 1510, 2950}));
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
