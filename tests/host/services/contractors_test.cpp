#include "host/stand_in.h"
#include "host/tables/database.h"
#include "services_trial.h"

namespace selvane::test {
namespace {

constexpr auto contractors = R"({"tables": {
    "KLIENT": [
        {"NAZWA_SKR": "ALFA", "NAZWA_PEL": "Alfa#Spółka jawna", "NAZWA_KR": "Alfa#sp.j.", "ADRES": "ul. Długa 1",
         "KOD": "00-001", "MIASTO": "Łódź", "KRAJ": "Niemcy", "NIP_KOD": "DE", "NIP": "123", "POWIAZANY": true},
        {"NAZWA_SKR": "X17", "NAZWA_PEL": "Jan#Nowak", "MIASTO": "Koło", "NIP_KOD": "PL", "INCYDENT": true}],
    "OBROTYD": [{"NAZWA_SKR": "X17"}, {"NAZWA_SKR": "ALFA"}]}})";

TEST(Contractors, NamesAddressesAndTaxNumbers) {
    Trial trial(contractors);
    Kontrahent& contractor = trial.host().KONTRAHENT;
    EXPECT_EQ(contractor.nazwa("ALFA   "), "Alfa sp.j.");
    EXPECT_EQ(contractor.nazwa("ALFA", {.full = true}), "Alfa Spółka jawna");
    EXPECT_EQ(contractor.nazwa("ALFA", {.full = true, .keepLineBreaks = true}), "Alfa#Spółka jawna");
    EXPECT_EQ(contractor.nazwaMozliwieKrotka("ALFA"), "ALFA");
    EXPECT_EQ(contractor.nazwaMozliwieKrotka("X17"), "Jan Nowak");
    EXPECT_EQ(contractor.nazwaIAdres("ALFA"), "Alfa sp.j., ul. Długa 1, 00-001 Łódź");
    EXPECT_EQ(contractor.adres("X17"), "Koło");
    EXPECT_EQ(contractor.nip("ALFA"), "DE 123");
    EXPECT_EQ(contractor.nip("X17"), "");
    EXPECT_EQ(contractor.zbudujAdres({"ul. Polna", "5", "12", "62-800", "Kalisz", ""}),
              "ul. Polna 5/12, 62-800 Kalisz");
}

TEST(Contractors, OneThatCannotBeFoundIsItsShortName) {
    Trial trial(contractors);
    Kontrahent& contractor = trial.host().KONTRAHENT;
    EXPECT_EQ(contractor.nazwaIAdres("ALF "), "ALF");
    trial.standIn().database().failQueries(table::KLIENT);
    EXPECT_EQ(contractor.nazwaIAdres("ALFA"), "ALFA");
}

TEST(Contractors, LookupsLeaveTheCallersQueryAndDocumentAlone) {
    Trial trial(contractors);
    Host& host = trial.host();
    const Area document = standOn(trial, table::OBROTYD, 2);
    {
        const Query buyer(host, table::KLIENT, {NAZWA_SKR.is("X17")});
        EXPECT_EQ(host.KONTRAHENT.ulica("ALFA"), "ul. Długa 1");
        EXPECT_EQ(host.KONTRAHENT.odczytaj().nazwa, "Jan#Nowak");
    }
    EXPECT_EQ(host.KONTRAHENT.kraj(), "Niemcy");
    EXPECT_TRUE(host.KONTRAHENT.powiazany());
    EXPECT_EQ(host.areas.SELECT(), document.number());
    EXPECT_EQ(document.position(), 2);
    EXPECT_EQ(trial.standIn().database().openQueries(), 0);
}

TEST(Contractors, ATableMayLackTheFieldsThatItHasNoUseFor) {
    Trial trial(R"({"tables": {"KLIENT": {"fields": {"NAZWA_SKR": "C8"}, "rows": [{"NAZWA_SKR": "ALFA"}]}}})");
    EXPECT_EQ(trial.host().KONTRAHENT.nazwaIAdres("ALFA"), "ALFA");
    EXPECT_FALSE(trial.host().KONTRAHENT.czyIncydentalny("ALFA"));
}

TEST(Contractors, ClearingTheMarksReachesAll) {
    Trial trial;
    const auto anyMarked = [&] { return Query(trial.host(), table::KLIENT, {ZAZNACZONY.is(true)}).found(); };
    ASSERT_TRUE(anyMarked());
    trial.host().application.odznaczKontrahentow();
    EXPECT_FALSE(anyMarked());
}

}  // namespace
}  // namespace selvane::test
