/*
 * Checks the amounts on a composed invoice page: item rows, the VAT summary, corrections and the
 * lines stating what is due. An InvoiceTrial takes a document symbol, fields and JSON overrides;
 * settings and lines are added before print(), which composes the invoice and returns a Page. The
 * Page is then searched by text and by position, with y growing up the page and a Rect given as
 * left, bottom, right, top. Expected table amounts are in grosze, so 45'05 stands for 45,05. The
 * last test compares this invoice with the text printer's version and with the stored value.
 */
#include "invoice_trial.h"

namespace selvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Takes the other fields by value and appends currency and rate, so a case can combine them with
// fields of its own.
Fields inEuros(double rate, Fields more = {}) {
    more.insert(more.end(), {WALUTA.is("EUR"), KURS.is(rate)});
    return more;
}

/// The lines from "razem" down to the footer.
Strings amountDue(const Page& page) {
    // The lower edge is the top of the footer's thanks and the upper edge the top of "razem: ", so
    // the page must hold both texts.
    return page.within({0, page.box("Dziękujemy").top, 2100, page.box("razem: ").top});
}

TEST(ItemAmounts, ADiscountShowsInItsOwnColumns) {
    InvoiceTrial trial;
    trial.set(NaFADrukujCeny, true);
    // The 10% comes off the unit price before multiplying: 10,00 becomes 9,00, and 3 × 9,00 gives
    // 27,00 net, 6,21 VAT and 33,21 gross. The next line has quantity 0 and must not be printed.
    trial.addLine("Klej", 3, 10, vat23, {RABAT.is(10)});
    trial.addLine("Nic", 0, 99);
    const Page page = trial.print();

    EXPECT_THAT(page.line("Klej"), ElementsAre("1", "Klej", "3,000", "kg", "10,00", "12,30", "10,00%", "9,00", "11,07",
                                               "27,00", "23%", "6,21", "33,21"));
    EXPECT_FALSE(page.has("Nic"));
    EXPECT_FALSE(page.has("Podsumowanie strony"));
}

// The same line is printed each time, 2 at 123 with 23% VAT: 246,00 net, 56,58 VAT, 302,58 gross.
// With CENA_BRT the 123 is already gross, so the net price is 123 / 1.23 = 100,00. The index joins
// the name unless it has a column of its own, and code choice 4 gives two code columns.
TEST(ItemColumns, FollowTheDocumentAndTheSettings) {
    const struct {
        Text symbol;
        Fields fields;
        const char* overrides;
        Strings cells;
    } cases[]{
        {"FA",
         {CENA_BRT.is(true)},
         R"({"settings": {"FakturaDrukujWartoscBrutto": false}})",
         {"1", "Klej", "2,000", "kg", "123,00", "100,00", "246,00", "200,00", "23%", "46,00"}},
        {"FA",
         {},
         R"({"company": {"vatPayer": false}, "variables": {"MagazynINDEX": true}})",
         {"1", "CEM-25 / Klej", "2,000", "kg", "123,00", "246,00"}},
        {"FA",
         {},
         R"({"variables": {"MagazynINDEX": true, "MagazynINDEXWOsobnejKolumnie": true,
                       "DrukarkaDrukujPKWIUNaRachunku": true, "DrukarkaDrukujPKWIUczyEAN": 4}})",
         {"1", "CEM-25", "Klej", "23.51.12.0", "2001400001015", "2,000", "kg", "123,00", "246,00", "23%", "56,58",
          "302,58"}},
        {"FZ",
         {},
         R"({"variables": {"DrukarkaDrukujPKWIUNaRachunku": true}})",
         {"1", "Klej", "2,000", "123,00", "246,00", "23%", "56,58", "302,58"}},
        {"FP",
         {},
         R"({"settings": {"FakturaProformaZVAT": false}})",
         {"1", "Klej", "2,000", "kg", "123,00", "246,00", "56,58", "302,58"}},
        {"FA",
         {FAKTURAT.is("U")},
         R"({"variables": {"DrukarkaDrukujPKWIUNaRachunku": true}})",
         {"1", "Klej", "2,000", "kg", "151,29", "302,58"}},
    };
    for (const auto& [symbol, fields, overrides, cells] : cases) {
        InvoiceTrial trial(symbol, fields, overrides);
        // The line itself carries no classification or barcode; MAGAZYN and INDEX are what ties it
        // to the goods that have them.
        trial.addLine("Klej", 2, 123, vat23, {MAGAZYN.is("GLOWNY"), INDEX.is("CEM-25")});
        EXPECT_EQ(trial.print().line("Klej"), cells) << overrides;
    }
}

// Choices 1, 3, 5 and 6 show the same classification under different titles, 2 shows the barcode,
// and 7 drops the column, leaving 9 cells instead of 10.
TEST(ItemColumns, HeadTheCodeColumnByTheChosenCode) {
    const struct {
        int code;
        const char* title;  ///< none when the column is left out
        const char* cell;
    } cases[]{{1, "PKWiU", "23.51.12.0"},  {2, "Kod", "2001400001015"},   {3, "PKOB", "23.51.12.0"},
              {5, "Symbol", "23.51.12.0"}, {6, "CN/PKWiU", "23.51.12.0"}, {7, nullptr, nullptr}};
    for (const auto& [code, title, cell] : cases) {
        InvoiceTrial trial("FA", {}, R"({"variables": {"DrukarkaDrukujPKWIUNaRachunku": true}})");
        trial.set(DrukarkaDrukujPKWIUczyEAN, code);
        trial.addLine("Klej", 2, 123, vat23, {MAGAZYN.is("GLOWNY"), INDEX.is("CEM-25")});
        const Page page = trial.print();
        const Strings cells = page.line("Klej");
        if (title == nullptr) {
            EXPECT_EQ(cells.size(), 9u) << code;
            continue;
        }
        EXPECT_TRUE(page.has(title)) << code;
        // Stops the test on a short row, because the third cell is read next.
        ASSERT_EQ(cells.size(), 10u) << code;
        EXPECT_EQ(cells[2], cell) << code;
    }
}

// VAT is taken from the sum of a rate, not from its lines: 3 × 0,02 is 0,06, whose 23% rounds to
// 0,01, while 23% of a single 0,02 rounds to nothing. Rate -1 prints as "zwolnione" and -2 as
// "np.". The 19% line is added first yet listed last.
TEST(VatSummary, TaxesTheSumOfEachRateAndListsUnknownRatesLast) {
    InvoiceTrial trial;
    trial.addLine("Obcy", 1, 100, 19);
    trial.addLine("Poza", 1, 7, -2);
    trial.addLine("Kurs", 1, 50, -1);
    for (int i = 0; i < 3; ++i) trial.addLine("Drobny", 1, 0.02);  // no row has VAT of its own
    const Page page = trial.print();

    const Rect labels{1150, page.box("Razem").bottom, 1360, page.box("PLN").top};
    EXPECT_THAT(page.within(labels), ElementsAre("PLN", "stawka 23%", "zwolnione", "np.", "stawka 19%", "Razem"));
    EXPECT_THAT(page.amounts("stawka 23%"), ElementsAre(6, 1, 7));
    // Net and gross with no VAT amount between them, which is why there are two values and not
    // three.
    EXPECT_THAT(page.amounts("np.", -1), ElementsAre(7'00, 7'00));
    EXPECT_THAT(page.amounts("stawka 19%"), ElementsAre(100'00, 19'00, 119'00));
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(157'06, 19'01, 176'07));
    EXPECT_TRUE(page.has("razem: 176,07 PLN"));
}

// The number of totals shows which columns are left: three are net, VAT and gross, two are net and
// gross, one is net. For foreign taxation one setting brings back just the VAT column, the other
// the rows of the rates as well.
TEST(VatSummary, DropsRatesAndColumnsByTheKindOfSale) {
    const struct {
        Text symbol;
        Fields fields;
        const char* settings;
        bool listsRates;
        std::vector<Grosze> totals;
    } cases[]{
        {"FP", {}, R"({"FakturaProformaZVAT": false})", false, {100'00, 123'00}},
        {"FA", {TYP_FAKT.is(2)}, R"({"FakturaOODrukujTabelaSum": 2})", true, {100'00}},
        {"FA", {countryOfTaxation.is("Niemcy")}, "{}", false, {100'00, 123'00}},
        {"FA",
         {countryOfTaxation.is("Niemcy")},
         R"({"lFakturaDrukujZawszeWartoscVATWPodsumowaniu": true})",
         false,
         {100'00, 23'00, 123'00}},
        {"FA",
         {countryOfTaxation.is("Niemcy")},
         R"({"FakturaDrukujZawszePelnaTabeleSum": true})",
         true,
         {100'00, 23'00, 123'00}},
    };
    for (const auto& [symbol, fields, settings, listsRates, totals] : cases) {
        InvoiceTrial trial(symbol, fields, std::string(R"({"settings": )") + settings + "}");
        trial.addLine("Klej", 1, 100);
        const Page page = trial.print();
        EXPECT_EQ(page.has("stawka 23%"), listsRates) << settings;
        EXPECT_EQ(page.amounts("Razem"), totals) << settings;
    }
}

// Each złoty figure is its euro figure converted and rounded by itself. Net is 10,01 × 4.5 = 45,05
// for each rate, but the total is 20,02 × 4.5 = 90,09, not the 90,10 that the two rows add up to.
// Gross behaves alike: 23,12 × 4.5 = 104,04, not 104,05.
TEST(VatSummary, TheTotalInZlotyIsTheConvertedTotal) {
    InvoiceTrial trial("FA", inEuros(4.5));
    trial.addLine("A", 1, 10.01, vat23);
    trial.addLine("B", 1, 10.01, vat8);
    const Page page = trial.print();

    EXPECT_THAT(page.amounts("stawka 23%", 2), ElementsAre(45'05, 10'35, 55'40));
    EXPECT_THAT(page.amounts("stawka 8%", 2), ElementsAre(45'05, 3'60, 48'65));
    EXPECT_THAT(page.amounts("Razem", 2), ElementsAre(90'09, 13'95, 104'04));
    EXPECT_TRUE(page.has("Zastosowano kurs 1 EUR = 4.5000 PLN"));
}

TEST(VatSummary, AMarginInvoiceAndABillShowTotalsOnly) {
    InvoiceTrial margin("FA", inEuros(4, {FAKTURAT.is("U")}));
    margin.addLine("A", 1, 100, -2);
    margin.addLine("B", 1, 30, 0);
    const Page page = margin.print();
    EXPECT_EQ(page.after("Razem (EUR)"), "130,00");
    EXPECT_EQ(page.after("Razem (PLN)"), "520,00");
    // The second occurrence is the one in złoty: the 0% line's 30 EUR at a rate of 4.
    EXPECT_EQ(page.after("w tym opodatkowane stawką 0%", 2), "120,00");
    EXPECT_EQ(page.box("Razem (EUR)").bottom - page.box("Razem (PLN)").bottom, 2.5 * 45);

    // The forint's rate is for 100 units: 10 000 × 1.1 / 100 = 110,00.
    InvoiceTrial bill("FA", {WALUTA.is("HUF"), KURS.is(1.1)}, R"({"company": {"vatPayer": false}})");
    bill.addLine("A", 2, 5000);
    EXPECT_EQ(bill.print().after("Razem (HUF)"), "10 000,00");
    // Reads the page that print() has just composed, without printing again.
    EXPECT_EQ(bill.page().after("Razem (PLN)"), "110,00");
}

// Unchanged lines are left out, a returned line stands just in the table before and an added one
// just in the table after. Net was 200 + 7 = 207 and is now 120 + 3 = 123, so the total is -84,00,
// with -19,32 VAT. "||" splits the remarks into a part above the second table and a part below its
// lines.
TEST(Correction, ListsTheChangedLinesTwiceAndSumsTheDifference) {
    InvoiceTrial trial("KFA", {OPIS.is("Przed||Po"), correctionReason.is("Zwrot")});
    trial.addCorrected();
    trial.addChange("Stały", {5, 10}, {5, 10});
    trial.addChange("Tańszy", {10, 20}, {8, 15});
    trial.addChange("Zwrócony", {1, 7}, {0, 7});
    trial.addLine("Dodany", 1, 3);
    const Page page = trial.print();

    const Rect names{100, page.box("PLN").top, 900, page.box("Było:").bottom};
    EXPECT_THAT(page.within(names), ElementsAre("Nazwa towaru / usługi", "Tańszy", "Zwrócony", "Nazwa towaru / usługi",
                                                "Tańszy", "Dodany"));
    EXPECT_THAT(page.amounts("Tańszy", 1), ElementsAre(20'00, 200'00, 46'00, 246'00));
    EXPECT_THAT(page.amounts("Tańszy", 2), ElementsAre(15'00, 120'00, 27'60, 147'60));
    // Rows are numbered as printed: neither the unchanged nor the returned line uses up a number
    // in the second table.
    EXPECT_EQ(page.line("Dodany").front(), "2");
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(-84'00, -19'32, -103'32));
    EXPECT_EQ(page.box("Przed").bottom, page.box("Winno być:").bottom + 55 + 40 - 5);
    EXPECT_LT(page.box("Po").bottom, page.box("Dodany").bottom);
    EXPECT_TRUE(page.has("Powód korekty:") && page.has("słownie: minus sto trzy 32/100 PLN"));
}

TEST(Correction, SaysOnRequestThatALineWasNotThereBefore) {
    InvoiceTrial trial("KFA");
    trial.set(lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej, true);
    trial.addLine("Dodany", 1, 100);
    const Page page = trial.print();

    // In the table before, the sentence takes the place of quantity, price and amounts. It must
    // not open a 0% row in the summary either, and the totals stay those of the added line.
    EXPECT_THAT(page.line("Dodany"), ElementsAre("1", "Dodany", "pozycja nie znajdowała się na fakturze korygowanej"));
    EXPECT_FALSE(page.has("stawka 0%"));
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(100'00, 23'00, 123'00));
}

// The summary converts each state at its own document's rate before subtracting, so a change of
// rate shows in the złoty difference as well.
TEST(Correction, ConvertsEachTableAtItsOwnRate) {
    InvoiceTrial trial("KFA", inEuros(4.5));
    trial.addCorrected(inEuros(4));
    trial.addChange("Klej", {10, 10}, {8, 10});
    const Page page = trial.print();

    EXPECT_THAT(page.amounts("Razem", 1), ElementsAre(-20'00, -4'60, -24'60));
    EXPECT_THAT(page.amounts("Razem", 2), ElementsAre(-40'00, -9'20, -49'20));  // 80 × 4.5 less 100 × 4
    // The amount due converts the euro difference at the correction's own rate: 24,60 × 4.5 =
    // 110,70. It is therefore not the 49,20 of the summary.
    EXPECT_TRUE(page.has("razem: -24,60 EUR (-110,70 PLN)"));
    EXPECT_EQ(page.find("Zastosowano kurs").size(), 2);
    EXPECT_GT(page.box("= 4.0000 PLN").bottom, page.box("Winno być:").bottom);
    EXPECT_LT(page.box("= 4.5000 PLN").bottom, page.box("Winno być:").bottom);
}

// The change is from 100 to 80 net. With the status starting on that day the difference is the
// plain 20,00; with the status ending then it includes 23% VAT, 24,60. Both copies must show the
// same layout and the same difference.
TEST(Correction, AfterAChangeOfVatStatusAllCopiesAgree) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"args": {"2": 2}, "company": {"vatPayer": [{"from": "2026-03-05"}]}})", "-20,00"},
        {R"({"args": {"2": 2}, "company": {"vatPayer": [{"to": "2026-03-05"}]}})", "-24,60"},
    };
    for (const auto& [overrides, difference] : cases) {
        InvoiceTrial trial("KFA", {}, overrides);
        trial.addCorrected();
        trial.addChange("Klej", {10, 10}, {8, 10});
        trial.print();
        // Without this check the loop below would pass on a trial that composed no copies.
        ASSERT_EQ(trial.pages().size(), 2);
        for (const Page& copy : trial.pages()) {
            EXPECT_EQ(copy.amounts("Klej").size(), 2);
            EXPECT_EQ(copy.after("Razem (PLN)"), difference);
        }
    }
}

TEST(Correction, WhoseLinesCannotBeReadIsNotComposed) {
    // Composed, it was a page that stated no amount, as if the correction changed nothing.
    InvoiceTrial trial("KFA", {OPIS.is("Przed||Po")}, R"({"failingQueries": ["OBROTYT"]})");
    EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("OBROTYT cannot be queried")));
}

// With a VAT account the net part stays in euros and the VAT is due in złoty: 23 × 4.3215 = 99,39.
// Złoty totals add net and VAT rounded apart: at 4.32151 that is 432,15 + 99,39 = 531,54. An
// overpayment shows as -7,00 in złoty but as 0,00 in the case in euros alone. Payment by card
// drops the account line.
TEST(AmountDue, ComesInTheCurrenciesThatTheSettingsAskFor) {
    const std::string account = "Kwotę należy wpłacić na konto: 11 2222";
    const Condition vatAccount = VOK_KONTO.is("42 9991 0008 0000 0200 4100 7703");
    // The VAT account's line also names the bank and its SWIFT code, although the document gives
    // just the number.
    const Strings twoAccounts{"Kwotę netto należy wpłacić na konto: 11 2222",
                              "Kwotę VAT należy wpłacić na konto: 42 9991 0008 0000 0200 4100 7703 Prosna S.A. "
                              "(rachunek VAT), swift: PRSNPLPK"};
    const struct {
        Text symbol;
        Fields fields;
        const char* overrides;
        Strings lines;
    } cases[]{
        {"FA",
         {WARTOSC_Z.is(130)},
         "{}",
         {"razem: 123,00 PLN", "zapłacono: 130,00 PLN", "pozostało do zapłaty: -7,00 PLN", account}},
        {"WZ", {LPARA.is(true), vatAccount}, "{}", {"razem: 123,00 PLN", twoAccounts[0], twoAccounts[1]}},
        {"FA",
         inEuros(4.3215, {vatAccount}),
         "{}",
         {"razem: 100,00 EUR netto + 99,39 PLN VAT", twoAccounts[0], twoAccounts[1]}},
        {"FA",
         inEuros(4.3215, {WARTOSC_Z.is(130)}),
         R"({"variables": {"WWalucieBezPLN": true}})",
         {"razem: 123,00 EUR", account, "zapłacono: 130,00 EUR", "pozostało do zapłaty: 0,00 EUR"}},
        // Converted as a whole, the payment would be 531,55.
        {"FA",
         inEuros(4.32151, {WARTOSC_Z.is(123)}),
         "{}",
         {"razem: 123,00 EUR (531,54 PLN)", "zapłacono: 123,00 EUR (531,54 PLN)",
          "pozostało do zapłaty: 0,00 EUR (0,00 PLN)", account}},
        {"FA",
         inEuros(4, {WARTOSC_Z.is(23), ZAPLATA.is("karta")}),
         R"({"oUstawieniaFirmy": {"FWRPLN": true}})",
         {"razem: 492,00 PLN", "zapłacono: 92,00 PLN", "pozostało do zapłaty: 400,00 PLN"}},
        {"FA",
         inEuros(0, {promotionFund.is(3), OPIS.is("%funduszPromocji%")}),
         R"({"settings": {"DrukujFakturyZaplaconoPozostalo": false}})",
         {"razem: 120,00 EUR (123,00 PLN)", account}},
        {"FW",
         inEuros(4, {FAKTURA_D.is("R-7"), countryOfTaxation.is("Niemcy")}),
         R"({"settings": {"DrukujFakturyZaplaconoPozostalo": false}})",
         {"razem: 100,00 PLN", account, "Zastosowano kurs 1 EUR = 4.0000 PLN"}},
    };
    for (const auto& [symbol, fields, overrides, lines] : cases) {
        InvoiceTrial trial(symbol, fields, overrides);
        // Keeps the amount in words out of the compared lines.
        trial.set(drukujBezKwotySlownieNaFakturze, true);
        trial.addLine("Klej", 1, 100);
        EXPECT_EQ(amountDue(trial.print()), lines);
    }
}

TEST(Invoice, WithoutLinesHasZeroSums) {
    InvoiceTrial empty;
    // This setting concerns corrections, so an ordinary invoice without lines must still get no
    // row from it.
    empty.set(lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej, true);
    const Page page = empty.print();
    EXPECT_TRUE(page.has("L.p.") && page.has("razem: 0,00 PLN"));
    EXPECT_FALSE(page.has("1") || page.has("Podsumowanie strony"));

    // Lines that cannot be read are not none: the block gives up, naming the table.
    InvoiceTrial unreadable("FA", {}, R"({"failingQueries": ["OBROTYT"]})");
    EXPECT_THAT([&] { unreadable.run(); }, ThrowsMessage<Error>(HasSubstr("OBROTYT cannot be queried")));
}

// Both versions are made in the same trial, first the composed page and then the text one. The
// amount due is then read from WARTOSC_F of the current OBROTYD record, so that record must still
// be the printed invoice.
TEST(Invoice, AgreesWithTheTextInvoiceAndTheStoredValue) {
    for (const char* job : {"vat_invoice", "long_invoice", "gross_prices", "exempt_with_recipient", "correction",
                            "advance", "farmer_purchase", "bill", "internal", "split_payment"}) {
        Trial trial(demoJob(std::string("invoice/") + job));
        trial.run();
        trial.call("DRUKARKAIGLOWAFAKTURA", {1});
        const Text due = trial.host().ZLOTY(trial.area(table::OBROTYD)[WARTOSC_F]);
        EXPECT_THAT(trial.texts(), Contains(("razem: " + due + " PLN").utf8())) << job;
        // The text version writes amounts without the blank between thousands, so 1 230,00 is
        // looked for as 1230,00, and as a part of the line.
        EXPECT_THAT(trial.textLines(), Contains(testing::HasSubstr("do zapłaty: " + due.replaced(" ", "").utf8())))
            << job;
    }
}

}  // namespace
}  // namespace selvane::test
