/*
 * Tests the list of payments and the cash voucher for a single payment. The list goes through
 * print(), while voucher() sets the header and makes the voucher's call itself for a chosen
 * payment. The last test opens the voucher's window through a demo job and counts the pages that
 * come out.
 */
#include "fixture.h"
#include "host/windows/window_data.h"

namespace selvane::test {
namespace {

using namespace testing;

TEST(Payments, RefusesADocumentThatIsPaidInFull) {
    DocumentTrial trial(payments);
    trial.header({WARTOSC_F.is(100), WARTOSC_Z.is(100)});
    trial.run();
    EXPECT_THAT(trial.refusals(), ElementsAre("Ten dokument ma już uregulowane zapłaty"));
    // The refusal has to come before a printer dialog is opened.
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
}

TEST(Payments, NamesTheOtherPartyOfWarehouseDocumentsOnly) {
    for (const auto& [symbol, party] : {std::pair{"KWZ", "Nabywca"}, {"PZ", "Dostawca"}, {"FA", "Wartość faktury:"}}) {
        DocumentTrial trial(payments);
        // 120 paid against 100 is printed, unlike the exact match above. Razem is still 0, as it
        // adds up the payment rows and there are none.
        trial.header({SYMBOL.is(symbol), WARTOSC_F.is(100), WARTOSC_Z.is(120)});
        const Page page = trial.print();
        const double below = page.box("Termin płatności:").bottom;
        // Covers 130 upwards from the bottom of the payment term, on the left side. An invoice has
        // its value there, where the other two name a party.
        EXPECT_THAT(page.within({0, below - 130, 1000, below}), Contains(party));
        EXPECT_THAT(page.amounts("Razem"), ElementsAre(0));
    }
}

Page voucher(DocumentTrial& trial, const char* symbol, double value, int ordinal = 1) {
    trial.header({SYMBOL.is(symbol), WARTOSC_F.is(value), FAKTURA.is("F/1")});
    // Makes this call directly in place of print(), so the host has to be checked here. The two
    // pages must be alike, and the second is returned.
    trial.call("DRUKUJMKPW_", {2026, symbol, 3, 1, ordinal, 2});
    expectHostAtRest(trial);
    EXPECT_EQ(trial.page(2).lines(), trial.page(1).lines());
    return trial.page(2);
}

TEST(Voucher, ShowsTheChosenPaymentAndWhatRemains) {
    const struct {
        int ordinal;
        const char* date;
        Grosze due, paid, left;
    } cases[] = {{0, "01-03-2026", 1'000'00, 100'00, 900'00},
                 {2, "02-03-2026", 900'00, 200'00, 700'00},
                 {5, "03-03-2026", 700'00, 300'00, 400'00}};
    // The payments are 100, 200 and 300. Ordinal 0 gives the first and 5 the last. The amount due
    // is what the earlier payments left: for 2 it is 1000 - 100 = 900, and 200 paid leaves 700.
    for (const auto& [ordinal, date, due, paid, left] : cases) {
        DocumentTrial trial(payments);
        for (const int day : {1, 2, 3}) {
            // The rows hold FA without the trailing blank that the call passes, and they must be
            // found all the same.
            trial.append(table::ZAPLAT, ofDocument({DATA.is(Date(2026, 3, day)), KWOTA.is(100 * day)}, "FA"));
        }
        const Page page = voucher(trial, "FA ", 1000, ordinal);
        EXPECT_TRUE(page.contains(date));
        EXPECT_THAT(page.amounts("Do zapłaty:"), ElementsAre(due));
        EXPECT_THAT(page.amounts("Wpłacono:"), ElementsAre(paid));
        EXPECT_THAT(page.amounts("Pozostało:"), ElementsAre(left));
    }
}

TEST(Voucher, KeepsTheSignOnlyInWhatRemainsAndInTheWords) {
    DocumentTrial trial(payments);
    trial.append(table::ZAPLAT, ofDocument({KWOTA.is(-30)}, "KWZ"));
    // The value -100 and the payment -30 print as 100.00 and 30.00, but -100 + 30 keeps its sign
    // as -70.00.
    EXPECT_THAT(voucher(trial, "KWZ", -100).lines(),
                IsSupersetOf({"Wartość dokumentu: | 100,00", "Do zapłaty: | 100,00", "Wypłacono: | 30,00",
                              "Pozostało: | -70,00", "Słownie: minus trzydzieści 00/100 PLN"}));
}

TEST(Voucher, TakesItsKindAndItsPurposeFromTheDocument) {
    const char* const cashMethod = R"({"company": {"cashMethod": true}})";
    // The sign alone does not choose the title: at 10 PZ pays out while KWZ takes in, and KPZ pays
    // out at 10 but not at 0. With the cash method RR gets the added MP, and KFA does not.
    const struct {
        const char* symbol;
        double value;
        const char* company;
        bool paidOut;
        const char* purpose;
    } cases[] = {{"RR ", 10, cashMethod, true, "Zapłata za fakturę VAT RR - MP : F/1"},
                 {"KRR", -10, "{}", false, "Zapłata za fakturę VAT RR : F/1"},
                 {"KWZ", 10, "{}", false, "Zapłata za fakturę VAT : F/1"},
                 {"WZ ", 10, withoutVat, false, "Zapłata za fakturę (rachunek): F/1"},
                 {"PZ ", 10, "{}", true, "Zapłata za fakturę: F/1"},
                 {"KPZ", 10, "{}", true, "Zapłata za fakturę: F/1"},
                 {"KPZ", 0, "{}", false, "Zapłata za fakturę: F/1"},
                 {"KFA", -10, cashMethod, false, "Zapłata za fakturę: F/1"}};
    for (const auto& [symbol, value, company, paidOut, purpose] : cases) {
        DocumentTrial trial(payments, company);
        const char* title = paidOut ? "KW - Kasa Wypłaci" : "KP - Kasa Przyjmie";
        EXPECT_THAT(voucher(trial, symbol, value).texts(), IsSupersetOf({title, purpose, "Opis operacji z dnia :"}));
    }
}

TEST(VoucherWindow, PrintsTheChosenCopiesAlsoAfterItsCallHasReturned) {
    const std::pair<const char*, std::size_t> cases[] = {
        {R"({"args": {"1": false}})", 2},
        {R"({"windows": [{"button": "OK"}]})", 3},
        {R"({"windows": [{"button": "Anuluj"}]})", 0},
    };
    for (const auto& [overrides, copies] : cases) {
        Trial trial(demoJob("warehousedocuments/voucher_window"), overrides);
        // The OK case prints these 3 copies. With the argument set to false 2 come out in spite of
        // the setting, and Anuluj prints none.
        trial.set(IloscDrukowanychKPKW, 3);
        trial.run();
        EXPECT_EQ(trial.pages().size(), copies);
        EXPECT_TRUE(trial.window().field("Liczba egzemplarzy").focused);
        expectHostAtRest(trial);
    }
}

}  // namespace
}  // namespace selvane::test
