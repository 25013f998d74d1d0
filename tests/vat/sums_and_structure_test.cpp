/*
 * Builds calls of the three printouts as JSON text, runs them through a trial and reads the
 * printed page back by captions, amounts and boxes. A second JSON text overrides parts of the
 * first, with the arguments counted from 1. The page can be read only after the run. Heights grow
 * upwards, so the upper of two rows has the greater top and the distances between rows come out
 * positive.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

// The sums of the registers, the structure of sales and the simplified register.
namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A row of sums: its caption, and the amounts from position 2 on.
std::string sumsRow(const std::string& caption, int amounts, const std::string& more = "") {
    // The amount at a position is the number of that position: with 16 amounts, position 5 prints
    // as 5,00 and position 17 as 17,00. A test can therefore tell from a printed amount where in
    // the row it came from. What is added after them must bring its own leading comma.
    std::string row = R"([")" + caption + '"';
    for (int position = 2; position < 2 + amounts; ++position) row += ", " + std::to_string(position);
    return row + more + "]";
}

// The title is spliced in as JSON, so a caller passes a text with its quotation marks, or null for
// the default heading. The criteria are the third argument, which overrides address as "3".
std::string registerSums(const std::vector<std::string>& rows, const std::string& title = "null") {
    std::string list;
    for (const std::string& row : rows) list += (list.empty() ? "" : ", ") + row;
    return R"({"call": "DRUKUJZESTAWIENIE", "args": [[)" + list + R"(], [[0, 10, 20, 30], [0, 40, 0, 60]],
        {"numerEwidencji": 0, "Zaznacznik": {"$array": 12, "fill": false}, "Filtr": {"$array": 12},
         "FiltrNazwaKonta": ""}, )" +
           title + "]}";
}

TEST(VatRegisterSumsPage, WidensToTheAdditionalRatesWhenAnyRowHasThem) {
    const struct {
        std::string more;  ///< After position 17.
        int columns;
        double rowHeight;
    } cases[]{{"", 13, 30}, {", 0, 0, 0, 0, 0, 0, 0, 0", 13, 30}, {", 0, 0, 0, 0, 0, 0, 0, 0, 0, 5", 21, 28}};
    // Eight zeros after position 17 leave the table at 13 columns. A single value other than zero,
    // in the second row alone, widens it to 21 for both rows and lowers them from 30 to 28.
    for (const auto& [more, columns, rowHeight] : cases) {
        SCOPED_TRACE(more);
        Trial trial(registerSums({sumsRow("Pierwszy", 16), sumsRow("Drugi", 16, more)}));
        trial.run();
        const Page page = trial.page();
        const double width = 1460.0 / columns;
        EXPECT_EQ(page.box("Pierwszy").top - page.box("Drugi").top, rowHeight);
        // Position k + 4 in rate column k, 5 short of its right edge.
        for (const int k : {1, 9, 13}) {
            // Both rows print the same amounts, so the left edge and the width are the same
            // whichever row the lookup finds. A column is about 112.3 wide with 13 columns and
            // 69.5 with 21, hence the tolerance.
            const Rect cell = page.item(std::to_string(k + 4) + ",00").field;
            EXPECT_NEAR(cell.left, 1490 + (k - 1) * width, 1e-9) << k;
            EXPECT_NEAR(cell.width(), width - 5, 1e-9) << k;
        }
        // The net of the gross, net and VAT, and of the rates.
        EXPECT_EQ(page.count("Netto"), columns == 13 ? 7 : 11);
    }
}

TEST(VatRegisterSumsPage, RulesOffTheGroupsOfTheFullListOfRegisters) {
    for (const int count : {21, 22, 23}) {
        SCOPED_TRACE(count);
        std::vector<std::string> rows;
        for (int row = 1; row <= count; ++row) rows.push_back(sumsRow("R" + std::to_string(row), 16));
        Trial trial(registerSums(rows));
        trial.run();
        const Page page = trial.page();
        for (int row = 1; row < count; ++row) {
            // The wider step of 45 comes after rows 1, 7, 8 and 16, and only when there are
            // exactly 22 rows. Lists of 21 and 23 rows keep the even step of 30 throughout.
            const bool group = count == 22 && (row == 1 || row == 7 || row == 8 || row == 16);
            const double step = page.box("R" + std::to_string(row)).top - page.box("R" + std::to_string(row + 1)).top;
            EXPECT_EQ(step, group ? 45 : 30) << row;
        }
        expectSoundPages(trial);
    }
}

TEST(VatRegisterSumsPage, TakesTheShareOfTheYearBeforeAndPrintsTheInputVatEvenAsZero) {
    const struct {
        double share, other;
        const char* printed;
    } cases[]{{100, 87, "87%"}, {0, 87, "0%"}, {64, 100, "64%"}};
    // In these cases the lower of the two shares is printed. A share of 0 counts as a value: it
    // prints as 0% and does not give way to the other share of 87.
    for (const auto& [share, other, printed] : cases) {
        Trial trial(registerSums({}), R"({"Opcje": {"ukryjWartoscZero": true}})");
        trial.update(table::FIRMA, {}, {WSP_SPVAT.is(share), WSP_SPVATA.is(other)});
        trial.run();
        const Page page = trial.page();
        EXPECT_EQ(page.after("Udział sprzedaży opodatkowanej w sprzedaży ogółem w poprzednim roku na podstawie art. 90 "
                             "ustawy"),
                  printed);
        // The 10 stands in the first row of the second argument, the 0 and the 60 in its second
        // row. The zero has to be printed although the options hide zeros.
        EXPECT_THAT(page.amounts("a) związane z czynnościami opodatkowanymi"), ElementsAre(10'00));
        EXPECT_THAT(page.amounts("b) związane z czynnościami opodatkowanymi i zwolnionymi", 2), ElementsAre(0));
        EXPECT_THAT(page.amounts("b) od nabycie towarów i usług pozostałych"), ElementsAre(60'00));
        EXPECT_TRUE(page.has("Rejestry VAT - sumy 2026"));
        expectHostAtRest(trial);
    }
}

TEST(VatRegisterSumsPage, WritesItsOwnCriteria) {
    Trial trial(registerSums({sumsRow("R", 16)}, R"("Zakupy")"), R"({"args": {"3": {
        "Zaznacznik": {"1": true, "2": true, "3": true, "4": true, "7": true, "12": true},
        "Filtr": {"1": 3, "2": 1, "3": 2, "4": true, "7": " BUDREX ", "12": "MPP"}}}})");
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Zakupy - sumy 2026"));
    // Month and quarter share the first line, and the next two criteria follow 50 apart. The name
    // in the filter has spaces around it, which the printed criterion drops.
    EXPECT_THAT(page.line("Kryterium:"), ElementsAre("Kryterium:", "Miesiąc VAT - Marzec", "Kwartał VAT - I kwartał"));
    EXPECT_EQ(page.box("Kwartał VAT - I kwartał").left, 1100);
    EXPECT_EQ(page.box("Dokumenty z korektą").top, page.box("Kryterium:").top - 50);
    EXPECT_EQ(page.box("Kontrahent - BUDREX").top, page.box("Kryterium:").top - 100);
    // A title leaves out the types of register, and the marking is never shown.
    EXPECT_FALSE(page.contains("Typ rejestru"));
    EXPECT_FALSE(page.contains("MPP"));
}

std::string structure(const std::string& extra) {
    std::string rows;
    for (int row = 1; row <= 7; ++row) {
        // Row 4 alone takes the extra rates, and it is the row printed as the share: 400, 5 and,
        // if given, 1.5. A sum of the seven rows would show 2800 instead of 400.
        rows += std::string(rows.empty() ? "" : ", ") + "[\"\", \"\", " + std::to_string(row) + "00, 0, 0, 0, 0, 5" +
                (row == 4 ? extra : "") + "]";
    }
    return R"({"call": "DRUKUJSTRUKTURE", "args": [2, {"$array": 12, "2": [)" + rows +
           R"(]}, {"$array": 12, "2": [123.4, 100, 0]}], "Opcje": {"ukryjWartoscZero": true}})";
}

TEST(VatSalesStructure, AddsTheFourAdditionalRatesTogetherWhenAnyHasAValue) {
    for (const auto& [extra, columns] :
         {std::pair{"", 6}, std::pair{", 0, 0, 0, 0", 6}, std::pair{", 0, 0, 1.5, 0", 10}}) {
        SCOPED_TRACE(extra);
        Trial trial(structure(extra));
        trial.run();
        const Page page = trial.page();
        // Six columns are 250 wide and put the 0% column at 1600; ten are 150 wide and put it at
        // 1200. Four extra rates that are all zero do not widen the table.
        const double width = 1500.0 / columns;
        EXPECT_EQ(page.box("0%").left, 600 + 4 * width);
        EXPECT_EQ(page.box("Zwolnione").width(), width);
        EXPECT_EQ(page.has("1,50"), columns == 10);
        EXPECT_EQ(page.count("5,00"), 7);
        // Zeros are hidden in the cells and the totals alike.
        const std::vector<Grosze> shares{400'00, 5'00, 1'50};
        EXPECT_EQ(page.amounts("Udział %"), std::vector(shares.begin(), shares.begin() + (columns == 10 ? 3 : 2)));
        EXPECT_THAT(page.line("Brutto", -1), ElementsAre("Brutto", "123,40", "Netto", "100,00", "VAT"));
        EXPECT_TRUE(page.has("Struktura miesiąca Luty 2026"));
    }
}

TEST(VatSalesStructure, NamesTheQuarterWhenItIsSettledSoButShowsTheMonthsFigures) {
    // The first of the four flags is the quarter that February falls in. Only the heading changes:
    // the figures are still those handed over at position 2 for February.
    Trial trial(structure(""), R"({"variables": {"Vat_KW": [true, false, false, false]}})");
    trial.run();
    EXPECT_TRUE(trial.page().has("Struktura kwartału I 2026"));
    EXPECT_THAT(trial.page().amounts("Udział %"), ElementsAre(400'00, 5'00));
}

const char* const simplified = R"({"call": "DRUKUJEWIDENCJEUPROSZCZONA", "tables": {"EWIDUPR": [
    {"DATA_ZDAR": "2026-01-15", "NAZWA_SKR": "BUDREX", "NUMER_DOK": "R/1", "DATA": "2026-01-15", "BRUTTO": 10,
     "NARAST": 10}]},
    "args": [{"WorkSpace": {"$area": "EWIDUPR"}, "Zaznacznik": {"$array": 12, "fill": false}, "Filtr": {"$array": 12}}]})";

TEST(SimplifiedVatRegister, SetsItsCriteriaBesideTheirCaption) {
    const struct {
        const char* overrides;
        Strings criteria;
        double drop;  ///< Of the column heads below the page header, beyond the 100 that they always keep.
    } cases[]{
        {"{}", {}, 0},
        {R"({"args": {"1": {"Zaznacznik": {"2": true}, "Filtr": {"2": 4}}}})", {"Kwartał VAT - IV kwartał"}, 60},
        {R"({"args": {"1": {"Zaznacznik": {"1": true, "2": true}, "Filtr": {"1": 11, "2": 4}}}})",
         {"Miesiąc VAT - Listopad", "Kwartał VAT - IV kwartał"},
         110},
    };
    std::optional<double> heads;  ///< How far under the page header the heads begin without criteria.
    // The case without criteria has to come first, as it sets the distance that the later cases
    // are measured against. One criterion lowers the heads by 60, two by 110.
    for (const auto& [overrides, criteria, drop] : cases) {
        SCOPED_TRACE(overrides);
        Trial trial(simplified, overrides);
        trial.run();
        const Page page = trial.page();
        const double below = page.box("Ewidencja uproszczona dla celów podatku VAT 2026").bottom - 20;
        EXPECT_EQ(page.has("Kryterium:"), !criteria.empty());
        if (!criteria.empty()) {
            EXPECT_EQ(page.box("Kryterium:").top, below);
            EXPECT_EQ(page.find(criteria.back()).front().field.left, criteria.size() > 1 ? 1050 : 250);
        }
        if (!heads) heads = below - page.box("Kontrahent").top;
        EXPECT_EQ(below - page.box("Kontrahent").top, *heads + drop);
    }
}

// Two ways to print nothing: a table without rows, and a dialog that is cancelled although there
// is a row. Both start with another area selected, at record 3, so that a return to it can be told
// from staying in EWIDUPR.
TEST(SimplifiedVatRegister, PrintsNoPageWithoutRowsAndGoesBackToTheCallersArea) {
    Trial empty(simplified, R"({"tables": {"EWIDUPR": []}, "select": {"$area": "KLIENT", "record": 3}})");
    empty.run();
    EXPECT_THAT(empty.pages(), IsEmpty());
    expectHostAtRest(empty);

    Trial cancelled(simplified, R"({"dialogs": [{"cancel": true}], "select": {"$area": "KLIENT", "record": 3}})");
    cancelled.run();
    EXPECT_THAT(cancelled.pages(), IsEmpty());
    expectHostAtRest(cancelled);
}

}  // namespace
}  // namespace selvane::test
