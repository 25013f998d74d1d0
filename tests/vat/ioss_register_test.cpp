/*
 * Runs the IOSS register's print job on entries written as JSON and checks what reaches the page:
 * texts, amounts, positions and rules. A Trial is built from a job and optional overrides, and its
 * pages and questions are read only after run(). Positions grow upwards, so whatever stands lower
 * has the smaller top. Heights derive from h, the text height at the smallest font, and come out
 * as exact quarters, so they are compared without a tolerance. The later tests generate entries by
 * the dozen to bring the sums to the end of a page and past it.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"
#include "vat/register_jobs.h"

// The IOSS register: amounts in euro, and sums by country and kind.
namespace selvane::test {
namespace {

using testing::ElementsAre;
using vat::h;
using vat::iossRegister;

// With short names a row of this register is 2 * h high, and the page arithmetic below counts on
// that.
const char* const shortNames = R"({"variables": {"DrukarkaNazwaSkroconaVAT": true}})";
// One and a half text lines, 46.5 in all; the caption starts 0.25 * h under the top of its line.
constexpr double sumsLine = 1.5 * h;
constexpr double gapBetweenKinds = 20;

TEST(IossRegister, SumsInEuroByCountryThenTheCorrectionsApart) {
    // Each entry brings one case. "Niemcy" of E1 has to be summed under DE. The FP of E5 and the
    // register 0 of E6 keep them out of the sums, which is why DE comes to 100 net and not 1100 or
    // 1600. E4 names a corrected month and goes to the corrections.
    Trial trial(iossRegister({
        R"("REJESTR": 1, "NUMER_DOK": "E1", "KRAJ": "Niemcy", "WALUTA": "EUR", "NETTO22": 100, "VAT22": 19)",
        R"("REJESTR": 1, "NUMER_DOK": "E2", "KRAJ": "CZ", "WALUTA": "CZK", "KURS_EUR": 0.04, "NETTO22": 2450,
           "VAT22": 514.5)",
        // Without a rate of the euro the amounts stay as they are.
        R"("REJESTR": 1, "NUMER_DOK": "E3", "KRAJ": "PL", "WALUTA": "PLN", "NETTO12": 400, "VAT12": 32)",
        R"("REJESTR": 1, "NUMER_DOK": "E4", "KRAJ": "DE", "WALUTA": "EUR", "NETTO22": -50, "VAT22": -9.5,
           "KOR_ROK": 2026, "KOR_MIES": 1)",
        R"("REJESTR": 1, "NUMER_DOK": "E5", "KRAJ": "DE", "WALUTA": "EUR", "NETTO22": 1000, "VAT22": 190, "FP": true)",
        R"("REJESTR": 0, "NUMER_DOK": "E6", "KRAJ": "DE", "WALUTA": "EUR", "NETTO22": 500, "VAT22": 95)",
        R"("REJESTR": 1, "NUMER_DOK": "E7", "KRAJ": "AT", "WALUTA": "EUR")",
    }));
    trial.run();
    const Page page = trial.page();

    // The rate of 0.04 turns 2450 into 98,00 and 514.5 into 20,58, which add up to the gross of
    // 118,58.
    EXPECT_THAT(page.line("E2"),
                ElementsAre("2", "0", "1", "E2", "-  -", "-  -", "CZ", "118,58", "98,00", "20,58", "98,00", "20,58"));
    // Amounts are whole hundredths, the digit separator standing where the comma is printed. The
    // row of an entry shows its country too, so -1 picks the last one on the page, the caption in
    // the sums.
    EXPECT_THAT(page.amounts("CZ", -1), ElementsAre(118'58, 98'00, 20'58, 98'00, 20'58));
    EXPECT_THAT(page.amounts("DE", -1), ElementsAre(119'00, 100'00, 19'00, 100'00, 19'00));
    EXPECT_THAT(page.amounts("PL", -1), ElementsAre(432'00, 400'00, 32'00, 400'00, 32'00));
    // The corrections stay out of this total: 98 + 100 + 400 makes 598 net, and E4's -50 is
    // counted only in the total below it.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(669'58, 598'00, 71'58, 198'00, 39'58, 400'00, 32'00));
    EXPECT_THAT(page.amounts("DE(korekta)"), ElementsAre(-59'50, -50'00, -9'50, -50'00, -9'50));
    EXPECT_THAT(page.amounts("Razem(korekta)"), ElementsAre(-59'50, -50'00, -9'50, -50'00, -9'50));
    // A country whose amounts are all 0 has no line, and its entry no country.
    EXPECT_FALSE(page.has("AT"));

    const std::vector<double> tops{page.box("CZ", -1).top, page.box("DE", -1).top,      page.box("PL", -1).top,
                                   page.box("Razem").top,  page.box("DE(korekta)").top, page.box("Razem(korekta)").top};
    // The distances between the six captions from the top down; the extra 20 lies between the
    // total of the entries and the first correction.
    const std::vector<double> gaps{sumsLine, sumsLine, sumsLine, sumsLine + gapBetweenKinds, sumsLine};
    for (std::size_t line = 0; line < gaps.size(); ++line) EXPECT_EQ(tops[line] - tops[line + 1], gaps[line]);
    EXPECT_EQ(page.box("Razem").left, 1180);
    // Though left out of the sums, the entry is still printed, in a row style of its own.
    EXPECT_EQ(page.item("E5").style.row, RowStyle::SetApart);
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

TEST(IossRegister, GivesACorrectionTheRoomOfItsNote) {
    int wrapped = 0;
    // The text is 31 + 3 * size high, from 31 to 91, while the column keeps its width, so the
    // larger sizes force the note on to further lines.
    for (int size = 0; size <= 20; ++size) {
        SCOPED_TRACE(size);
        Trial trial(iossRegister({
                        R"("REJESTR": 1, "NUMER_DOK": "K1", "TYP_FAKT": 99, "DATA_OBOW": "2026-03-02",
                           "DATA_SP": "2026-03-01", "KOR_ROK": 2025, "KOR_MIES": 11, "NETTO22": 1)",
                        R"("REJESTR": 1, "NUMER_DOK": "K2", "NETTO22": 1)",
                    }),
                    shortNames, R"({"variables": {"DrukarkaRozmiarCzcionkiVAT": )" + std::to_string(size) + "}}");
        trial.run();
        const Page page = trial.page();
        const double textHeight = 31 + 3 * size;
        const std::vector<TextItem> note = page.find("2025-11");
        ASSERT_EQ(note.size(), 1U);
        // The note must end above the next row, however far down it was pushed.
        EXPECT_GE(note.front().field.bottom, page.box("K2").top);
        // The second line starts one text height under the top of the row and the third two, so a
        // note more than one and a half below it stands on the third line or lower.
        if (note.front().field.top < page.box("K1").top - 1.5 * textHeight) ++wrapped;
        EXPECT_TRUE(page.hasRule({150, page.box("K1").top - textHeight}, {490, page.box("K1").top - textHeight}));
    }
    // At least one size has to wrap the note, or the loop would not have tried the case it is for.
    EXPECT_GT(wrapped, 0);
}

TEST(IossRegister, NamesTheMonthInItsTitleOnlyWhenTheWindowHoldsOne) {
    // Only a number from 1 to 12 names a month; 0, 13, null and a string all leave the year alone
    // in the title.
    const struct {
        const char* month;
        const char* title;
    } cases[]{{"3", "Rejestry VAT 2026 - Marzec"},
              {"0", "Rejestry VAT 2026"},
              {"13", "Rejestry VAT 2026"},
              {"null", "Rejestry VAT 2026"},
              {"\"x\"", "Rejestry VAT 2026"}};
    for (const auto& [month, title] : cases) {
        SCOPED_TRACE(month);
        Trial trial(iossRegister({R"("REJESTR": 1, "NETTO22": 1)"}),
                    std::string(R"({"args": {"1": {"Filtr": {"1": )") + month + "}}}}");
        trial.run();
        EXPECT_TRUE(trial.page().has(title));
    }
}

TEST(IossRegister, PrintsOnlyItsTwoTotalsWhenEmpty) {
    // The job hides zeros by default; they are shown here so that the total has all its 14 amounts
    // to check.
    Trial trial(iossRegister({}), R"({"Opcje": {"ukryjWartoscZero": false}})");
    trial.run();
    EXPECT_THAT(trial.questions(),
                testing::Contains("Wydruk ewidencji VAT IOSS nie będzie zawierał żadnych pozycji. Czy "
                                  "mimo to chcesz kontynuować?"));
    const Page page = trial.page();
    EXPECT_THAT(page.amounts("Razem"), testing::AllOf(testing::SizeIs(14), testing::Each(0)));
    // Under the top of the column heads come 75 of header, the gap of 15 and the caption's offset
    // of 7.75.
    EXPECT_EQ(page.box("Razem").top, page.box("L.p.").top - 75 - 15 - 0.25 * h);
    EXPECT_EQ(page.box("Razem(korekta)").top, page.box("Razem").top - sumsLine - gapBetweenKinds);
}

/// Two-letter codes, each its own country.
std::string country(int index) {
    // Index 0 gives AA, 27 gives BB and 59 gives CH, so the codes sort in the order of their
    // indexes. Indexes from 676 on would leave the alphabet.
    return {static_cast<char>('A' + index / 26), static_cast<char>('A' + index % 26)};
}

/// One entry a row, in turn of so many countries.
std::string entriesOf(int count, int countries) {
    std::vector<std::string> entries;
    for (int row = 1; row <= count; ++row) {
        // The remainder deals out the countries in turn. With as many rows as countries each comes
        // once, the last row taking index 0.
        entries.push_back(R"("REJESTR": 1, "WALUTA": "EUR", "NETTO22": 10, "NUMER_DOK": "N)" + std::to_string(row) +
                          R"(", "KRAJ": ")" + country(row % countries) + '"');
    }
    return iossRegister(entries);
}

TEST(IossRegister, KeepsItsSumsWholeUnderTheEntriesOnlyWhereTheyFit) {
    constexpr int countries = 8;
    // A line for each country, the two totals and the gap between the kinds: 10 * 46.5 + 20 = 485.
    const double block = (countries + 2) * sumsLine + gapBetweenKinds;
    int moved = 0;
    for (int count = 20; count <= 34; ++count) {
        SCOPED_TRACE(count);
        Trial trial(entriesOf(count, countries), shortNames);
        trial.run();
        const std::string lastEntry = "N" + std::to_string(count);
        const Page sums = trial.page(-1);
        // If the last page lacks the last entry, the sums stand there alone and the entries end on
        // the page before.
        const Page entries = trial.page(sums.has(lastEntry) ? -1 : -2);
        if (!entries.has(lastEntry)) continue;
        // What is left under the last row, which is 2 * h high, and the gap of 15 that follows it.
        const double under = entries.box(lastEntry).top - 2 * h - 15;
        const bool fits = under > 70 && under >= block;
        EXPECT_EQ(sums.number() == entries.number(), fits) << under;
        // On a page of their own, under the header, its rule and the gap of 15.
        const double top = fits ? under : sums.box("L.p.").top - 75 - 15;
        EXPECT_EQ(sums.box("Razem").top, top - 0.25 * h - countries * sumsLine);
        // The last line begins 1.5 * h above the end of the block, and its caption a quarter of h
        // lower.
        EXPECT_EQ(sums.box("Razem(korekta)").top, top - block + 1.25 * h);
        moved += fits ? 0 : 1;
    }
    EXPECT_GT(moved, 0);
}

TEST(IossRegister, GoesOnWithSumsTallerThanAPageOnTheNext) {
    // The block is 62 * 46.5 + 20 = 2903 high, so moving it to a fresh page is not enough.
    constexpr int countries = 60;
    Trial trial(entriesOf(countries, countries), shortNames);
    trial.run();
    std::vector<std::string> captions;
    for (const Page& page : trial.pages()) {
        for (const TextItem& item : page.items()) {
            // Captions of the sums are told from other texts by their left edge, the one checked
            // for "Razem" above.
            if (item.field.left == 1180) {
                captions.push_back(textOf(item));
                EXPECT_GE(item.field.bottom, 0) << textOf(item);
            }
        }
    }
    ASSERT_EQ(captions.size(), countries + 2U);
    // The entries arrive as AB, AC and so on with AA last, so this also shows that the sums are
    // sorted by code and not by first appearance.
    for (int index = 0; index < countries; ++index) EXPECT_EQ(captions[index], country(index));
    EXPECT_NE(trial.page(-1).number(), trial.page(-2).number());
    expectSoundPages(trial);
}

TEST(IossRegister, PrintsEveryEntryOnceWithItsSums) {
    // The currency is the euro, so the amount of the sweep's row reaches the page and the total
    // unconverted.
    const auto addEntry = [](Trial& trial, const SweepRow& row) {
        trial.append("REJVAT", {REJESTR.is(1), KRAJ.is("Niemcy"), WALUTA.is("EUR"), NAZWA_USL.is(row.text),
                                NETTO0.is(row.amount)});
    };
    for (const char* overrides : {"{}", R"({"printer": {"splitWidePages": true}})"}) {
        expectEveryRowOnce({.job = iossRegister({}),
                            .overrides = overrides,
                            .addRow = addEntry,
                            .totalLabel = "Razem",
                            .longText = 120});
    }
}

}  // namespace
}  // namespace selvane::test
