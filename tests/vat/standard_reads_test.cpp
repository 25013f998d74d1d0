#include <gmock/gmock.h>

#include <algorithm>

#include "support/checks.h"
#include "support/counted_reads.h"
#include "vat/register_jobs.h"

// How often the standard register reads an entry's amounts: once a pass for its row, however often the row is made.
namespace selvane::test {
namespace {

using vat::standardRegister;

/// Every amount that a row shows or that the sums add up, but those of the additional rates.
const char* const rowAmounts[]{"NETTO22", "VAT22",  "NETTO12",   "VAT12",  "NETTO07",    "VAT07",   "NETTO03",
                               "VAT03",   "NETTO0", "NETTOZWOL", "BEZODL", "VAT_BEZODL", "NETTO_NP"};
const char* const additionalAmounts[]{"NETTO81", "VAT81", "NETTO82", "VAT82", "NETTO83", "VAT83", "NETTO84", "VAT84"};

/// Rows of five lines, of which the page's last often has no room and moves on; every fourth of no register, and
/// every fifth an invoice to a receipt.
std::string tallRows(int count) {
    std::vector<std::string> entries;
    for (int row = 1; row <= count; ++row) {
        entries.push_back(R"("REJESTR": )" + std::to_string(row % 4 == 0 ? 0 : 2) + R"(, "NUMER_DOK": "N)" +
                          std::to_string(row) + R"(", "NETTO22": 10, "VAT22": 2.3, "FP": )" +
                          (row % 5 == 0 ? "true" : "false") +
                          R"(, "NAZWA_USL": "Usługa\r\nlinia\r\nlinia\r\nlinia\r\nlinia")");
    }
    return standardRegister(entries);
}

TEST(VatRegisterReads, ReadEachAmountOnceAPassThoughARowIsMadeAgainOnTheNextPageOrSheet) {
    constexpr int count = 40;
    for (const auto& [split, counting] : {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
        SCOPED_TRACE(std::string(split ? "split" : "whole") + (counting ? ", counted" : ", not counted"));
        Trial trial(tallRows(count), split ? R"({"printer": {"splitWidePages": true}})" : "{}");
        trial.set(StronaMaksLicz, counting);
        const AreaNumber area = trial.area("REJVAT").number();
        CountedReads reads(trial.host().areas);
        const int passes = runCounted(trial, reads);
        ASSERT_EQ(passes, counting ? 2 : 1);
        ASSERT_GE(trial.page(-1).number(), 3);
        // The fixture does what it is for: some row is made twice in a pass, and on split pages every one.
        int remade = 0;
        for (int record = 1; record <= count; ++record) {
            const int made = reads.of(area, record, "NUMER_DOK");
            ASSERT_GE(made, split ? 2 * passes : passes) << record;
            if (made > passes) ++remade;
        }
        EXPECT_GT(remade, 0);

        for (int record = 1; record <= count; ++record) {
            SCOPED_TRACE(record);
            for (const char* field : rowAmounts) EXPECT_EQ(reads.of(area, record, field), passes) << field;
            // Before the first page the header must know whether the entries of a register use an additional rate.
            // A counting pass shows no header and finds it out from its rows; a run without one walks the entries
            // for it once.
            const int surveyed = counting || record % 4 == 0 ? 0 : 1;
            for (const char* field : additionalAmounts) {
                EXPECT_EQ(reads.of(area, record, field), passes + surveyed) << field;
            }
        }
    }
}

TEST(VatRegisterReads, ReadEachAmountOnceAPassWhenASplitPageHoldsManyRows) {
    // Short names and a text 4 high (31 + 3 x -9): more than 200 rows stand on the first page, and the left sheet
    // makes again every row of the right one.
    constexpr int count = 400;
    std::vector<std::string> entries;
    for (int row = 1; row <= count; ++row) {
        entries.push_back(R"("REJESTR": 2, "NUMER_DOK": "N)" + std::to_string(row) +
                          R"(", "NETTO22": 10, "VAT22": 2.3)");
    }
    Trial trial(standardRegister(entries),
                R"({"variables": {"DrukarkaNazwaSkroconaVAT": true, "DrukarkaRozmiarCzcionkiVAT": -9}})",
                R"({"printer": {"splitWidePages": true}})");
    const AreaNumber area = trial.area("REJVAT").number();
    CountedReads reads(trial.host().areas);
    const int passes = runCounted(trial, reads);
    ASSERT_GE(passes, 1);
    int firstPageRows = 0;
    for (int record = 1; record <= count; ++record) {
        const auto onFirstPage = [&](const Page& sheet) {
            return sheet.number() == 1 && sheet.has("N" + std::to_string(record));
        };
        if (std::ranges::any_of(trial.pages(), onFirstPage)) ++firstPageRows;
    }
    ASSERT_GT(firstPageRows, 200);
    ASSERT_LT(firstPageRows, count);

    for (int record = 1; record <= count; ++record) {
        SCOPED_TRACE(record);
        ASSERT_GE(reads.of(area, record, "NUMER_DOK"), 2 * passes);
        for (const char* field : rowAmounts) ASSERT_EQ(reads.of(area, record, field), passes) << field;
    }
}

}  // namespace
}  // namespace selvane::test
