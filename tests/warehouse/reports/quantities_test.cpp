/*
 * Checks three reports on quantities: the year's turnover by contractor, the total stock of goods
 * and the total turnover of goods. The tests fill the listed area, run the job and compare texts
 * and coordinates, with y falling down the page. For the contractors they also check that the
 * host's cursor returns to where it was; for the total turnover they vary the arguments that
 * choose dates and titles.
 */
#include "warehouse/reports/stock_report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Documents and invoices are separate values, so a test can give them opposite signs and see which
// one a rule depends on.
void addTurnover(Trial& trial, const Text& contractor, double quantity, double documents, double invoices) {
    trial.append(listed, {NAZWA_SKR.is(contractor), SYMBOL.is("WZ"), WALUTA.is("PLN"), ILOSC.is(quantity),
                          WARTOSC_D.is(documents), WARTOSC_F.is(invoices)});
}

/// The host may leave its cursor anywhere; the year's listing starts at its first record all the same.
TEST(ContractorTurnover, ListsTheWholeAreaWhereverItStands) {
    Trial trial(contractorTurnoverJob);
    addTurnover(trial, "BUDREX", 1418.5, 48211.35, 59299.96);
    addTurnover(trial, "DEKARZ", 386, 8930.4, 10984.39);
    addTurnover(trial, "OGRODY", 54, 2466.2, 3033.43);
    // Leaves the cursor on the last record; a listing that began there would miss BUDREX and
    // DEKARZ.
    trial.area(listed).goTo(3);
    // Without this the check of the position after the run would prove nothing.
    ASSERT_EQ(trial.area(listed).position(), 3);
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Podsumowanie obrotów z kontrahentami [2026 rok]"));
    EXPECT_THAT(page.line("BUDREX"), ElementsAre("BUDREX", "WZ", "PLN", "1 418,500", "48 211,35", "59 299,96"));
    // The full name and address form a second line right under the short name.
    EXPECT_EQ(page.box("Przedsiębiorstwo Budowlane BUDREX-PROSNA Spółka z o.o., ul. Murarska 8, 62-800 Kalisz").top,
              page.box("BUDREX").bottom);
    // One record takes 80, both of its lines together.
    EXPECT_EQ(page.box("DEKARZ").top, page.box("BUDREX").top - 80);
    // 48211.35 + 8930.40 + 2466.20 = 59607.95 and 59299.96 + 10984.39 + 3033.43 = 73317.78.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(59607'95, 73317'78));
    // The run went through all records, yet the cursor is back on the third.
    EXPECT_EQ(trial.area(listed).position(), 3);
    expectHostAtRest(trial);
}

/// The sums end 100 left of the row amounts, as does the quantity, whose caption is centred over what it leaves.
TEST(ContractorTurnover, KeepsItsNarrowBoxes) {
    Trial trial(contractorTurnoverJob);
    addTurnover(trial, "BUDREX", 1418.5, 48211.35, 59299.96);
    trial.run();

    const Page page = trial.page();
    EXPECT_EQ(page.box("1 418,500").right, 1295);
    EXPECT_EQ(page.box("Ilość").left, 1050);
    // The column runs from 1050 to 1400, but the caption's box stops at 1300, and the quantity
    // ends 5 before that.
    EXPECT_EQ(page.box("Ilość").right, 1300);
    EXPECT_EQ(page.box("48 211,35", 1).right, 1745);
    // The second occurrence is the sum, 100 left of the row's amount above.
    EXPECT_EQ(page.box("48 211,35", 2).right, 1645);
    EXPECT_EQ(page.box("59 299,96", 2).right, 1995);
    const double y = page.box("BUDREX").bottom;
    EXPECT_THAT(page.columnRules(y + 20), ElementsAre(0, 500, 850, 1050, 1400, 1750, 2100));
    // Within the address line only the outer rules remain, as that text runs across the columns.
    EXPECT_THAT(page.columnRules(y - 20), ElementsAre(0, 2100));
    EXPECT_TRUE(page.hasRule({500, y}, {2100, y}));
}

/// Only the documents' value brings the carried row, not the invoices'.
TEST(ContractorTurnover, CarriesAPositiveValueOfDocuments) {
    const struct {
        double documents;
        double invoices;
        bool carried;
    } cases[] = {{10, -10, true}, {-10, 10, false}, {0, 10, false}};
    for (const auto& c : cases) {
        Trial trial(contractorTurnoverJob);
        for (int n = 0; n < 40; ++n) addTurnover(trial, "BUDREX", 1, c.documents, c.invoices);
        trial.run();
        EXPECT_EQ(trial.page(2).has("Przeniesienie z poprzedniej strony"), c.carried) << c.documents;
        // Both totals are printed whatever the carried row does: in the first case 400.00 and
        // -400.00.
        EXPECT_THAT(trial.page(2).amounts("Razem"), ElementsAre(grosze(40 * c.documents), grosze(40 * c.invoices)));
    }
}

TEST(TotalQuantity, PrintsTheStockAndCountsTheWarehouses) {
    Trial trial(totalQuantityJob, totalQuantityFields);
    // MAGAZYN is filled with a number here: this report prints a count of warehouses in that
    // column.
    trial.append(listed, {INDEX.is("FARBA-10"), NAZWA.is("Farba lateksowa biała, wiadro 10 l"), SWW.is("20.30.11.0"),
                          STAN.is(70), JM.is("szt."), MAGAZYN.as<double>().is(2)});
    // The name is far too long for its column, and a stock of 0 must still print as "0,000".
    trial.append(listed, {INDEX.is("SLOMA"), NAZWA.is(Text("Słoma prasowana w kostkach ").repeated(6)), STAN.is(0),
                          MAGAZYN.as<double>().is(1)});
    // Stands last so that the height of the row above can be measured: 40, hence the long name did
    // not make it taller.
    trial.append(listed, {INDEX.is("PIASEK")});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("FARBA-10"),
                ElementsAre("FARBA-10", "Farba lateksowa biała, wiadro 10 l", "20.30.11.0", "70,000", "szt.", "2"));
    EXPECT_THAT(page.line("SLOMA"), testing::Contains("0,000"));
    EXPECT_EQ(page.box("SLOMA").top, page.box("FARBA-10").top - 40);
    EXPECT_EQ(page.box("PIASEK").top, page.box("SLOMA").top - 40);
    EXPECT_THAT(page.columnRules(page.box("SLOMA").bottom + 20), ElementsAre(0, 400, 1000, 1300, 1500, 1700, 2100));
}

// Builds the job with the dates, the switches for the two dates and then the titles. The last
// parameter holds two arguments, the array of titles and a number, so that a test can vary them
// together.
std::string totalTurnover(const std::string& set, const std::string& titles = R"(["Przychody", "Rozchody"], 2)") {
    return listJob("DRUKUJMRAPORTOP", "", R"(, ["2026-03-01", "2026-03-31"], )" + set + ", " + titles);
}

/// The dates are trimmed and run together with their labels; without either there is no line.
TEST(TotalTurnover, SaysWhichDocumentDatesItCovers) {
    const struct {
        const char* set;
        const char* line;
    } cases[] = {{"[true, true]", "Data dokumentu od 01-03-2026    do 31-03-2026"},
                 {"[true, false]", "Data dokumentu od 01-03-2026"},
                 {"[false, true]", "Data dokumentu do 31-03-2026"},
                 {"[false, false]", ""}};
    for (const auto& c : cases) {
        Trial trial(totalTurnover(c.set));
        trial.append(listed, {MAGAZYN.is("GLOWNY"), INDEX.is("CEM-25")});
        // Ninety more rows fill a second page, because the line with the dates must be repeated
        // there.
        addRows(trial, 90, {MAGAZYN.is("GLOWNY")});
        trial.run();

        for (const int sheet : {1, 2}) {
            const Page page = trial.page(sheet);
            const double titleBottom = page.box("Rozchody").bottom;
            // The empty text stands for no line at all, so there is no box to look up.
            const bool dated = *c.line != '\0';
            if (dated) {
                EXPECT_EQ(page.box(c.line).bottom, titleBottom - 40) << c.set;
            }
            // The captions start 50 below the title when a line of dates comes between, otherwise
            // 10 below.
            EXPECT_EQ(page.box("Magazyn").top, titleBottom - (dated ? 50 : 10)) << c.set;
        }
    }
}

TEST(TotalTurnover, WrapsTheNameAndKeepsTheRestOnTheFirstLine) {
    Trial trial(totalTurnover("[true, true]", R"(["Przychody", ""], 2)"));
    trial.append(listed, {MAGAZYN.is("GLOWNY"), INDEX.is("CEM-25"), JM.is("szt."), NAZWA.is(linesOfText(3)),
                          SWW.is("23.51.12.0"), ILOSC.is(236.8)});
    trial.append(listed, {MAGAZYN.is("SKLEP"), INDEX.is("FARBA-10")});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("CEM-25"), ElementsAre("GLOWNY", "CEM-25", "szt.", "wiersz 1", "23.51.12.0", "236,800"));
    EXPECT_EQ(page.box("wiersz 3").bottom, page.box("CEM-25").bottom - 80);
    // Three lines of 40 make the row 120 high.
    EXPECT_EQ(page.box("SKLEP").top, page.box("CEM-25").top - 120);
    // The dates stand 40 below the second title, so 100 here means that the empty title still
    // takes 60.
    EXPECT_EQ(page.box("Data dokumentu od").bottom, page.box("Łączne obroty towarami").bottom - 100)
        << "an empty second title takes its line";
}

TEST(TotalTurnover, RefusesASecondTitleThatIsNotThere) {
    // The number is 3 while the array holds two titles; the error names the array, which is the
    // fourth argument.
    Trial trial(totalTurnover("[true, true]", R"(["Przychody", "Rozchody"], 3)"));
    EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("argument 4")));
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
}

}  // namespace
}  // namespace selvane::test::stock
