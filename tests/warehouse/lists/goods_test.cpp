/*
 * Checks the goods list of DRUKUJMTOWARY: its rows, its criteria and its title, and which error
 * wins when a filter is wrong. Zaznacznik ticks a criterion, Filtr holds the value at the same
 * position, counted from 1, and znak gives the comparison signs. The overrides put these into the
 * window, the first argument, before the run.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

// The three signs go in order to the price, the stock and the markup, as the expected criteria
// show.
const std::string job = listJob("DRUKUJMTOWARY", R"(, "znak": ["<", ">=", ">"])");

TEST(Goods, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(listed, {INDEX.is("CEM-25"), NAZWA.is(row.text)});
    };
    expectEveryRowOnce({.job = job, .addRow = addRow, .longText = 120});
}

TEST(Goods, ReportTheCriteriaOnEveryPage) {
    // All ten criteria are ticked. Some values are codes and print as words: the fifth, 2, as
    // Usługa, the seventh, 6, as zwolnione. The price is printed with two decimals and a comma,
    // while the stock keeps the form 12.5.
    Trial trial(job, R"({"args": {"1": {
        "Zaznacznik": {"$array": 10, "fill": true},
        "Filtr": ["CEM", "23.5", "worek", "szt.", 2, 18.9, 6, 12.5, 2, 25]}}})");
    addRows(trial, 80, {INDEX.is("CEM-25"), NAZWA.is("Cement")});
    trial.run();

    ASSERT_GT(trial.pages().size(), 1U);
    for (const Page& page : trial.pages()) {
        EXPECT_THAT(page.line("Kryterium:"), ElementsAre("Kryterium:", "Indeks zawiera", "CEM"));
        EXPECT_THAT(page.line("Symbol CN/PKWiU zawiera"), ElementsAre("Symbol CN/PKWiU zawiera", "23.5"));
        EXPECT_THAT(page.line("Rodzaj towaru"), ElementsAre("Rodzaj towaru", "Usługa"));
        EXPECT_THAT(page.line("Cena", 1), ElementsAre("Cena", "< 18,90"));
        EXPECT_THAT(page.line("Stawka VAT"), ElementsAre("Stawka VAT", "zwolnione"));
        EXPECT_THAT(page.line("Stan"), ElementsAre("Stan", ">= 12.5"));
        EXPECT_TRUE(page.has("Powyżej minimalnego stanu"));
        EXPECT_THAT(page.line("Narzut"), ElementsAre("Narzut", "> 25"));
    }
}

TEST(Goods, ReportTheOldRatesOfTheWindowAsTheyPrintToday) {
    const std::pair<int, const char*> cases[] = {{1, "23%"}, {2, "7%"}, {3, "8%"}, {4, "5%"}, {5, "0%"}};
    for (const auto& [code, rate] : cases) {
        // Only the seventh criterion is ticked. Its value is a code and not a rate: with code 2
        // the text after the label must be 7%.
        Trial trial(job, R"({"args": {"1": {"Zaznacznik": {"$array": 10, "fill": false, "7": true},
                                            "Filtr": {"$array": 10, "7": )" +
                             std::to_string(code) + "}}}}");
        trial.append(listed, {INDEX.is("CEM-25")});
        trial.run();
        EXPECT_EQ(trial.page().after("Stawka VAT"), rate) << code;
    }
}

TEST(Goods, TheSignatureAloneNamesNoWarehouse) {
    for (int rows = 40;; ++rows) {
        Trial trial(job, R"({"variables": {"cDomyslnyMagazyn": "SKLEP"}})");
        addRows(trial, rows, {INDEX.is("CEM-25"), NAZWA.is("Cement")});
        trial.run();
        if (trial.page(-1).has("CEM-25")) continue;

        // The page with the signature has the bare title. The warehouse is named on the first
        // page, where the rows are.
        const Page page = trial.page(-1);
        EXPECT_TRUE(page.has("Kartoteka towarów"));
        EXPECT_FALSE(page.has("L.p.") || page.has("Kryterium:"));
        EXPECT_LE(trial.page(-2).box(std::to_string(rows)).bottom, 250);
        EXPECT_TRUE(trial.page(1).has("Kartoteka towarów - Magazyn SKLEP"));
        break;
    }
}

/// A ticked amount that is no number is the error named, though the window lacks its comparison sign too: the sign is
/// read after the amount, whatever order a compiler takes.
TEST(WarehouseLists, NameAWrongAmountRatherThanTheSignThatIsMissing) {
    // The positions depend on the window: 6 and 8 are the price and the stock of the goods list, 5
    // is a price of the price list. The empty znak would leave each of them without its sign.
    const struct {
        std::string job;
        int criterion;
    } cases[] = {
        {listJob("DRUKUJMTOWARY", R"(, "znak": [])"), 6},
        {listJob("DRUKUJMTOWARY", R"(, "znak": [])"), 8},
        {listJob("DRUKUJMCENNIK", R"(, "znak": [])", R"(, "BUDREX", null, null)"), 5},
    };
    for (const auto& [call, criterion] : cases) {
        const std::string n = std::to_string(criterion);
        Trial trial(call, R"({"args": {"1": {"Zaznacznik": {"$array": 10, ")" + n + R"(": true},
                                             "Filtr": {"$array": 10, ")" +
                              n + R"(": "tekst"}}}})");
        addRows(trial, 3, {INDEX.is("CEM-25"), NAZWA.is("Cement")});
        // On failure substr(10, 13) steps over the ten characters before the job's name and prints
        // the name, which has thirteen letters in all three cases.
        EXPECT_THAT([&] { trial.run(); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("Filtr[" + n + "]: expected a number")))
            << call.substr(10, 13) << " " << criterion;
    }
}

}  // namespace
}  // namespace selvane::test::stock
