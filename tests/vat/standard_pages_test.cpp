#include <gmock/gmock.h>

#include "support/sweep.h"
#include "vat/register_jobs.h"

// How the standard register fills its pages and sheets.
namespace selvane::test {
namespace {

using vat::h;
using vat::standardRegister;

/// Short names: a row is the number's line and that of the transaction type, which has its room though unprinted.
const char* const shortNames = R"({"variables": {"DrukarkaNazwaSkroconaVAT": true}})";
constexpr double rowHeight = 2 * h;
constexpr double threshold = 3 * h;

std::string numberOf(int row) {
    return "R" + STRZERO(row, 3).utf8();
}

/// Entries of register 2, one a row; `service` gives the one of a row its service's name.
std::string entries(int count, const std::function<std::string(int)>& service = {}) {
    std::vector<std::string> rows;
    for (int row = 1; row <= count; ++row) {
        const std::string name = service ? service(row) : "";
        rows.push_back(R"("REJESTR": 2, "NETTO22": 10, "VAT22": 2.3, "NUMER_DOK": ")" + numberOf(row) +
                       R"(", "NAZWA_USL": ")" + name + '"');
    }
    return standardRegister(rows);
}

/// The row that ends the first page, and its top.
std::pair<int, double> lastOfFirstPage(const Trial& trial) {
    const Page first = trial.page(1);
    int row = 1;
    while (first.has(numberOf(row + 1))) ++row;
    return {row, first.box(numberOf(row)).top};
}

std::string lines(int count) {
    std::string text = "Usługa";
    for (int line = 1; line < count; ++line) text += "\\r\\nlinia";
    return text;
}

TEST(VatRegisterPages, BeginARowAboveThreeLinesAndDeferOneThatWouldEndBelowTheField) {
    Trial plain(entries(60), shortNames);
    plain.run();
    const auto [last, top] = lastOfFirstPage(plain);
    EXPECT_GT(top, threshold);
    EXPECT_LE(top - rowHeight, threshold);
    EXPECT_EQ(plain.page(2).box(numberOf(last + 1)).top, plain.page(2).box(numberOf(last + 2)).top + rowHeight);

    // A service of six lines makes the row 26 + 6h high, which the room left cannot take; one of two lines fits.
    for (const int serviceLines : {2, 6}) {
        SCOPED_TRACE(serviceLines);
        Trial tall(entries(60, [&, last = last](int row) { return row == last ? lines(serviceLines) : ""; }),
                   shortNames);
        tall.run();
        const bool fits = serviceLines == 2;
        EXPECT_EQ(lastOfFirstPage(tall).first, fits ? last : last - 1);
        const Page& page = tall.page(fits ? 1 : 2);
        const Rect service = page.find("linia").back().field;
        EXPECT_GE(service.bottom, 0);
        if (fits) {
            EXPECT_EQ(page.box(numberOf(last)).top, top);
        } else {
            EXPECT_FALSE(page.has(numberOf(last - 1)));
        }
        expectSoundPages(tall);
    }
}

/// Entries in registers 1, 2 and 5: three sums lines and the total. One of an additional rate makes them 3h high.
std::string registersOneTwoFive(int count, bool additionalRate) {
    std::vector<std::string> rows;
    for (int row = 1; row <= count; ++row) {
        const int vatRegister = row == 1 ? 1 : row == 2 ? 5 : 2;
        const char* const amounts = additionalRate && row == 1 ? R"("NETTO81": 10, "VAT81": 2.2)" : R"("NETTO22": 10)";
        rows.push_back(R"("REJESTR": )" + std::to_string(vatRegister) + R"(, "NUMER_DOK": ")" + numberOf(row) +
                       R"(", )" + amounts);
    }
    return standardRegister(rows);
}

TEST(VatRegisterPages, KeepTheSumsWholeUnderTheEntriesOnlyWhereTheyFitAndTheRoomTestAllows) {
    for (const bool additionalRate : {false, true}) {
        const double linesHeight = 4 * (additionalRate ? 3 : 1.5) * h;
        int moved = 0;
        int stayed = 0;
        for (int count = 20; count <= 32; ++count) {
            SCOPED_TRACE(std::to_string(count) + (additionalRate ? " with an additional rate" : ""));
            Trial trial(registersOneTwoFive(count, additionalRate), shortNames);
            trial.run();
            const Page withLast = trial.page(trial.page(-1).has(numberOf(count)) ? -1 : -2);
            if (!withLast.has(numberOf(count))) continue;  // They have run over into the third page.
            const double under = withLast.box(numberOf(count)).top - rowHeight - 15;
            const bool fits = under > 70 + 4 * 50 && under >= linesHeight;
            const Page sums = trial.page(-1);
            ASSERT_EQ(sums.number() == withLast.number(), fits) << under;
            // On a page of their own they follow the header, its rule and the gap of 15, as they would the entries.
            const double top = fits ? under : sums.box("L.p.").top - 75 - 15;
            EXPECT_EQ(sums.box("Sprzedaż").top, top - 0.25 * h);
            EXPECT_EQ(sums.box("Zakupy razem").top, top - 0.25 * h - 3 * linesHeight / 4);
            EXPECT_GE(top - linesHeight, 0);
            (fits ? stayed : moved) += 1;
        }
        // Some counts leave room between the test and the real height, whichever is the larger.
        EXPECT_GT(moved, 0);
        EXPECT_GT(stayed, 0);
    }
}

}  // namespace
}  // namespace selvane::test
