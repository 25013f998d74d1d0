/*
 * Checks the turnover listing, line by line and summed, each in its two forms: the goods of one
 * contractor or the contractors of one goods item. The tests append document lines or sums to the
 * listed table, run a Trial and read back texts, columns and totals. Names and addresses in the
 * headings are not in those rows, so the checks also show that the reports look them up. Rows are
 * told apart by document number, index or name, and a test that changes a row does so after
 * appending it and before run().
 */
#include "warehouse/reports/stock_report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Given as overrides, this takes the rate column out of the listing.
const std::string notVatPayer = R"({"company": {"vatPayer": false}})";

TEST(TurnoverListing, NamesTheGoodsOfAContractorsLines) {
    Trial trial(turnoverJob);
    // The value agrees with the price: 120 at 18,90 is 2268. The row holds only the short name
    // BUDREX, so the full name and the address expected below come from a lookup.
    trial.append(listed, documentLine(120, 2268, "Cement portlandzki"));
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.texts(), IsSupersetOf({"Zestawienie obrotów dla kontrahenta BUDREX",
                                            "Przedsiębiorstwo Budowlane BUDREX-PROSNA Spółka z o.o.",
                                            "ul. Murarska 8, 62-800 Kalisz"}));
    // The rate is set as 22 in the row but printed as 23%, so the field is not simply copied to
    // the page.
    EXPECT_THAT(page.line("WZ/7/03/2026"),
                ElementsAre("WZ/7/03/2026", "05-03-2026", "GLOWNY / CEM-25", "18,90", "120,000", "szt.", "2 268,00",
                            "23%", "05-03-2026", "7/03/2026"));
    EXPECT_EQ(page.box("Cement portlandzki").top, page.box("WZ/7/03/2026").bottom);
    // The goods' name starts 5 to the right of the column rule at 400.
    EXPECT_EQ(page.box("Cement portlandzki").left, 405);
    EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "120,000", "2 268,00"));
}

TEST(TurnoverListing, NamesTheContractorOfAGoodsItemsLines) {
    Trial trial(turnoverOfGoodsJob);
    trial.append(listed, documentLine(120, 2268));
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.texts(), IsSupersetOf({"Zestawienie obrotów dla towaru CEM-25 z magazynu GLOWNY",
                                            "Cement portlandzki CEM II 32,5 R, worek 25 kg", "Nazwa skrócona"}));
    // In this form the contractor follows the document date, where the other form has the
    // warehouse and index of the goods.
    EXPECT_EQ(page.after("05-03-2026"), "BUDREX");
    EXPECT_TRUE(page.has("Przedsiębiorstwo Budowlane BUDREX-PROSNA Spółka z o.o., ul. Murarska 8, 62-800 Kalisz"));
    EXPECT_FALSE(page.has("Indeks"));
}

TEST(TurnoverListing, LeavesOutTheNameOfGoodsThatCannotBeLookedUp) {
    // The name can be missing because the query fails or because the table is empty, and both must
    // give the same page. The captions then start 10 under the title with no gap left for a name.
    for (const char* overrides : {R"({"failingQueries": ["TOWAR"]})", R"({"tables": {"TOWAR": []}})"}) {
        Trial trial(turnoverOfGoodsJob, overrides);
        trial.append(listed, documentLine(1, 1));
        trial.run();
        const Page page = trial.page();
        EXPECT_EQ(page.box("Numer").top, page.box("Zestawienie obrotów", 1).bottom - 10) << overrides;
    }
}

/// A VAT payer's rate column takes x 1600 to 1700, and the price, quantity, unit and value move 100 left.
TEST(TurnoverListing, MakesRoomForTheVatRateOfAVatPayer) {
    // Each case lists the column rules of an entry's first line, the left edge of the price and
    // that of the "Razem" label. Without the rate the rule at 850 moves to 950 and the one at 1600
    // is gone.
    const struct {
        std::string overrides;
        std::vector<double> firstLine;
        double price;
        double sumLabel;
    } cases[] = {
        {"{}", {0, 200, 400, 850, 1050, 1250, 1400, 1600, 1700, 1900, 2100}, 855, 610},
        {notVatPayer, {0, 200, 400, 950, 1150, 1350, 1500, 1700, 1900, 2100}, 955, 710},
    };
    for (const auto& c : cases) {
        Trial trial(turnoverJob, c.overrides);
        trial.append(listed, documentLine(1, 18.9, "Cement portlandzki"));
        trial.run();

        const Page page = trial.page();
        const double y = page.box("WZ/7/03/2026").bottom;
        // y + 20 cuts through the line with the document number and y - 20 through the goods' name
        // below it, where the rules between 400 and 2100 stop.
        EXPECT_THAT(page.columnRules(y + 20), testing::ElementsAreArray(c.firstLine)) << c.overrides;
        EXPECT_THAT(page.columnRules(y - 20), ElementsAre(0, 200, 400, 2100));
        // Text starts 5 inside its column, so price - 5 is the column's edge. The rule between the
        // two lines of an entry runs from there to the right.
        EXPECT_TRUE(page.hasRule({c.price - 5, y}, {2100, y}));
        EXPECT_EQ(page.box("18,90").left, c.price);
        // A price at 855 occurs only in the VAT payer's case, so it also serves as the flag for
        // the rate and its caption.
        EXPECT_EQ(page.has("23%"), c.price == 855);
        EXPECT_EQ(page.has("Stawka"), c.price == 855);
        EXPECT_EQ(page.box("Razem").left, c.sumLabel);
    }
}

/// A line without amounts shows none if the user hides zeros; a line without a document symbol is no line at all.
TEST(TurnoverListing, HidesZerosAndPassesOverLinesWithoutASymbol) {
    Trial trial(turnoverJob, R"({"Opcje": {"ukryjWartoscZero": true}})");
    trial.append(listed, documentLine(0, 0, "Bez ilości"));
    trial.append(listed, documentLine(3, 56.7, "Bez faktury"));
    // The new number lets the line be found as WZ/8/03/2026, apart from the others, which all have
    // number 7.
    trial.update(listed, {NAZWA.is("Bez faktury")}, {FAKTURA.is(""), NUMER.is(8)});
    trial.append(listed, documentLine(100, 1000, "Bez symbolu"));
    trial.update(listed, {NAZWA.is("Bez symbolu")}, {SYMBOL.is("")});
    // documentLine() sets a price of 18.9 whatever the quantity, and it would still be printed if
    // it were not cleared here.
    trial.update(listed, {NAZWA.is("Bez ilości")}, {CENA.is(0)});
    trial.run();

    const Page page = trial.page();
    // Price, quantity and value are gone and the unit goes with them, while the rate and the
    // invoice stay.
    EXPECT_THAT(page.line("WZ/7/03/2026"),
                ElementsAre("WZ/7/03/2026", "05-03-2026", "GLOWNY / CEM-25", "23%", "05-03-2026", "7/03/2026"));
    EXPECT_THAT(page.line("WZ/8/03/2026"),
                ElementsAre("WZ/8/03/2026", "05-03-2026", "GLOWNY / CEM-25", "18,90", "3,000", "szt.", "56,70", "23%"));
    EXPECT_FALSE(page.contains("Bez symbolu"));
    // The sums are those of the single line with amounts. The 100 and 1000 of the line passed over
    // are not in them.
    EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "3,000", "56,70"));
}

TEST(TurnoverListing, RepeatsTheCriteriaInTheirOrderOnEveryPage) {
    // The positions used are 1 for the year, 2 for the symbol, 3 to 6 for the dates, 7 for the
    // type, where 2 reads "zakupy", and 11 for the quantity. The quantity takes the first of the
    // two signs.
    Trial trial(listJob("DRUKUJMRAPORTOK", R"(, "znak": [">", "<"])", R"(, "BUDREX", null)"),
                R"({"args": {"1": {"Zaznacznik": {"$array": 11, "fill": true},
                    "Filtr": {"$array": 11, "1": 2026, "2": "WZ", "3": "2026-03-01", "4": "2026-03-31",
                              "5": "2026-03-02", "6": "2026-03-30", "7": 2, "11": 5.5}}}})");
    addRows(trial, 40, documentLine(1, 1));
    trial.run();

    for (const int sheet : {1, 2}) {
        EXPECT_THAT(trial.page(sheet).lines(),
                    IsSupersetOf({"Kryterium | Rok | 2026", "Symbol dokumentu | WZ", "Ilość | >5.5",
                                  "Data dokumentu od | 01-03-2026", "Data dokumentu do | 31-03-2026",
                                  "Data faktury bądź paragonu od | 02-03-2026",
                                  "Data faktury bądź paragonu do | 30-03-2026", "Typ dokumentów | zakupy"}))
            << sheet;
    }
    // IsSupersetOf does not look at the order, so positions are compared here. y grows upwards,
    // which makes the smaller bottom the later line: the quantity stands between the symbol and
    // the dates, though its position is the last.
    const Page page = trial.page();
    EXPECT_LT(page.box("Ilość").bottom, page.box("Symbol dokumentu").bottom);
    EXPECT_LT(page.box("Data dokumentu od").bottom, page.box("Ilość").bottom);
    EXPECT_EQ(page.box("Numer").top, page.box("Typ dokumentów").bottom - 20);
}

/// Only a carried value above 0 gets its row, whatever the quantity; quantities are summed as quantities.
TEST(TurnoverListing, CarriesTheSumsOfEarlierPages) {
    // In the second case the quantity is positive and the value is not, so no row is carried. In
    // the third, 0.01 a line is enough although the quantity is negative.
    const struct {
        double quantity;
        double value;
        bool carried;
    } cases[] = {{1.5, 10, true}, {1.5, -10, false}, {-1.5, 0.01, true}};
    for (const auto& c : cases) {
        Trial trial(turnoverJob);
        addRows(trial, 40, documentLine(c.quantity, c.value));
        trial.run();

        const Page two = trial.page(2);
        // The number of entries on page 1 is counted on the page itself, so the expected page sum
        // follows from it and holds wherever the page breaks.
        const int first = trial.page(1).count("WZ/7/03/2026");
        EXPECT_EQ(two.has("Przeniesienie z poprzedniej strony"), c.carried) << c.value;
        // The total is that of all 40 lines. Only the value is read as an amount, as the quantity
        // is printed with three decimals.
        EXPECT_THAT(two.amounts("Razem"), ElementsAre(grosze(40 * c.value))) << c.value;
        EXPECT_EQ(trial.page(1).after("Suma strony"), trial.host().ZLOTYILOSC(first * c.quantity).utf8());
    }
}

TEST(SummedTurnoverListing, ListsAContractorsGoodsItems) {
    Trial trial(turnoverSumsJob);
    trial.append(listed, {MAGAZYN.is("GLOWNY"), INDEX.is("CEM-25"), ILOSC.is(12.5), WARTOSC.is(236.25)});
    trial.append(listed, {MAGAZYN.is("SKLEP"), INDEX.is("FARBA-10"), ILOSC.is(2), WARTOSC.is(278)});
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Sumy zestawienie obrotów  dla kontrahenta BUDREX"));
    EXPECT_TRUE(page.has("ul. Murarska 8, 62-800 Kalisz"));
    EXPECT_THAT(page.line("CEM-25"), ElementsAre("GLOWNY", "CEM-25", "12,500", "236,25"));
    // The quantities 12.5 and 2 have three decimals in their rows, but their sum is printed with
    // two, as 14,50.
    EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "14,50", "514,25"));
    EXPECT_THAT(page.columnRules(page.box("CEM-25").bottom + 20), ElementsAre(0, 200, 1100, 1400, 1700));
}

/// A one-off buyer is named by its name, any other by its short name.
TEST(SummedTurnoverListing, ListsTheContractorsOfAGoodsItem) {
    Trial trial(turnoverSumsOfGoodsJob);
    // The full name is printed in place of the short one because INCYDENT is true. BUDREX, which
    // is not marked here, keeps its short name.
    trial.append(table::KLIENT,
                 {NAZWA_SKR.is("JEDNORAZ"), NAZWA_PEL.is("Tomasz Wrona"), Field<bool>{"INCYDENT"}.is(true)});
    trial.append(listed, {NAZWA_SKR.is("BUDREX"), ILOSC.is(12.5), WARTOSC.is(236.25)});
    trial.append(listed, {NAZWA_SKR.is("JEDNORAZ"), ILOSC.is(1), WARTOSC.is(18.9)});
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Sumy zestawienie obrotów  dla towaru CEM-25 z magazynu GLOWNY"));
    EXPECT_TRUE(page.has("Cement portlandzki CEM II 32,5 R, worek 25 kg"));
    EXPECT_THAT(page.line("BUDREX", -1), ElementsAre("BUDREX", "12,500", "236,25"));
    EXPECT_THAT(page.line("Tomasz Wrona"), ElementsAre("Tomasz Wrona", "1,000", "18,90"));
    // With no warehouse to show, the rule at 200 that the contractor's form has is missing.
    EXPECT_THAT(page.columnRules(page.box("Tomasz Wrona").bottom + 20), ElementsAre(0, 1100, 1400, 1700));
}

TEST(SummedTurnoverListing, CarriesAPositiveQuantityOrValue) {
    const struct {
        double quantity;
        double value;
        bool carried;
    } cases[] = {{1, -1, true}, {-1, 1, true}, {-1, -1, false}, {0, 0, false}};
    for (const auto& c : cases) {
        Trial trial(turnoverSumsJob);
        addRows(trial, 70, {INDEX.is("CEM-25"), ILOSC.is(c.quantity), WARTOSC.is(c.value)});
        trial.run();
        EXPECT_EQ(trial.page(2).has("Przeniesienie z poprzedniej strony"), c.carried) << c.quantity << " " << c.value;
        // Here the quantity has two decimals too, so it is read as an amount and both sums are
        // compared.
        EXPECT_THAT(trial.page(2).amounts("Razem"), ElementsAre(grosze(70 * c.quantity), grosze(70 * c.value)));
    }
}

TEST(TurnoverListings, RefuseAGoodsItemWithoutItsIndex) {
    for (const char* call : {"DRUKUJMRAPORTOK", "DRUKUJMRAPORTOKS"}) {
        // The array is the third argument, after the object and the null, and it names a warehouse
        // but no index.
        Trial trial(listJob(call, "", R"(, null, ["GLOWNY"])"));
        // The Trial is built outside the lambda, so the error has to come from run(). No dialog
        // may have been opened by then, which means the arguments are checked before printing
        // begins.
        EXPECT_THAT([&] { trial.run(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("argument 3"))) << call;
        EXPECT_THAT(trial.printerLog().dialogs, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace selvane::test::stock
