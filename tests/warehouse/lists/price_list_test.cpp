/*
 * Prints individual price lists with DRUKUJMCENNIK, either for a contractor, with goods in the
 * rows, or for an article, with contractors in the rows. After the window come three arguments:
 * the contractor, the article and the number of the price. The tests check how these choose
 * columns and title, which criteria are reported, and that wrong combinations are refused before a
 * page is printed.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const std::string members = R"(, "znak": ["<", ">", "=", ">="])";
const std::string ofContractor = listJob("DRUKUJMCENNIK", members, R"(, "BUDREX", null, null)");
// The blanks around Cement are deliberate input for the title test, which expects the name without
// them.
const std::string ofGoods = listJob("DRUKUJMCENNIK", members, R"(, null, ["GLOWNY", " Cement ", "CEM-25"], null)");

// Price 0 prints all four prices side by side, while 2 or 3 prints that one alone.
std::string withPrice(int price) {
    return R"({"args": {"4": )" + std::to_string(price) + "}}";
}

// The first price is in WARTOSC, without a digit; the other three are in WARTOSC2 to WARTOSC4.
// DEKARZ is a short name, for which the list of an article prints the full one.
void addPrices(Trial& trial) {
    trial.append(listed, {INDEX.is("CEM-25"), NAZWA.is("Cement"), NAZWA_SKR.is("DEKARZ"), WARTOSC.is(18.9),
                          WARTOSC2.is(17.5), WARTOSC3.is(16.9), WARTOSC4.is(16.4)});
}

TEST(PriceList, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(listed, {INDEX.is("CEM-25"), NAZWA.is(row.text), WARTOSC.is(row.amount)});
    };
    expectEveryRowOnce({.job = ofContractor, .addRow = addRow, .longText = 150});
}

TEST(PriceList, TheArgumentsChooseTheLayout) {
    struct Case {
        const std::string& job;
        int price;
        std::vector<std::string> line;
        std::vector<double> edges;
    };
    // The prices share the width from 1300 to 2100: four columns of 200, or a single one of 800. A
    // list for an article has no index column, so the edge at 500 goes.
    const Case cases[] = {
        {ofContractor,
         0,
         {"CEM-25", "Cement", "18,90", "17,50", "16,90", "16,40"},
         {0, 500, 1300, 1500, 1700, 1900, 2100}},
        {ofContractor, 3, {"CEM-25", "Cement", "16,90"}, {0, 500, 1300, 2100}},
        {ofGoods,
         0,
         {"Usługi Dekarskie Grzegorz Ślęzak", "18,90", "17,50", "16,90", "16,40"},
         {0, 1300, 1500, 1700, 1900, 2100}},
        {ofGoods, 2, {"Usługi Dekarskie Grzegorz Ślęzak", "17,50"}, {0, 1300, 2100}},
    };
    for (const Case& c : cases) {
        Trial trial(c.job, withPrice(c.price));
        addPrices(trial);
        trial.run();

        const Page page = trial.page();
        EXPECT_THAT(page.line(c.line.front()), ElementsAreArray(c.line)) << c.price;
        EXPECT_THAT(page.columnRules(page.box(c.line.front()).bottom + 20), ElementsAreArray(c.edges)) << c.price;
        // Hurtowa is the heading of the second price, so it shows with all prices or with price 2,
        // but not with price 3.
        EXPECT_EQ(page.has("Hurtowa"), c.price == 0 || c.price == 2) << c.price;
    }
}

// Blanks are not treated alike. The code "SKLEP " keeps its trailing blank, which gives two before
// Sklep, but the article's name is printed trimmed.
TEST(PriceList, TheTitleNamesTheSubjectAndTheWarehouseAsTheyStand) {
    Trial contractor(ofContractor,
                     R"({"variables": {"cDomyslnyMagazyn": "SKLEP ", "cDomyslnyMagazynNazwa": "Sklep"}})");
    addPrices(contractor);
    contractor.run();
    EXPECT_TRUE(contractor.page().has("Cennik indywidualny dla BUDREX [SKLEP  Sklep]"));

    Trial goods(ofGoods);
    addPrices(goods);
    goods.run();
    EXPECT_TRUE(goods.page().has("Cennik indywidualny dla Cement [GLOWNY Magazyn główny]"));
}

TEST(PriceList, APriceWithoutANameHasNoCriterion) {
    const std::string ticked = R"({"args": {"1": {"Zaznacznik": [false, true, true, true, true, false, false],
                                                  "Filtr": ["", "BUD", 0, 10, 12.5, 0, 0]}}})";
    // The second price has an empty name, so its criterion, "> 12,50", is dropped although
    // position 5 is ticked.
    Trial trial(ofContractor, ticked,
                R"({"variables": {"aCenySprzedazy": ["Detaliczna", "", "Specjalna", "Promocyjna"]}})");
    addPrices(trial);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("Kryterium"), ElementsAre("Kryterium", "Kontrahent", "BUD"));
    EXPECT_THAT(page.line("Detaliczna", 1), ElementsAre("Detaliczna", "< 10,00"));
    EXPECT_EQ(page.count("> 12,50"), 0);
    // The table's head follows directly on the Detaliczna line, so the dropped criterion leaves no
    // gap.
    EXPECT_EQ(page.box("Detaliczna", 1).bottom - 20, page.box("Indeks").top + 20);  // 20 under the head's top

    Trial none(ofContractor);
    addPrices(none);
    none.run();
    EXPECT_FALSE(none.page().has("Kryterium"));
}

TEST(PriceList, ASignatureWithoutRoomTakesAPageWithTheTitleAlone) {
    const std::string ticked = R"({"args": {"1": {"Zaznacznik": [true], "Filtr": ["CEM"]}}})";
    for (int rows = 40;; ++rows) {
        Trial trial(ofContractor, ticked);
        addRows(trial, rows, {INDEX.is("CEM-25"), NAZWA.is("Cement"), WARTOSC.is(18.9)});
        trial.run();
        if (trial.page(-1).has("CEM-25")) continue;

        EXPECT_LE(trial.page(-2).box("CEM-25", -1).bottom, 250);
        const Page last = trial.page(-1);
        const Rect title = last.box("Cennik indywidualny dla BUDREX [GLOWNY Magazyn główny]");
        EXPECT_FALSE(last.has("Kryterium") || last.has("Indeks"));
        // With neither criteria nor table on the page, the signature hangs from the title, 230
        // lower.
        EXPECT_EQ(title.bottom + 60 - 70 - 220, last.box("(sporządził)").bottom);
        break;
    }
}

TEST(PriceList, RefusesArgumentsThatNameNoSubjectOrNoPrice) {
    // In turn: no subject, two subjects at once, and a price number above 4. Just one of
    // contractor and article must be given.
    const std::string wrong[] = {
        listJob("DRUKUJMCENNIK", members, R"(, null, null, null)"),
        listJob("DRUKUJMCENNIK", members, R"(, "BUDREX", ["GLOWNY", "Cement", "CEM-25"], null)"),
        listJob("DRUKUJMCENNIK", members, R"(, "BUDREX", null, 5)"),
    };
    for (const std::string& job : wrong) {
        Trial trial(job);
        addPrices(trial);
        EXPECT_THROW(trial.run(), Error);
        EXPECT_TRUE(trial.pages().empty());
    }
}

}  // namespace
}  // namespace selvane::test::stock
