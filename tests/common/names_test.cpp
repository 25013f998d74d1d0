/*
 * Checks how document titles, readable invoice names and file names come out of settings, company
 * data and stored document rows. The tests call most helpers by name through a Trial, which takes
 * JSON for tables and settings, and compare the returned text. Title helpers depend on the company
 * and its settings, invoice helpers find a document by year, symbol, month and number, and the
 * cleaner works on text alone.
 */
#include <gmock/gmock.h>

#include "common/file_names.h"
#include "support/checks.h"

namespace selvane::test {
namespace {

// Stands for an argument left out when a later positional one has to be given.
const Value nil;

TEST(DocumentNames, OnlyACompanyOutsideVatIssuesBills) {
    const struct {
        const char* helper;
        Value::Array arguments;
        Text invoice;
        Text bill;
    } cases[] = {
        {"DRUKMFAKTURANAZWAFAKTURY", {}, "Faktura", "Rachunek"},
        {"DRUKMFAKTURANAZWAFAKTURY", {"D"}, "Faktury", "Rachunku"},
        {"DRUKMFAKTURANAZWAFAKTURY", {"d"}, "Faktura", "Rachunek"},
        {"DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA", {}, "a", "y"},
        {"DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIACZASOWNIK", {}, "a", ""},
        {"DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIACZASOWNIK", {"o"}, "o", "ó"},
        {"DRUKFAKTURAUSTALNAZWEODBIORCY", {false}, "Odbiorca faktury", "Odbiorca rachunku"},
        {"DRUKFAKTURAUSTALNAZWEODBIORCY", {true}, "Odbiorca paragonu", "Odbiorca paragonu"},
    };
    constexpr const char* wantsBills =
        R"({"settings": {"DrukujRachunekZamiastFaktura": true, "DrukujOdbiorcaFakturyRachunku": true}})";
    constexpr const char* outsideVat = R"({"company": {"vatPayer": false}})";
    // The bill wording needs two things at once: a company outside VAT and the working setting
    // switched on. payer lacks the first and unwilling the second, so both must give the invoice
    // wording for the same calls.
    Trial payer(wantsBills);
    Trial exempt(wantsBills, outsideVat);
    Trial unwilling(wantsBills, outsideVat, R"({"workingSettings": {"DrukujRachunekZamiastFaktura": false}})");
    for (const auto& [helper, arguments, invoice, bill] : cases) {
        EXPECT_EQ(payer.call(helper, arguments).text(), invoice) << helper;
        EXPECT_EQ(unwilling.call(helper, arguments).text(), invoice) << helper;
        EXPECT_EQ(exempt.call(helper, arguments).text(), bill) << helper;
    }

    const Input names(exempt.call("DRUKMAGAZYNU"), "DrukMagazynu");
    EXPECT_EQ(names.call("wydrukDokumentuNazwa", {true}).text(), "paragonu");
    EXPECT_EQ(names["new"]["wydrukDokumentuNazwa"].text(), "rachunku");
    // With this setting off the recipient caption drops the document word altogether, even for the
    // receipt case that gave "Odbiorca paragonu" above.
    payer.set(DrukujOdbiorcaFakturyRachunku, false);
    EXPECT_EQ(payer.call("DRUKFAKTURAUSTALNAZWEODBIORCY", {true}).text(), "Odbiorca");
}

// Case and trailing blanks do not matter: "Faktura  " and "FAKTURA" both give "a". An empty title
// takes the same "y" as "Paragon".
TEST(DocumentNames, AnAdjectiveAgreesWithAnyTitle) {
    Trial trial;
    const std::pair<Text, Text> cases[] = {{"Faktura  ", "a"}, {"FAKTURA", "a"}, {"Paragon", "y"}, {"", "y"}};
    for (const auto& [title, ending] : cases)
        EXPECT_EQ(trial.call("DRUKMLITERKAOSTATNIAODNAZWY", {title}).text(), ending);
}

// The rows share year and number, so the symbol has to tell them apart. The WZ row has no FAKTURA,
// which forces the fallback to the document's own number.
constexpr const char* documents = R"({"select": "KLIENT", "tables": {"OBROTYD": [
    {"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 9, "NUMER": 1, "FAKTURA": "1.9/26", "WARTOSC_F": 1230.5},
    {"ROK": 2026, "SYMBOL": "KFA", "MIESIAC": 9, "NUMER": 1, "FAKTURA": "K1"},
    {"ROK": 2026, "SYMBOL": "KFZ", "MIESIAC": 0, "NUMER": 1, "FAKTURA": "K2"},
    {"ROK": 2026, "SYMBOL": "FA+", "MIESIAC": 9, "NUMER": 1, "FAKTURA": "3"},
    {"ROK": 2026, "SYMBOL": "WZ+", "MIESIAC": 9, "NUMER": 1, "FAKTURA": "P4", "LPARA": true},
    {"ROK": 2026, "SYMBOL": "WZ", "MIESIAC": 9, "NUMER": 1}]}})";

// After the four key values come the recipient, the year and month flag and the amount flag.
// Quotes, apostrophes and outer blanks leave the recipient, and a blank one adds no dash. Month 0
// prints the year alone, and the absent document 99 yields an empty number with amount 0,00.
TEST(InvoiceNames, TheReadableNameHasThePartsAskedFor) {
    const std::pair<Value::Array, Text> cases[] = {
        {{2026, "FA ", 9, 1}, "Faktura 1.9/26"},
        {{2026, "FA ", 9, 1, " \"O'Ż\" ", true, true}, "Faktura 2026-09 1.9/26 - OŻ 1 230,50"},
        {{2026, "KFA", 9, 1, "  "}, "Faktura (korekta) K1"},
        {{2026, "KFZ", 0, 1, nil, true}, "Faktura 2026 FZ (korekta) K2"},
        {{2026, "FA+", 9, 1}, "Faktura FA+ 3"},
        {{2026, "WZ+", 9, 1}, "Paragon P4"},
        {{2026, "FA ", 9, 99, nil, nil, true}, "Faktura  0,00"},
    };
    Trial trial(documents);
    for (const auto& [arguments, name] : cases) EXPECT_EQ(trial.call("STWORZNAZWEFAKTURYMAIL", arguments).text(), name);
    expectHostAtRest(trial);
}

TEST(InvoiceNames, WithoutAnInvoiceNumberTheDocumentsOwnServes) {
    Trial trial(documents);
    FunkcjeMagazynu& numbers = trial.host().FUNKCJEMAGAZYNU;
    EXPECT_EQ(trial.call("STWORZNUMERFAKTURYMAIL", {2026, "FA ", 9, 1}).text(), "1.9/26");
    EXPECT_EQ(trial.call("STWORZNUMERFAKTURYMAIL", {2026, "WZ ", 9, 1}).text(),
              numbers.PelenNumer({2026, "WZ ", 9, 1}));

    // A failed query differs from an absent row: the name falls back to the full number, and the
    // amount is omitted although it was asked for.
    Trial unreadable(documents, R"({"failingQueries": ["OBROTYD"]})");
    EXPECT_EQ(unreadable.call("STWORZNAZWEFAKTURYMAIL", {2026, "FA ", 9, 1, "", false, true}).text(),
              "Faktura " + numbers.PelenNumer({2026, "FA ", 9, 1}));
}

// The two groups of settings contradict each other on purpose. Month and amount appear in the
// results, so the values under "settings" win over "workingSettings".
TEST(InvoiceNames, FileNamesAreCleanedAndFollowTheSavedSettings) {
    Trial trial(documents, R"({
        "settings": {"DoNazwyPDFDodajRokMiesiac": true, "DoNazwyPDFDodajKwoteBrutto": true},
        "workingSettings": {"DoNazwyPDFDodajRokMiesiac": false, "DoNazwyPDFDodajKwoteBrutto": false}})");
    EXPECT_EQ(trial.call("STWORZNAZWEDRUKUFAKTURY", {2026, "FA ", 9, 1, "Żuk"}).text(),
              "Faktura 2026-09 1.9-26 - Zuk 1 230,50");
    // The two helpers clean the number 1.9/26 differently: the one above keeps the dot and gives
    // 1.9-26, this one drops it and gives 19-26.
    EXPECT_EQ(trial.call("STWORZNAZWEFAKTURYPLIK", {2026, "FA ", 9, 1}).text(), "Faktura 2026-09 19-26 1 230,50");
}

// Known accented letters lose their marks, ß becomes two letters, and other non-ASCII characters
// turn into underscores. Control bytes below 0x20 vanish while 0x7f stays. The explicit length 7
// keeps the text from ending at its embedded zero byte.
TEST(FileNames, TheCleanerLeavesOnlyPrintableAscii) {
    const std::pair<Text, Text> cases[] = {
        {"Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "Zazolc gesla jazn ZAZOLC GESLA JAZN"},
        {"Größe Ärger Übel Öl für ä", "Grosse Arger Ubel Ol fur a"},
        {"Řeřicha Šťáva Čížek Ůl ů Ý ý Ě ě É é Ç ç", "Rericha Stava Cizek Ul u Y y E e E e C c"},
        {"š č Á Ô ô Í Ž Ť Ă ă Â â Î î", "s c A O o I Z T A a A a I i"},
        {"a:b/c\\d\"e>f<g*h", "a-b-c-d'e_f_g_h"},
        {"ú§ (1.2,3)?|", "__ (1.2,3)?|"},
        {Text::fromBytes(std::string("a\0b\r\n\tc", 7)), "abc"},
        {Text::fromBytes("a\x1f\x7f b"), Text::fromBytes("a\x7f b")},
    };
    for (const auto& [text, clean] : cases) EXPECT_EQ(USUNDZIWNEZNAKI(text), clean);
}

}  // namespace
}  // namespace selvane::test
