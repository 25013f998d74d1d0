/*
 * Checks the small helpers that look up a vehicle, an article or a contractor by key, and the one
 * that fills the placeholders of a mail. All share one set of tables, in which some keys are
 * missing on purpose: an unknown key must give an empty text or leave a placeholder as it stands.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

// Both articles have index 1 and differ in warehouse, so a lookup by index alone would find the
// wrong one. BETA has a shorter name beside the full one, and that one is preferred.
constexpr const char* tables = R"({"select": "OBROTYD", "tables": {
    "POJAZD": [{"NAZWA_SKR": "BUS", "NUMER_REJ": "PK 1", "NAZWA": "Furgon", "POJEMNOSC": 1598}],
    "TOWAR": [{"MAGAZYN": "B", "INDEX": "1", "SWW": "9"}, {"MAGAZYN": "A", "INDEX": "1", "SWW": "23.5", "EAN13": "590"}],
    "FIRMA": [{"NAZWAPELNA": "Młyn#Nowak", "NIP_KOD": "PL", "NIP": "1-2", "NRDOMU": "5", "NRLOKALU": "2", "KOD": "05-123",
               "MIEJSCOWOS": "Wólka", "KONTO": "11 22"}],
    "KLIENT": [{"NAZWA_SKR": "ALFA", "NAZWA_PEL": "Alfa#sp. j.", "NIP": "3-4", "KOD": "00-001", "MIASTO": "Ełk"},
               {"NAZWA_SKR": "BETA", "NAZWA_PEL": "Beta#pełna", "NAZWA_KR": "Beta#krótka"}]}})";

TEST(Lookups, GiveAnEmptyTextForAnUnknownKey) {
    const struct {
        const char* helper;
        Value::Array arguments;
        Text expected;
    } cases[] = {
        {"PELNANAZWAPOJAZDU", {"BUS"}, "Furgon BUS"},
        {"PELNANAZWAPOJAZDU", {"?"}, ""},
        {"POJEMNOSCPOJAZDU", {"PK 1"}, "1598cm3"},
        {"POJEMNOSCPOJAZDU", {"?"}, ""},
        {"SWWTOWARU", {"A", "1", "7 "}, "7 "},
        {"SWWTOWARU", {"A", "2", " "}, ""},
        {"EANTOWARU", {"C", "1"}, ""},
        {"DRUKUJPOBIERZNAZWEKONTRAHENTA", {"ALFA"}, "Alfa#sp. j."},
        {"DRUKUJPOBIERZNAZWEKONTRAHENTA", {"BETA"}, "Beta#krótka"},
        {"PODZIELHASHEMNALINIE", {"a#b#"}, "a\r\nb\r\n"},
    };
    // One trial serves all the cases, so a lookup that left the tables moved could disturb the
    // next.
    Trial trial(tables);
    for (const auto& [helper, arguments, expected] : cases) {
        EXPECT_EQ(trial.call(helper, arguments).text(), expected) << helper;
        expectHostAtRest(trial);
    }
    // A code passed in is returned untouched, as "7 " above; a blank one is looked up in the
    // article.
    EXPECT_EQ(trial.call("SWWTOWARU", {"A", "1", " "}).text().trimmed(), "23.5");
    EXPECT_EQ(trial.call("EANTOWARU", {"A", "1"}).text().trimmed(), "590");
}

TEST(MailPlaceholders, TheRecipientsAreRegisteredOnlyForAKnownContractor) {
    // A fresh trial and replacer for each name, so no recipient carries over.
    const auto fill = [](const Text& shortName) {
        Trial trial(tables);
        const auto replacer = trial.host().core.newReplacer();
        trial.call("FIRMAIKONTRAHENTUZUPELNIJDOMAILA", {replacer, shortName});
        expectHostAtRest(trial);
        return replacer->ZmienTekst(
            "%nazwaNadawcy%|%nipNadawcy%|%adresNadawcy%|%numerKonta%|%nazwaOdbiorcy%|%nipOdbiorcy%|%adresOdbiorcy%");
    };
    const Text sender = "Młyn Nowak|PL 1-2|5/2 05-123 Wólka|11 22|";
    // ALFA has no street, so its address begins with the separating space.
    EXPECT_EQ(fill("ALFA"), sender + "Alfa sp. j.|3-4| 00-001 Ełk");
    EXPECT_EQ(fill("?"), sender + "%nazwaOdbiorcy%|%nipOdbiorcy%|%adresOdbiorcy%");
}

}  // namespace
}  // namespace selvane::test
