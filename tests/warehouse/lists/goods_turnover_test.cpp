/*
 * Prints the turnover of one article between two dates with DRUKUJMOBROTTOWAREM. The article comes
 * from the TOWAR record that the overrides put in WorkSpace, while the documents are rows of the
 * listed table. Besides the pages, the tests check the state left behind: the selected area and
 * its record.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

const std::string job = listJob("DRUKUJMOBROTTOWAREM", R"(, "OdData": "2026-01-01", "DoData": "2026-03-31")");
const std::string ofCement = R"({"args": {"1": {"WorkSpace": {"$area": "TOWAR", "record": {"INDEX": "CEM-25"}}}}})";

// Document n is printed as symbol, number, two-digit month and year, so the first is FA/1/03/2026.
// The stored rate of 22 comes out as 23%.
void addDocuments(Trial& trial, int count) {
    for (int n = 1; n <= count; ++n) {
        trial.append(listed, {ROK.is(2026), SYMBOL.is("FA"), MIESIAC.is(3), NUMER.is(n), NAZWA_SKR.is("BUDREX"),
                              DATA_DOK.is(Date(2026, 3, 5)), FAKTURA.is("F " + STRTRIM(n)),
                              DATA_FAKT.is(Date(2026, 3, 6)), ILOSC.is(n), CENA.is(18.9), STAWKAVAT.is(22)});
    }
}

TEST(GoodsTurnover, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) { trial.append(listed, {NAZWA_SKR.is(row.text)}); };
    expectEveryRowOnce({.job = job, .overrides = ofCement, .addRow = addRow, .longText = 40});
}

TEST(GoodsTurnover, ARowIsRuledAtItsTop) {
    Trial trial(job, ofCement);
    addDocuments(trial, 2);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("FA/1/03/2026"),
                ElementsAre("FA/1/03/2026", "05-03-2026", "F 1", "06-03-2026", "BUDREX", "1,000", "18,90", "23%"));
    const double top = page.box("FA/1/03/2026").top;
    EXPECT_TRUE(page.hasRule({0, top}, {2100, top}));
    // Rows are ruled at the top, so the columns are probed 20 below that edge, inside the row.
    // Nine edges bound the eight texts checked above.
    EXPECT_THAT(page.columnRules(top - 20), ElementsAre(0, 300, 500, 800, 1000, 1500, 1700, 1900, 2100));
    EXPECT_TRUE(page.has("Informacje o obrotach towaru Cement portlandzki CEM II 32,5 R, worek 25 kg (GLOWNY CEM-25)"));
    EXPECT_TRUE(page.has("Od: 01-01-2026  do: 31-03-2026"));
}

TEST(GoodsTurnover, ACompanyOutsideVatHasNoRates) {
    Trial trial(job, ofCement, R"({"company": {"vatPayer": false}})");
    addDocuments(trial, 1);
    trial.run();

    const Page page = trial.page();
    EXPECT_FALSE(page.has("Stawka VAT") || page.has("23%"));
    const double top = page.box("FA/1/03/2026").top;
    EXPECT_TRUE(page.hasRule({0, top}, {1900, top}));
    // Without the rate column, 200 wide, the table ends at 1900. This check makes sure that the
    // rule does not run on to the full width.
    EXPECT_FALSE(page.hasRule({0, top}, {2100, top}));
    EXPECT_THAT(page.columnRules(top - 20), ElementsAre(0, 300, 500, 800, 1000, 1500, 1700, 1900));
}

TEST(GoodsTurnover, TheTurnoverIsLeftOnItsRecord) {
    // The run starts on record 3 of 5. The report still prints document 1, then must leave the
    // area selected and back on record 3.
    Trial trial(job, ofCement, R"({"select": {"$area": "LISTA", "record": 3}})");
    addDocuments(trial, 5);
    trial.run();

    EXPECT_EQ(trial.area(listed).position(), 3);
    EXPECT_EQ(Area::selected(trial.host()).number(), trial.area(listed).number());
    EXPECT_TRUE(trial.page().has("FA/1/03/2026"));
}

TEST(GoodsTurnover, TheSignatureAloneNamesNoWarehouse) {
    for (int rows = 40;; ++rows) {
        Trial trial(job, ofCement);
        addDocuments(trial, rows);
        trial.run();
        if (trial.page(-1).has("BUDREX")) continue;

        const Page page = trial.page(-1);
        EXPECT_TRUE(page.has("Informacje o obrotach towaru Cement portlandzki CEM II 32,5 R, worek 25 kg (CEM-25)"));
        // No table stands between the heading and the signature here, so the signature is placed
        // from the line of dates: its bottom is 265 lower.
        EXPECT_EQ(page.box("Od: 01-01-2026  do: 31-03-2026").bottom + 65 - 80 - 250, page.box("(sporządził)").bottom);
        EXPECT_FALSE(page.has("Kontrahent"));
        break;
    }
}

}  // namespace
}  // namespace selvane::test::stock
