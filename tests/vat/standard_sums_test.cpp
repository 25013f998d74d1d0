#include <gmock/gmock.h>

#include "support/checks.h"
#include "vat/register_jobs.h"

// The sums that close the standard register: by register, of the invoices to receipts, and the total.
namespace selvane::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using vat::h;
using vat::standardRegister;
using vat::ticked;

const char* const sales = "Sprzedaż";
const char* const fixedAssets = "Zakup środków trwałych - sprzedaż opodatkowana";
const char* const fixedAssetsMixed = "Zakup środków trwałych - sprzedaż mieszana";
const char* const vehicleUseExempt = "Eksploatacja pojazdów - sprzedaż zwolniona";
const char* const purchases = "Zakupy razem";
const char* const selection = "Suma wybranych rejestrów 2-7";

std::string entry(const std::string& number, int vatRegister, const std::string& amounts) {
    return R"("NUMER_DOK": ")" + number + R"(", "REJESTR": )" + std::to_string(vatRegister) + ", " + amounts;
}

TEST(VatRegisterSums, SumEachRegisterApartAndTotalRegistersTwoToThirteen) {
    Trial trial(standardRegister({
        entry("S1", 1, R"("NETTO22": 1000, "VAT22": 230)"),
        entry("Z2", 2, R"("NETTO22": 200, "VAT22": 46, "BEZODL": 100, "VAT_BEZODL": 18.7)"),
        entry("Z3", 3, R"("NETTO07": 100, "VAT07": 8)"),
        entry("FP1", 1, R"("NETTO22": 50, "VAT22": 11.5, "FP": true)"),
        entry("Z14", 14, R"("NETTO22": 70, "VAT22": 16.1)"),
        entry("Z0", 0, R"("NETTO22": 30, "VAT22": 6.9)"),
        entry("Z13", 13, R"("NETTO0": 40)"),
        entry("Z13B", 13, R"("NETTO12": 10, "VAT12": 0.8, "FP": false)"),
    }));
    trial.run();
    const Page page = trial.page(-1);

    // Gross, net and VAT, then only the columns that hold amounts, as zeros are hidden. The net takes in the amount
    // without deduction, of which the VAT is part.
    EXPECT_THAT(page.amounts("Sprzedaż (Faktura do paragonu)"), ElementsAre(61'50, 50'00, 11'50, 50'00, 11'50));
    EXPECT_THAT(page.amounts(sales), ElementsAre(1'230'00, 1'000'00, 230'00, 1'000'00, 230'00));
    EXPECT_THAT(page.amounts(fixedAssets), ElementsAre(346'00, 300'00, 46'00, 200'00, 46'00, 100'00));
    EXPECT_THAT(page.amounts(fixedAssetsMixed), ElementsAre(108'00, 100'00, 8'00, 100'00, 8'00));
    EXPECT_THAT(page.amounts(vehicleUseExempt), ElementsAre(50'80, 50'00, 80, 10'00, 80, 40'00));
    // Neither register 1 nor the invoices to receipts, nor the entries of no register or of register 14.
    EXPECT_THAT(page.amounts(purchases),
                ElementsAre(504'80, 450'00, 54'80, 200'00, 46'00, 10'00, 80, 100'00, 8'00, 40'00, 100'00));
    EXPECT_THAT(page.amounts("w tym VAT", -1), ElementsAre(18'70));
    EXPECT_EQ(page.box("w tym VAT", -1).top, page.box(purchases).top - 1.25 * h);

    // In the order of the registers, each 1.5h high, 2.5h with an amount without deduction.
    const std::vector<double> tops{page.box("Sprzedaż (Faktura do paragonu)").top,
                                   page.box(sales).top,
                                   page.box(fixedAssets).top,
                                   page.box(fixedAssetsMixed).top,
                                   page.box(vehicleUseExempt).top,
                                   page.box(purchases).top};
    const std::vector<double> heights{1.5 * h, 1.5 * h, 2.5 * h, 1.5 * h, 1.5 * h};
    for (std::size_t line = 0; line < heights.size(); ++line) EXPECT_EQ(tops[line] - tops[line + 1], heights[line]);

    // The entries that no sums line takes are printed all the same.
    for (const char* number : {"Z14", "Z0"}) EXPECT_TRUE(page.has(number)) << number;
    EXPECT_FALSE(page.contains("Rejestr 14"));
    EXPECT_EQ(page.item("FP1").style.row, RowStyle::SetApart);
    EXPECT_EQ(page.item("S1").style.row, RowStyle::Ordinary);
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

TEST(VatRegisterSums, TotalASelectionWhenTwoRegistersHoldAmountsButLeaveRegisterOneOut) {
    const struct {
        std::vector<int> registers;
        std::vector<Grosze> total;  ///< Gross, net, VAT and the rate's net and VAT.
    } cases[]{{{1, 2}, {123'00, 100'00, 23'00, 100'00, 23'00}},
              {{2, 5}, {246'00, 200'00, 46'00, 200'00, 46'00}},
              {{2}, {}},
              {{1}, {}}};
    for (const auto& [registers, total] : cases) {
        SCOPED_TRACE(testing::PrintToString(registers));
        std::vector<std::string> entries;
        for (const int number : registers) entries.push_back(entry("N", number, R"("NETTO22": 100, "VAT22": 23)"));
        // The invoices to receipts do not count as a register.
        entries.push_back(entry("FP", 3, R"("NETTO22": 100, "VAT22": 23, "FP": true)"));
        Trial trial(standardRegister(entries), ticked(3, "1"));
        trial.run();
        const Page page = trial.page(-1);
        ASSERT_EQ(page.has(selection), !total.empty());
        if (!total.empty()) {
            EXPECT_EQ(page.amounts(selection), total);
        }
        EXPECT_FALSE(page.has(purchases));
    }
}

TEST(VatRegisterSums, WithoutARegisterCriterionAlwaysEndWithTheTotal) {
    Trial trial(standardRegister({entry("S1", 1, R"("NETTO22": 100, "VAT22": 23)")}),
                R"({"Opcje": {"ukryjWartoscZero": false}})");
    trial.run();
    const Page page = trial.page(-1);
    // Gross, net, VAT, four rates of two columns and four single columns.
    EXPECT_THAT(page.amounts(purchases), AllOf(SizeIs(15), Each(0)));
    EXPECT_EQ(page.box(purchases).top, page.box(sales).top - 1.5 * h);
}

TEST(VatRegisterSums, LeaveOutEntriesOfNoRegisterAndTakeEveryReceiptInvoiceOfARegisterApart) {
    Trial trial(standardRegister({
        entry("A0", 0, R"("NETTO22": 1000, "VAT22": 230, "FP": true)"),
        entry("A-1", -1, R"("NETTO22": 500, "VAT22": 115, "FP": true)"),
        entry("P14", 14, R"("NETTO07": 100, "VAT07": 8, "FP": true)"),
        entry("P3", 3, R"("NETTO22": 10, "VAT22": 2.3, "FP": true)"),
        entry("Z2", 2, R"("NETTO22": 200, "VAT22": 46)"),
    }));
    trial.run();
    const Page page = trial.page(-1);
    // Register 14 has no line of its own, but its invoices to receipts count with the others.
    EXPECT_THAT(page.amounts("Sprzedaż (Faktura do paragonu)"),
                ElementsAre(120'30, 110'00, 10'30, 10'00, 2'30, 100'00, 8'00));
    EXPECT_THAT(page.amounts(fixedAssets), ElementsAre(246'00, 200'00, 46'00, 200'00, 46'00));
    EXPECT_THAT(page.amounts(purchases), ElementsAre(246'00, 200'00, 46'00, 200'00, 46'00));
    EXPECT_FALSE(page.has(fixedAssetsMixed));
    for (const char* number : {"A0", "A-1", "P14", "P3"}) EXPECT_TRUE(page.has(number)) << number;
}

std::vector<Grosze> amountsIn(const Strings& texts) {
    std::vector<Grosze> amounts;
    for (const auto& text : texts) amounts.push_back(parseGrosze(text).value_or(-1));
    return amounts;
}

/// Entries of register 2, each 10,00 net and 2,30 VAT, with a service of five lines: the last row of a page often
/// has no room and moves on.
std::string tallEntries(int count) {
    std::vector<std::string> entries;
    for (int row = 1; row <= count; ++row) {
        entries.push_back(entry("N" + STRZERO(row, 3).utf8(), 2,
                                R"("NETTO22": 10, "VAT22": 2.3, "NAZWA_USL": "Usługa\r\nb\r\nc\r\nd\r\ne")"));
    }
    return standardRegister(entries);
}

TEST(VatRegisterSums, TakeEachEntryOnceOnEverySheetWhetherTheSumsFollowTheEntriesOrStartAPage) {
    for (const bool split : {false, true}) {
        int ownPage = 0;
        int underEntries = 0;
        for (int count = 6; count <= 22; ++count) {
            SCOPED_TRACE(std::to_string(count) + (split ? " split" : ""));
            Trial trial(tallEntries(count), split ? R"({"printer": {"splitWidePages": true}})" : "{}");
            trial.run();
            // On a split page the sheet of the captions, gross and net comes second.
            const Page left = trial.page(-1);
            const Grosze gross = count * 12'30;
            const Grosze net = count * 10'00;
            const Grosze vat = count * 2'30;
            for (const char* line : {fixedAssets, purchases}) {
                SCOPED_TRACE(line);
                if (!split) {
                    EXPECT_THAT(left.amounts(line), ElementsAre(gross, net, vat, net, vat));
                    continue;
                }
                EXPECT_THAT(left.amounts(line), ElementsAre(gross, net));
                const Page right = trial.page(-2);
                EXPECT_EQ(right.number(), left.number());
                EXPECT_THAT(amountsIn(right.levelWith(left.box(line))), ElementsAre(vat, net, vat));
            }
            (left.has("N" + STRZERO(count, 3).utf8()) ? underEntries : ownPage) += 1;
            expectSoundPages(trial);
        }
        // Both cases have come up.
        EXPECT_GT(ownPage, 0);
        EXPECT_GT(underEntries, 0);
    }
}

}  // namespace
}  // namespace selvane::test
