/*
 * Runs the stocktaking job for VAT purposes and checks its rows, totals and headings. Its rows
 * carry net and VAT amounts of their own next to price and quantity, and both are totalled. Tests
 * append goods to the listed area, run the trial and then read the page; amounts() yields
 * hundredths, written here as 57'60 for 57.60.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

const std::string job = listJob("DRUKUJMARKUSZDLACELOWVAT", R"(, "nKategoria": 2, "lWszystkieMagazyny": true,
                                                              "cMagazyn": "GLOWNY", "dData": "2026-03-31")");

void addGoods(Trial& trial, const char* index, double price, double net = 100, double vat = 23) {
    trial.append(listed, {MAGAZYN.is("GLOWNY"), INDEX.is(index), NAZWA.is(Text("Nazwa ") + Text(index)), ILOSC.is(2),
                          CENA.is(price), STAWKAVAT.is(22), NETTO.is(net), VAT.is(vat)});
}

TEST(VatStocktaking, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        // One index serves all rows because this list names the goods in every row. The price is 1
        // since rows priced 0 would be left out.
        trial.append(listed, {INDEX.is("CEM-25"), NAZWA.is(row.text), CENA.is(1), NETTO.is(row.amount)});
    };
    expectEveryRowOnce({.job = job, .addRow = addRow, .totalLabel = "Razem", .longText = 60});
}

TEST(VatStocktaking, EveryRowNamesItsGoodsAndRowsWithoutAPriceAreLeftOut) {
    Trial trial(job);
    addGoods(trial, "CEM-25", 14.2, 28.4, 6.53);
    // Left out for its price, although it brings the default net of 100 and VAT of 23; counted,
    // they would show in both totals.
    addGoods(trial, "CEM-25", 0);
    addGoods(trial, "CEM-25", 14.6, 29.2, 6.72);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("28,40"),
                ElementsAre("1", "CEM-25", "Nazwa CEM-25", "2,000", "szt.", "14,20", "23%", "28,40", "6,53"));
    EXPECT_EQ(page.line("29,20").front(), "2");
    // 28.40 + 29.20 = 57.60 net and 6.53 + 6.72 = 13.25 VAT.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(57'60, 13'25));
    EXPECT_TRUE(page.has("L.p"));
    EXPECT_TRUE(page.has("Spis z natury dla celów VAT"));
    EXPECT_TRUE(page.has("na dzień 31-03-2026 według ceny sprzedaży"));
    EXPECT_TRUE(page.has("(sporządził)"));
}

TEST(VatStocktaking, AllRowsAreWantedWhateverTheirPrice) {
    // The switch is given with the trial's settings here, so it is in place before the job starts.
    Trial trial(job, R"({"variables": {"lSpisZNaturyDrukujWszystkie": true}})");
    addGoods(trial, "GRATIS", 0, 0, 0);
    trial.run();

    EXPECT_EQ(trial.page().line("GRATIS").front(), "1");
}

}  // namespace
}  // namespace selvane::test::stock
