/*
 * Checks three ways in which an invoice asks for payment: the text of a transfer QR code, a
 * transfer or cash deposit form drawn on the page, and the placeholders replaced in mail texts. A
 * Trial loaded with JSON tables plays the host; a test changes rows or settings, calls the library
 * and compares the result. The form tests put RecordedForms in place of the host's forms and read
 * back what was drawn. One QR test goes the whole way instead, from the command through a PDF to a
 * barcode reader, and so needs pdftoppm and zbarimg installed.
 */
#include <gmock/gmock.h>

#include "invoice/attachments/transfer_form.h"
#include "support/checks.h"
#include "support/paths.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using namespace testing;

// Gross 1230 less 30 paid leaves the 1200 that most expectations rest on. The names hold "#",
// which must come out as a blank, and the contractor's NIP and KONTO hold "|", the separator of
// the QR payload. There is no WALUTA, so a test that needs a currency sets one.
const char* const invoice = R"json({
  "select": "OBROTYD",
  "tables": {
    "OBROTYD": [{"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 12, "NUMER": 7, "FAKTURA": "7/12", "NAZWA_SKR": "ROLNIK",
                 "NIP": "PL111-22", "WARTOSC_D": 1000, "WARTOSC_F": 1230, "WARTOSC_Z": 30, "ZAPLATA": "przelew",
                 "DATA_FAKT": "2026-12-05", "DATA_DOK": "2026-11-30", "TERMIN": "2026-12-19", "OPIS": " Pilne ",
                 "FUNDUSZ": 12.5}],
    "FIRMA": [{"NAZWAPELNA": "Firma#Nasza", "NIP_KOD": "PL", "NIP": "618-904", "KONTO": "PL11 2222-33", "ULICA": "Polna",
               "NRDOMU": "5", "NRLOKALU": "2", "KOD": "62-800", "MIEJSCOWOS": "Kalisz"}],
    "KLIENT": [{"NAZWA_SKR": "ROLNIK", "NAZWA_PEL": "Jan#Rolnik", "NIP": "9|9-9", "KONTO": "44 55|66", "ADRES": "Wieś 1",
                "KOD": "00-001", "MIASTO": "Łęka"}]
  }
})json";

// The amount is gross less paid, in grosze, padded to six digits: 42.34 - 30 gives 001234. The
// second field is the letter prefix of the account, so the account "77 88" leaves it empty. A
// title has at most 32 characters: with FA/1234/12/26 the word "fakturę" would make it 33, so the
// word goes.
TEST(QrPayload, HoldsThePayeeTheAmountAndTheTitle) {
    // The bar is the 42nd character, inside the 43 that are kept. Cutting comes before the bar is
    // dropped, so 41 letters and "x" remain; in the other order "xy" would remain.
    const Text longName = Text("n").repeated(41) + "|xyzw";
    const struct {
        std::vector<Condition> document;
        // The name with control characters is built from a counted 15 bytes, because a plain C
        // string would end at its NUL. Its 44 kept characters lose the bar, which leaves 14
        // characters and 29 times "W".
        std::vector<Condition> company;
        Text payload;
    } cases[] = {
        {{}, {}, "618904|PL|11222233|120000|Firma Nasza|Płatność za fakturę 7/12|||"},
        {{WARTOSC_F.is(42.34), KONTO.is("77 88")}, {}, "618904||7788|001234|Firma Nasza|Płatność za fakturę 7/12|||"},
        {{WARTOSC_F.is(-1204.5), FAKTURA.is("FA/1234/12/26")},
         {},
         "618904|PL|11222233|-123450|Firma Nasza|Płatność za FA/1234/12/26|||"},
        // A seventh digit leaves the name 43 characters, one of which is then dropped.
        {{WARTOSC_F.is(12375.67), FAKTURA.is("A|BCDEFGHIJKLMNOPQRSTUVW")},
         {NAZWAPELNA.is(longName)},
         "618904|PL|11222233|1234567|" + longName.left(41) + "x|Płatność za ABCDEFGHIJKLMNOPQRST|||"},
        // A line break or a NUL would end the code's line or its text: each becomes a blank.
        {{},
         {NAZWAPELNA.is(Text::fromBytes(std::string("Alfa#\r\n../..|x\0", 15) + std::string(10'000, 'W')))},
         "618904|PL|11222233|120000|Alfa   ../..x " + Text("W").repeated(29) + "|Płatność za fakturę 7/12|||"},
        {{}, {KONTO.is("")}, ""},
    };
    // A new Trial for each case keeps one case's updates out of the next.
    for (const auto& [document, company, payload] : cases) {
        Trial trial(invoice);
        trial.update(table::OBROTYD, {}, document);
        trial.update(table::FIRMA, {}, company);
        EXPECT_EQ(trial.call("STWORZKODQRPRZELEWU"), Value(payload));
        // A payload leaves one QR trace. Without an account the result is an empty text and no
        // code may be drawn.
        EXPECT_EQ(trial.traces(), payload.empty() ? Value::Array() : Value::Array{"QR:" + payload});
        expectHostAtRest(trial);
    }
}

TEST(QrPayload, PaysAContractorWhoseDataCannotShiftTheFields) {
    Trial trial(invoice);
    // With a contractor named, the payee's NIP, account and name come from KLIENT, while amount
    // and title stay those of the invoice. "9|9-9" becomes 999; a bar left in would move the later
    // fields by one place.
    EXPECT_EQ(trial.call("STWORZKODQRPRZELEWU", {"ROLNIK"}),
              Value("999||445566|120000|Jan Rolnik|Płatność za fakturę 7/12|||"));
    EXPECT_EQ(trial.call("STWORZKODQRPRZELEWU", {"NIKT"}), Value(""));
}

TEST(QrPayload, AsksForTheGrossValueWhenThePaidAmountCannotBeRead) {
    // The table is declared with KONTO and WARTOSC_F but no WARTOSC_Z, so nothing can be
    // subtracted and the gross 5 goes out whole as 000500.
    Trial trial(
        invoice,
        R"({"tables": {"OBROTYD": {"fields": {"KONTO": "C9", "WARTOSC_F": "N9.2"}, "rows": [{"WARTOSC_F": 5}]}}})");
    EXPECT_THAT(trial.call("STWORZKODQRPRZELEWU").text().utf8(), HasSubstr("|000500|"));
}

TEST(QrPayload, IsReadBackFromAnInvoicesPdf) {
    const TemporaryFolder folder;
    const auto job =
        folder.write("job.json", R"({"call": "DRUKUJMFAKTUREKONKRETNADOPDF", "args": ["f.pdf", 2026, "FA ", 3, 1],
                                                  "settings": {"DrukujPrzelewQRNaFakturze": true}})");
    outputOf({commandPath(), "print", job, "--data", sourcePath("demo/company"), "--out", folder.path()});
    outputOf({"pdftoppm", "-r", "200", "-gray", folder / "f.pdf", folder / "page"});
    // Relies on the page images sorting after f.pdf and job.json, and takes the last page, where
    // the code is expected.
    const std::string lastPage = folder.files().back();
    // Binary decoding hands over the UTF-8 bytes unconverted, so the Polish letters can be
    // compared. Both texts are at their limits here: the name is cut to 44 characters and the
    // title has exactly 32.
    EXPECT_EQ(outputOf({"zbarimg", "-q", "--raw", "--oneshot", "-Sbinary", folder / lastPage}),
              "6189044178||96999100080000020041007701|434628|Hurtownia Budowlana JAWORNIK s.c. Anna Jawor|"
              "Płatność za fakturę FA/1/03/2026|||");
}

// Stands in for the host's forms. The brackets show that an account went through formatujKonto,
// and scale and position are checked on each form drawn.
struct RecordedForms : TransferForms {
    Text formatujKonto(const Text& account) override { return "[" + account.trimmed() + "]"; }
    void Drukuj(const PrzelewDowolneDane& form, double scale, Point at) override {
        EXPECT_EQ(scale, 0.95);
        EXPECT_EQ(at, (Point{680, 1125}));
        drawn.push_back(form);
    }

    std::vector<PrzelewDowolneDane> drawn;
};

/// What the library hands to the host's form.
PrzelewDowolneDane formOf(Trial& trial, int choice, TransferFormOptions options = {}) {
    RecordedForms forms;
    Host& real = trial.host();
    // Put together from the trial's own parts with just the forms exchanged, so rows and settings
    // changed on the trial still count.
    Host host{real, {real.oFirma, real.application, forms}, real, real, real, real, real};
    trial.set(DrukujPrzelewNaFakturze, choice);
    trial.draw([&] { DrukFakturaPrzelew(host, options).Drukuj(1); });
    // Returns a copy, since the recorder ends with this function; at() throws if no form was
    // drawn.
    return forms.drawn.at(0);
}

TEST(TransferForm, NamesPayerAndPayeeAndSwapsThemForAFarmer) {
    Trial trial(invoice);
    const PrzelewDowolneDane sale = formOf(trial, 2);
    EXPECT_EQ(sale.NazwaOdbiorcy, "Firma Nasza Polna 5/2 Kalisz 62-800");
    EXPECT_EQ(sale.NrRachunkuOdbiorcy, "[PL112222-33]");
    EXPECT_EQ(sale.NazwaZleceniodawcy, "Jan Rolnik Wieś 1 Łęka 00-001");
    EXPECT_EQ(sale.Kwota, "1200,00");
    EXPECT_EQ(sale.Tytulem, "Faktura 7/12");
    EXPECT_EQ(sale.Waluta, "");

    // companyPays turns the direction round: the company becomes the payer and the contractor the
    // payee, with the same texts for name and account.
    const PrzelewDowolneDane purchase = formOf(trial, 2, {.companyPays = true});
    EXPECT_EQ(purchase.NazwaOdbiorcy, sale.NazwaZleceniodawcy);
    EXPECT_EQ(purchase.NrRachunkuZleceniodawcy, sale.NrRachunkuOdbiorcy);
}

TEST(TransferForm, TitlesASplitPaymentOfAProForma) {
    Trial trial(invoice);
    // The VAT part is gross less net, 1230 - 1000 = 230,00, untouched by the 30 already paid. IDC
    // takes the invoice's own NIP, PL111-22, as digits alone.
    trial.update(table::OBROTYD, {}, {SYMBOL.is("FP"), WALUTA.is("EUR"), {"MPP", true}});
    const PrzelewDowolneDane form = formOf(trial, 2);
    EXPECT_EQ(form.Tytulem, "/VAT/230,00/IDC/11122/INV/Faktura pro forma 7/12");
    EXPECT_EQ(form.Waluta, "EUR");
}

// Choice 2 stays a transfer even without the payer's account, and 3 is a cash deposit. Choice 4
// decides by that account: present gives a transfer, empty a cash deposit, which here also carries
// 1200 for the amount in words.
TEST(TransferForm, IsACashDepositByChoiceOrForLackOfAnAccount) {
    const struct {
        int choice;
        const char* account;
        TransferKind kind;
        std::optional<double> inWords;
    } cases[] = {{2, "", TransferKind::Transfer, {}},
                 {3, "", TransferKind::CashDeposit, {}},
                 {4, "1", TransferKind::Transfer, {}},
                 {4, "", TransferKind::CashDeposit, 1200}};
    for (const auto& [choice, account, kind, inWords] : cases) {
        Trial trial(invoice);
        trial.update(table::KLIENT, {}, {KONTO.is(account)});
        const PrzelewDowolneDane form = formOf(trial, choice);
        EXPECT_EQ(form.Rodzaj, kind) << choice;
        EXPECT_EQ(form.amountInWords, inWords) << choice;
    }
}

TEST(TransferForm, InitAgainMakesTheFormAnewOrNone) {
    Trial trial(invoice, R"({"settings": {"DrukujPrzelewNaFakturze": 2}})");
    trial.draw([&] {
        const Input form = Input(trial.call("DRUKFAKTURAPRZELEW"), "form").call("new", {});
        EXPECT_TRUE(form.call("Drukuj", {1}).isTrue());
        EXPECT_GT(form["PotrzebneMiejsce"].number(), 0);

        // Without a form it reserves nothing, even on the first page of the first copy.
        EXPECT_EQ(form.call("Init", {Value(), false}).value(), form.value());
        EXPECT_EQ(form["PotrzebneMiejsce"].number(), 0);
        EXPECT_FALSE(form.call("Drukuj", {1}).isTrue());

        form.call("Init", {});
        EXPECT_EQ(form["PotrzebneMiejsce"].number(), 0) << "not active until it is drawn";
        EXPECT_TRUE(form.call("Drukuj", {1}).isTrue());
        EXPECT_GT(form["PotrzebneMiejsce"].number(), 0);
    });
}

TEST(TransferForm, KeepsItsBandOnTheFirstPageOfTheOriginalOnly) {
    Trial trial(invoice, R"({"settings": {"DrukujPrzelewNaFakturze": 2}})");
    trial.draw([&] {
        Host& host = trial.host();
        host.set(DrukarkaY, -130);
        host.set(DrukarkaWY, host[DrukarkaPY] / 2);
        DrukFakturaPrzelew form(host, {});
        EXPECT_EQ(form.PotrzebneMiejsce(), 0);
        EXPECT_TRUE(form.Drukuj(1));
        EXPECT_EQ(form.PotrzebneMiejsce(), 2000);
        // The reserved 2000 belongs to the page on which the form was drawn, so moving to the next
        // page releases it.
        form.NastepnaStrona();
        EXPECT_EQ(form.PotrzebneMiejsce(), 0);
        EXPECT_FALSE(form.Drukuj(2));
        EXPECT_FALSE(DrukFakturaPrzelew(host, {.wanted = false}).Drukuj(1));
        // The form reads the copy number from the host when it draws, so a change made after its
        // construction still counts.
        host.set(DrukowanaFakturaOryginalKopia, Input(3, {}));
        EXPECT_FALSE(form.Drukuj(1));
    });
}

// The library fills the replacer in place, so the call's own result is ignored. The texts are
// replaced after the call has ended, and the host must be at rest by then.
std::shared_ptr<ZAMIENZMIENNE> placeholdersOf(Trial& trial) {
    std::shared_ptr<ZAMIENZMIENNE> replacer = trial.host().core.newReplacer();
    trial.call("FAKTURAUZUPELNIJZMIENNE", {replacer});
    expectHostAtRest(trial);
    return replacer;
}

TEST(InvoicePlaceholders, GiveTheDocumentItsPeriodAndItsParties) {
    Trial trial(invoice);
    const auto replacer = placeholdersOf(trial);
    // What is worked out later still speaks of this invoice.
    trial.area(table::OBROTYD).skip();
    // Months wrap at the year's end, so December + 1 is 01. Month and quarter follow DATA_FAKT in
    // December although DATA_DOK is 30 November. A missing recipient leaves a single blank for the
    // address.
    const std::pair<Text, Text> cases[] = {
        {"%miesiac-1% %miesiac% %miesiac+1% %rok% %dzien%", "11 12 01 2026 05"},
        {"%miesiacSlownie-1% %miesiacSlownie% %miesiacSlownie+1%", "listopad grudzień styczeń"},
        {"%miesiacRokSprzedazy%, %kwartalRokSprzedazy%", "grudzień 2026, czwarty kwartał 2026"},
        {"$miesiac-1$ $miesiac$ $miesiac+1$ $miesiac_rok_sprzedazy$", "11 12 01 grudzień 2026"},
        {"$data_faktury$ $data_sprzedazy$ %terminPlatnosci%", "05-12-2026 30-11-2026 19-12-2026"},
        {"%faktura%;%numer%;%uwagiFaktury%", "Faktura 7/12;7/12;Pilne"},
        {"%nazwaWystawiajacego%;%nipWystawiajacego%;%adresWystawiajacego%",
         "Firma Nasza;PL 618-904;Polna 5/2 62-800 Kalisz"},
        {"%nazwaNabywcy%;%nipNabywcy%;%adresNabywcy%;%adresOdbiorcy%;", "Jan Rolnik;9|9-9;Wieś 1 00-001 Łęka; ;"},
        {"%wartoscFaktury% %waluta%, %formaPlatnosci%, %numerKonta%", "1 230,00 PLN, przelew, PL11 2222-33"},
        {"%funduszPromocji% PLN", "12.50 PLN"},
        {"%niezaplaconeFaktury%",
         "Niezapłacone faktury:\r\n   7/12 z dnia 05-12-2026 w wysokości 1 230,00, pozostało 1 200,00, termin "
         "płatności "
         "19-12-2026\r\nŁącznie pozostało do zapłaty: 1 200,00"},
    };
    for (const auto& [text, replaced] : cases) EXPECT_EQ(replacer->ZmienTekst(text), replaced);
}

TEST(InvoicePlaceholders, HaveNoMonthWithoutADateAndNoBuyerWithoutContractors) {
    // An empty KLIENT is a valid answer and gives an empty buyer's name; a KLIENT that cannot be
    // queried must raise an error instead, as checked below.
    Trial trial(invoice, R"({"tables": {"KLIENT": []}})");
    trial.update(table::OBROTYD, {}, {DATA_FAKT.is({})});
    EXPECT_EQ(placeholdersOf(trial)->ZmienTekst("%miesiac-1%%miesiacSlownie%%kwartalRokSprzedazy%%nazwaNabywcy%"), "");

    // Without them the buyer's placeholders stood unreplaced in the mail, as if the text had none to offer.
    Trial unread(invoice, R"({"failingQueries": ["KLIENT"]})");
    EXPECT_THAT([&] { placeholdersOf(unread); }, ThrowsMessage<Error>(HasSubstr("KLIENT cannot be queried")));
}

}  // namespace
}  // namespace selvane::test
