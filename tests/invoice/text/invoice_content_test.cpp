/*
 * Composes the content of text-mode invoices from small made-up documents and compares its titles,
 * parties, item tables, remarks and amounts with expected wording. A TextInvoiceTrial takes a
 * document symbol, header fields and a JSON job; lines, table changes and settings are added
 * before content() composes the result. The trial's own document is F/2 and the one added by
 * addCorrected() is F/1. Helpers flatten the structures into strings, so that order and blanks are
 * compared too. The last test also prints the content and reads the printed lines.
 */
#include "invoice/text/invoice_trial.h"

namespace selvane::test {
namespace {

using namespace textmode;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Information lines, remarks and signatures as "first=second".
Strings pairs(const auto& list) {
    // An empty first part leaves "=text", and a wholly empty pair leaves "=", so blank separator
    // lines remain visible in the comparisons.
    Strings all;
    for (const auto& [first, second] : list) all.push_back((first + "=" + second).utf8());
    return all;
}

Strings linesOf(const Block& block) {
    // The title takes index 0. "?" stands for a block without a title, which keeps it apart from a
    // block whose title is empty.
    Strings all{block.title.value_or("?").utf8()};
    for (const Text& line : block.lines) all.push_back(line.utf8());
    return all;
}

/// The visible cells of each row of a table, under their titles.
Strings shown(const TrescFaktury& content, int table = 1) {
    const std::vector<Column>& columns = content.oTabela->aNaglowekTabeli;
    // Titles and cells pass through the same filter on hidden columns, so they stay aligned. The
    // argument turns a column index into the text to show.
    const auto joined = [&](const auto& textOf) {
        Lines texts;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].hidden) texts.push_back(textOf(i));
        }
        return AJOIN(texts, "|").utf8();
    };
    // The titles come first, so index 1 of the result is the first item row. Corrections have two
    // tables, before and after, selected by the numbers 1 and 2.
    Strings rows{joined([&](std::size_t i) { return columns[i].title; })};
    for (const Cells& row : content.oTabela->rows(table)) {
        rows.push_back(joined([&](std::size_t i) { return row[i].content.text(); }));
    }
    return rows;
}

// The amount due is expected as the first remark. A farmer's statement takes that place when one
// is requested, and at() throws if there are no remarks.
std::string due(const TrescFaktury& content) {
    return content.aUwagi.at(0).text.utf8();
}

// A seller who is not a VAT payer and issues bills instead of invoices. Both parts matter: without
// the setting, the RR row below is still titled "Faktura".
const char* const asBill = R"({"company": {"vatPayer": false}, "settings": {"DrukujRachunekZamiastFaktura": true}})";

// The configured name " Dowód " loses its outer blanks before the rest of the title is attached.
// For a bill, "Rachunek" takes the place of "Faktura" in corrections and advance invoices too.
TEST(TextInvoiceWording, Titles) {
    const char* const named = R"({"settings": {"FakturaWewnetrznaNazwa": " Dowód "}})";
    const struct {
        const char *symbol, *job, *title;
    } cases[] = {
        {"FA+", "{}", "Faktura nr"},
        {"KWZ", "{}", "Faktura Korygująca nr"},
        {"KFZ", "{}", "Faktura Korygująca zaliczkowa nr"},
        {"FP", "{}", "Faktura proforma nr"},
        {"KRR", "{}", "Faktura VAT Korygująca RR nr"},
        {"FW", "{}", "Faktura wewnętrzna nr"},
        {"KFW", named, "Dowód korygujący nr"},
        {"KFW", asBill, "Rachunek korygujący wewnętrzny nr"},
        {"FZ", asBill, "Rachunek zaliczkowa nr"},
        {"RR", R"({"company": {"vatPayer": false}})", "Faktura RR nr"},
    };
    for (const auto& [symbol, job, title] : cases) {
        EXPECT_EQ(TextInvoiceTrial(symbol, {}, job).content().aInformacje.at(0), (InformationLine{title, "F/2"}));
    }
}

// The corrected invoice is added for every symbol, yet its number and date appear in the KFA cases
// alone. Without a delivery date the trial's sale date is 10-03-2026. A delivery date of
// 05-02-2026 replaces it for WZ but not for RR, and FZ shows a date only once an advance amount is
// set.
TEST(TextInvoiceWording, DatesAndReferences) {
    const auto lines = [](const char* symbol, const Fields& header, const char* job = "{}") {
        TextInvoiceTrial trial(symbol, header, job);
        trial.addCorrected();
        trial.set(DrukujDataSprzedazy, true);
        trial.set(WydrukInfoWZ, true);
        const Strings all = pairs(trial.content().aInformacje);
        // Drops the title line, which the test of titles covers.
        return Strings(all.begin() + 1, all.end());
    };
    const auto issued = "Data faktury=11-03-2026";
    const Condition delivered = DATA_DOST.is(Date(2026, 2, 5));
    EXPECT_THAT(
        lines("WZ", {delivered, NR_ZAM_K.is("Z/9")}),
        ElementsAre(issued, "Data sprzedaży=05-02-2026", "Na podstawie=WZ/2/03/2026", "Nr zamówienia kontrahenta=Z/9"));
    EXPECT_THAT(lines("RR", {delivered}), ElementsAre(issued, "Data nabycia=10-03-2026"));
    EXPECT_THAT(lines("FZ", {}), ElementsAre(issued));
    EXPECT_THAT(lines("FZ", {WARTOSC_Z.is(1)}), ElementsAre(issued, "Data otrzymania zaliczki=10-03-2026"));
    EXPECT_THAT(lines("FW", {FAKTURA_D.is("D/7")}),
                ElementsAre(issued, "Na podstawie faktury=D/7", "Data nabycia=10-03-2026"));
    // Here the delivery date equals the sale date of the corrected invoice and is printed once.
    // The bill below has no delivery date, so its own 10-03-2026 stands before the reference and
    // the corrected 05-02-2026 after it.
    EXPECT_THAT(lines("KFA", {delivered}),
                ElementsAre(issued, "Do faktury nr=F/1", "z dnia=06-02-2026", "Data sprzedaży=05-02-2026"));
    EXPECT_THAT(lines("KFA", {}, asBill), ElementsAre(issued, "Data sprzedaży=10-03-2026", "Do rachunku nr=F/1",
                                                      "z dnia=06-02-2026", "Data sprzedaży=05-02-2026"));
}

// With the variable on, FA names the month whatever its goods. WZ keeps the exact day if one line
// has the index CEM-25, even when the line before it is unknown; with both unknown it names the
// month too.
TEST(TextInvoiceWording, TheMonthOfSale) {
    const auto saleDate = [](const char* symbol, const char* index) {
        TextInvoiceTrial trial(symbol, {}, R"({"variables": {"DrukarkaDataFA": true}})");
        trial.addLine("A", 1, 1, {MAGAZYN.is("GLOWNY"), INDEX.is("unknown")});
        trial.addLine("B", 1, 1, {MAGAZYN.is("GLOWNY"), INDEX.is(index)});
        // Reads the last information line, which for a correction is the sale date of the
        // corrected invoice. It is therefore empty when addCorrected() was not called.
        return trial.content().aInformacje.back().value;
    };
    EXPECT_EQ(saleDate("FA", "CEM-25"), "Marzec 2026");
    EXPECT_EQ(saleDate("WZ", "CEM-25"), "10-03-2026");
    EXPECT_EQ(saleDate("WZ", "unknown"), "Marzec 2026");
    EXPECT_EQ(saleDate("KFA", "CEM-25"), "") << "the corrected invoice is missing";

    TextInvoiceTrial correction("KFA", {}, R"({"variables": {"DrukarkaDataFA": true}})");
    correction.addCorrected();
    const Strings lines = pairs(correction.content().aInformacje);
    // The correction's own month has a trimmed year; the corrected invoice's keeps the ten places of STR.
    EXPECT_THAT(lines, Contains("Data zakończenia dostawy / wykonania usługi=Marzec 2026"));
    // STR pads "Luty" with six blanks to ten places; the separating blank makes seven before the
    // year.
    EXPECT_EQ(lines.back(), "Data zakończenia dostawy / wykonania usługi=Luty       2026");
}

// LPARA turns the WZ into a receipt. The receiver "R" is passed but dropped, leaving an empty pair
// in the first signature place, while the issuer keeps the second.
TEST(TextInvoiceWording, AReceiptHasNoCopiesAndNoTerms) {
    const TrescFaktury content = TextInvoiceTrial("WZ", {LPARA.is(true)}).content({.receiver = "R", .issuer = "I"});
    EXPECT_THAT(pairs(content.aInformacje),
                IsSupersetOf({"Sprzedaż detaliczna=", "Paragon nr=F/2", "Data paragonu=11-03-2026"}));
    EXPECT_EQ(content.cNaglowek.first, "");
    EXPECT_THAT(content.aInformacjeDodatkowe, IsEmpty());
    EXPECT_THAT(pairs(content.aPodpisy), ElementsAre("=", "I=podpis osoby upoważnionej do wystawienia paragonu"));
}

// Account 11 occurs in both FIRMA and KONTAB, which is how the seller's block gets its bank and
// SWIFT code. The "#" marks inside texts are there to show where they survive.
const char* const parties = R"({"variables": {"NaFADrukujSkroconaNazwe": true}, "tables": {
    "FIRMA": [{"NAZWAPELNA": "Młyn#s.c.", "KOD": "00-001", "MIEJSCOWOS": "Wola", "ULICA": "Polna", "NRDOMU": "5",
               "NRLOKALU": "2", "POCZTA": "Łask", "NIP_KOD": "PL", "NIP": "1-2", "KONTO": "11", "REGON": "9", "BDO": "8",
               "ADRES_KOR": "skr. 4#Łask", "M_WYSTAW": true, "MW_NAZWA": "Biuro", "MW_ADRES2": "Kalisz"}],
    "KONTAB": [{"KONTO": "11", "BANK": "BS", "SWIFT": "BSPL"}],
    "KLIENT": [{"NAZWA_SKR": "BUDREX", "NAZWA_PEL": "Jan Kos", "KOD": "11-111", "MIASTO": "Koło", "NIP": "3-4",
                "PESEL": "70", "DOWOD": "AB1", "DOWOD_DATA": "2020-01-02", "O_NAZWA": "Skład", "O_ADRES": "Długa 1"}]}})";

// "#" stays in the company name but vanishes from the correspondence address, giving "4Łask". A
// buyer without a street keeps the comma after the town. PESEL and identity card are not printed
// here, though the client has both; the purchase from a farmer prints them.
TEST(TextInvoiceParties, OfASale) {
    const TrescFaktury content = TextInvoiceTrial("FA", {}, parties).content();
    EXPECT_THAT(linesOf(content.aFirma),
                ElementsAre("Sprzedawca", "Młyn#s.c.", "00-001 Wola, Polna 5/2", "NIP: 1-2", "BDO: 8",
                            "Bank: BS   Swift: BSPL", "Konto: 11", "Adres korespondencyjny: skr. 4Łask"));
    EXPECT_THAT(linesOf(content.aWystawca.value()), ElementsAre("Wystawca", "Biuro", "Kalisz"));
    EXPECT_THAT(linesOf(content.aKontrahent),
                ElementsAre("Nabywca", "Jan Kos", "11-111 Koło,", "NIP: 3-4", "[BUDREX]"));
    EXPECT_THAT(linesOf(content.aKontrahentOdbiorca), ElementsAre("Odbiorca", "Skład", "Długa 1"));
}

// The parties swap titles: the own company becomes the buyer. The header's account 22 and tax
// number 5-6 win over the table values 11 and 3-4. The company's number 1-2 is printed as "PL 12"
// without its dash, while the foreign one keeps its own. The currency is emptied, but the rate of
// 4 remains.
TEST(TextInvoiceParties, OfAnInternalInvoiceForAForeignPurchase) {
    TextInvoiceTrial trial("FW",
                           {FAKTURA_D.is("D/7"), TYP_FAKT.is(1), KONTO.is("22"), NIP_KOD.is("DE"), NIP.is("5-6"),
                            WALUTA.is("EUR"), KURS.is(4)},
                           parties);
    const TrescFaktury content = trial.content();
    EXPECT_THAT(linesOf(content.aFirma), IsSupersetOf({"Nabywca", "NIP: PL 12", "Konto: 22"}));
    EXPECT_THAT(linesOf(content.aKontrahent), IsSupersetOf({"Sprzedawca", "NIP: DE 5-6"}));
    EXPECT_EQ(content.cWaluta, "");
    EXPECT_EQ(content.nKurs, 4);
}

// aFirma holds the seller, here the farmer, and aKontrahent the own company, so these members
// follow the role and not the owner. The company's tax number is hidden by the saved setting,
// DR_POCZTA switches to the address with the post office, and no separate issuer appears despite
// M_WYSTAW.
TEST(TextInvoiceParties, OfAPurchaseFromAFarmer) {
    TextInvoiceTrial trial("RR", {}, parties);
    trial.update(table::FIRMA, {}, {DR_POCZTA.is(true)});
    trial.host().set(saved(lFakturaUkryjNIPFirmyNaWydruku), true);
    trial.set(cFakturaDrukujPodpisOdbiorcy, "podpis#rolnika");
    const TrescFaktury content = trial.content({.farmerStatement = true, .receiver = "R", .issuer = "I"});
    EXPECT_THAT(linesOf(content.aFirma), ElementsAre("Sprzedawca", "Jan Kos", "11-111 Koło", "NIP: 3-4", "PESEL: 70",
                                                     "Nr dokumentu: AB1", "Data wydania: 02-01-2020"));
    EXPECT_THAT(linesOf(content.aKontrahent),
                ElementsAre("Nabywca", "Młyn#s.c.", "Wola Polna 5/2  00-001 Łask", "[Młyn#s.c.]"));
    EXPECT_FALSE(content.aWystawca);
    EXPECT_THAT(due(content), StartsWith("Oświadczam"));
    // Issuer first, then receiver: the reverse of the receipt's order. In the configured caption
    // "#" becomes a blank.
    EXPECT_THAT(pairs(content.aPodpisy),
                ElementsAre("I=podpis osoby upoważnionej do wystawienia faktury", "R=podpis rolnika"));
}

TEST(TextInvoiceParties, WhenTablesCannotBeAsked) {
    // Composed, such a correction was one of a buyer without an address, no lines and nothing due.
    for (const std::string table : {"KLIENT", "OBROTYD", "OBROTYT", "KONTAB"}) {
        SCOPED_TRACE(table);
        // The raw literal ends just after the opening quote of the name, so KLIENT gives
        // {"failingQueries": ["KLIENT"]}.
        TextInvoiceTrial trial("KFA", {}, R"({"failingQueries": [")" + table + "\"]}");
        // The matcher needs something to call, hence the lambda. A failed query must end composing
        // with an error that names the table.
        EXPECT_THAT([&] { trial.content(); }, ThrowsMessage<Error>(HasSubstr(table + " cannot be queried")));
    }
}

// Two pieces at 12,30 make 24,60. Read as net, 23% adds 5,66 and gives 30,26; read as gross, the
// net is 24,60 / 1,23 = 20,00 and the VAT 4,60. The columns shown do not affect the amount due,
// which depends on the kind of price alone. Matching the ends leaves the leading columns to other
// tests.
TEST(TextInvoiceItems, TheSixArrangementsOfValues) {
    const struct {
        bool gross, vat, grossPrices;
        const char *titles, *row;
    } cases[] = {
        {true, true, false, "netto|Wartość netto|VAT|Wartość VAT|Wartość brutto", "|12,30|24,60|23%|5,66|30,26"},
        {true, false, true, "brutto|Wartość netto|VAT|Wartość brutto", "|12,30|20,00|23%|24,60"},
        {false, true, true, "jedn. brutto|VAT|Wartość VAT|Wartość brutto", "|12,30|23%|4,60|24,60"},
        {false, false, true, "jedn. brutto|Wartość brutto|VAT", "|12,30|24,60|23%"},
        {false, true, false, "jedn. netto|Wartość netto|VAT|Wartość VAT", "|12,30|24,60|23%|5,66"},
        {false, false, false, "jedn. netto|Wartość netto|VAT", "|12,30|24,60|23%"},
    };
    for (const auto& [gross, vat, grossPrices, titles, row] : cases) {
        TextInvoiceTrial trial("FA", {CENA_BRT.is(grossPrices)});
        trial.addLine("A", 2, 12.30);
        trial.set(FakturaDrukujWartoscBrutto, gross);
        trial.set(FakturaDrukujWartoscVAT, vat);
        const TrescFaktury content = trial.content();
        EXPECT_THAT(shown(content), ElementsAre(EndsWith(titles), EndsWith(row)));
        EXPECT_EQ(due(content), grossPrices ? "do zapłaty: 24,60 PLN" : "do zapłaty: 30,26 PLN");
    }
}

/// 3 kg at 10.00 less 10%, and a line without a quantity.
TrescFaktury discounted(const char* symbol, const Fields& header, const char* job) {
    // The discount makes the price 9,00 and the value 27,00, with 6,21 VAT and 33,21 gross. The
    // line without a quantity gets no row in the tables below.
    TextInvoiceTrial trial(symbol, header, job);
    trial.addLine("A", 3, 10, {RABAT.is(10), INDEX.is("I1"), SWW.is("1.2")});
    trial.addLine("none", 0, 10);
    // With 0 here the quantity is printed as "3", without decimals.
    trial.set(IloscIMPP_Wydruk, 0);
    return trial.content();
}

// Codes 3, 5 and 6 put the same SWW value, 1.2, under different titles. Code 2 shows a column
// whose cell is empty for this line, and 7 leaves the column out.
TEST(TextInvoiceItems, HeadTheCodeColumnByTheChosenCode) {
    const struct {
        int code;
        const char* head;
        const char* row;
    } cases[]{
        {2, "L.p.|Nazwa towaru / usługi|Kod|Ilość|", "1|A||3|"},
        {3, "L.p.|Nazwa towaru / usługi|PKOB|Ilość|", "1|A|1.2|3|"},
        {5, "L.p.|Nazwa towaru / usługi|Symbol|Ilość|", "1|A|1.2|3|"},
        {6, "L.p.|Nazwa towaru / usługi|CN/PKWiU|Ilość|", "1|A|1.2|3|"},
        {7, "L.p.|Nazwa towaru / usługi|Ilość|", "1|A|3|"},
    };
    for (const auto& [code, head, row] : cases) {
        // The text must outlive the call, because only a pointer into it is passed on.
        const std::string job =
            R"({"variables": {"DrukarkaDrukujPKWIUNaRachunku": true, "DrukarkaDrukujPKWIUczyEAN": )" +
            std::to_string(code) + "}}";
        const Strings table = shown(discounted("FA", {}, job.c_str()));
        EXPECT_THAT(table.at(0), StartsWith(head)) << code;
        EXPECT_THAT(table.at(1), StartsWith(row)) << code;
    }
}

// Code 4 gives two columns, PKWiU and Kod. The index has its own column or is joined to the name
// as "I1 / A", depending on the variable chosen.
TEST(TextInvoiceItems, ColumnSets) {
    EXPECT_THAT(
        shown(discounted("FA", {}, R"({"variables": {"NaFADrukujCeny": true, "MagazynINDEXWOsobnejKolumnie": true,
                      "DrukarkaDrukujPKWIUNaRachunku": true, "DrukarkaDrukujPKWIUczyEAN": 4}})")),
        ElementsAre("L.p.|Indeks|Nazwa towaru / usługi|PKWiU|Kod|Ilość|J.m.|Cena jedn. brutto|Cena jedn. netto|Rabat|"
                    "Cena jedn. netto po rabacie|Wartość netto|VAT|Wartość VAT|Wartość brutto",
                    "1|I1|A|1.2||3|kg|12,30|10,00|10,00%|9,00|27,00|23%|6,21|33,21"));
    EXPECT_THAT(shown(discounted("FZ", {}, R"({"company": {"vatPayer": false},
                      "variables": {"MagazynINDEX": true, "DrukarkaDrukujPKWIUNaRachunku": true}})")),
                ElementsAre("L.p.|Nazwa towaru / usługi|Ilość|Cena|Rabat|Cena po rabacie|Wartość",
                            "1|I1 / A|3|10,00|10,00%|9,00|27,00"));

    // The table hides prices and values, yet the amount due still counts the VAT: 33,21. As a bill
    // the same document owes 27,00.
    const TrescFaktury margin = discounted("FA", {FAKTURAT.is("U")}, R"({"variables": {"MagazynDrukujIlosc": true}})");
    EXPECT_THAT(shown(margin), ElementsAre("L.p.|Nazwa towaru / usługi|Ilość|J.m.", "1|A|3|kg"));
    EXPECT_EQ(due(margin), "do zapłaty: 33,21 PLN");
    EXPECT_EQ(due(discounted("FA", {FAKTURAT.is("U")}, asBill)), "do zapłaty: 27,00 PLN");

    // The VAT rate disappears from the row, but its amount stays: 27,00, 6,21, 33,21.
    const TrescFaktury proForma = discounted("FP", {}, R"({"settings": {"FakturaProformaZVAT": false}})");
    EXPECT_THAT(shown(proForma)[1], EndsWith("|27,00|6,21|33,21"));
    EXPECT_EQ(proForma.nTabelaSumTryb, 1);
    EXPECT_THAT(pairs(proForma.aUwagi), Contains("=Nie jest to faktura w rozumieniu ustawy o VAT."));
    EXPECT_EQ(discounted("FP", {TYP_FAKT.is(2)}, R"({"settings": {"FakturaOODrukujTabelaSum": 2}})").nTabelaSumTryb, 2);
    // A foreign country of taxation leaves the VAT out of the amount and changes its label to
    // "razem".
    EXPECT_EQ(due(discounted("FA", {Field<Text>{"KRAJ_OPOD"}.is("Niemcy")}, "{}")), "razem: 27,00 PLN");
}

TEST(TextInvoiceItems, ADocumentWithoutLinesHasNoRow) {
    TextInvoiceTrial trial;
    // This setting can add a row for goods absent from the corrected invoice; with no lines there
    // must be none to add.
    trial.set(lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej, true);
    EXPECT_THAT(trial.content().oTabela->rows(1), IsEmpty());
}

// The state of a line before its correction. The quantity given to addLine() is the change: -1
// with before(4, 10) means 4 became 3.
Fields before(double quantity, double price) {
    return {ILOSC_RZ.is(quantity), CENA_RZ.is(price), STAWKA_RZ.is(22)};
}

// The unchanged line is left out of both tables, and numbering starts after that, so "fewer" is 1.
// The new line stands in the second table alone. The amount due is after less before: 36,90 + 2,46
// - 49,20 = -9,84.
TEST(TextCorrection, ListsTheChangedLinesTwiceAndOwesTheDifference) {
    TextInvoiceTrial trial("KFA", {OPIS.is("first||second")});
    trial.addCorrected();
    trial.addLine("same", 0, 5, before(1, 5));
    trial.addLine("fewer", -1, 10, before(4, 10));
    trial.addLine("new", 2, 1);
    trial.set(IloscIMPP_Wydruk, 0);

    const TrescFaktury content = trial.content();
    EXPECT_THAT(shown(content, 1), ElementsAre(testing::_, "1|fewer|4|kg|10,00|40,00|23%|9,20|49,20"));
    EXPECT_THAT(shown(content, 2), ElementsAre(testing::_, "1|fewer|3|kg|10,00|30,00|23%|6,90|36,90",
                                               "2|new|2|kg|1,00|2,00|23%|0,46|2,46"));
    EXPECT_EQ(due(content), "do zapłaty: -9,84 PLN");
    // aUwagi and aOpis count tables from 0, while rows() counts from 1. The part of OPIS after
    // "||" belongs to the second table.
    EXPECT_THAT(pairs(content.oTabela->aUwagi[1]), ElementsAre("=second\r\r"));

    // Composing again from the same trial picks up the changed setting. The new line now also
    // stands in the first table, with its amounts blank and an explanation as its description.
    trial.set(lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej, true);
    const TrescFaktury marked = trial.content();
    EXPECT_EQ(shown(marked).back(), "2|new|||||||");
    EXPECT_EQ(marked.oTabela->aOpis[0][1], "pozycja nie znajdowała się na fakturze korygowanej");
}

// 4 - 4 leaves nothing for the second table, so its note moves to the first one. The whole 40,00
// net, 49,20 with VAT, is owed back.
TEST(TextCorrection, KeepsBothNotesWhenEverythingIsReturned) {
    TextInvoiceTrial trial("KFA", {OPIS.is("first||second")});
    trial.addLine("A", -4, 10, before(4, 10));
    const TrescFaktury content = trial.content();
    EXPECT_THAT(pairs(content.oTabela->aUwagi[0]), ElementsAre("=first\r\r", "=second\r\r"));
    EXPECT_EQ(due(content), "do zapłaty: -49,20 PLN");
}

// The corrected invoice is dated 06-02-2026 and the correction 11-03-2026, so each change of
// status falls between them. The earlier status governs the amounts: without VAT, 4 to 3 pieces
// owes back 10,00; with VAT the price becomes 12,30, and 36,90 - 49,20 = -12,30.
TEST(TextCorrection, AcrossAChangeOfVatStatus) {
    const auto corrected = [](const char* job) {
        TextInvoiceTrial trial("KFA", {}, job);
        trial.addCorrected();
        trial.addLine("A", -1, 10, before(4, 10));
        return trial.content();
    };
    const TrescFaktury nowPayer = corrected(R"({"company": {"vatPayer": [{"from": "2026-03-01"}]}})");
    EXPECT_THAT(shown(nowPayer, 2)[1], EndsWith("|10,00|30,00|Razem|0,00|30,00"));
    EXPECT_EQ(due(nowPayer), "do zapłaty: -10,00 PLN");

    const TrescFaktury noLonger = corrected(R"({"company": {"vatPayer": [{"to": "2026-02-28"}]}})");
    EXPECT_THAT(shown(noLonger, 2)[1], EndsWith("|kg|12,30|36,90"));
    EXPECT_EQ(due(noLonger), "do zapłaty: -12,30 PLN");
}

// The rate for HUF is per 100 units: 1230,00 x 1,1 / 100 = 13,53 PLN. The "=" entries are blank
// lines between remarks, and their places are part of what is checked. The footer goes to
// aUwagiDolne instead.
TEST(TextInvoiceRemarks, ComeInTheirOrder) {
    TextInvoiceTrial trial("FA", {WALUTA.is("HUF"), KURS.is(1.1), PODZWO_F.is("art. 43")},
                           R"({"oFirma": {"drukujBezKwotySlownieNaFakturze": true},
                               "settings": {"DrukujFakturyZaplaconoPozostalo": false, "lDrukujStopkeFakturyNaDole": true}})");
    trial.addLine("A", 1, 1000);
    const TrescFaktury content = trial.content();
    EXPECT_THAT(pairs(content.aUwagi),
                ElementsAre("=do zapłaty: 1230,00 HUF (13,53 PLN)", "Uwagi=", "=", "Podstawa zwolnienia z VAT=art. 43",
                            "=", "=Zastosowano kurs 100 HUF = 1.1000 PLN", "="));
    EXPECT_EQ(content.aUwagiDolne.size(), 1U);

    // Printing converts the totals as well: 1000,00 HUF net is 11,00 PLN, and 2,53 VAT makes
    // 13,53. The blanks in the expected line are the column padding.
    DRUKARKAIGLOWADRUKUJ(trial.host(), content, {});
    EXPECT_THAT(trial.textLines(), Contains(EndsWith("|Razem   |     11,00|      2,53|     13,53|")));
}

}  // namespace
}  // namespace selvane::test
