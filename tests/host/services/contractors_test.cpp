/*
 * Checks how contractors are looked up by short name, how their names and addresses are put
 * together, and when a lookup may be reused. Most tests share the tables in `contractors`. A
 * lookup has to leave the caller's area and open query as they were, and a remembered answer holds
 * only while the KLIENT table is unchanged. Reuse is measured by the areas opened, since the
 * returned text cannot tell a remembered answer from a fresh one.
 */
#include <functional>
#include <nlohmann/json.hpp>

#include "host/stand_in.h"
#include "host/tables/database.h"
#include "services_trial.h"

namespace selvane::test {
namespace {

// In names, # marks a line break. The second document belongs to ALFA, which the test that stands
// on record 2 relies on.
constexpr auto contractors = R"({"tables": {
    "KLIENT": [
        {"NAZWA_SKR": "ALFA", "NAZWA_PEL": "Alfa#Spółka jawna", "NAZWA_KR": "Alfa#sp.j.", "ADRES": "ul. Długa 1",
         "KOD": "00-001", "MIASTO": "Łódź", "KRAJ": "Niemcy", "NIP_KOD": "DE", "NIP": "123", "POWIAZANY": true},
        {"NAZWA_SKR": "X17", "NAZWA_PEL": "Jan#Nowak", "MIASTO": "Koło", "NIP_KOD": "PL", "INCYDENT": true}],
    "OBROTYD": [{"NAZWA_SKR": "X17"}, {"NAZWA_SKR": "ALFA"}]}})";

TEST(Contractors, NamesAddressesAndTaxNumbers) {
    Trial trial(contractors);
    Kontrahent& contractor = trial.host().KONTRAHENT;
    // The short name may come padded. The default takes NAZWA_KR and .full takes NAZWA_PEL; #
    // becomes a space unless keepLineBreaks is set.
    EXPECT_EQ(contractor.nazwa("ALFA   "), "Alfa sp.j.");
    EXPECT_EQ(contractor.nazwa("ALFA", {.full = true}), "Alfa Spółka jawna");
    EXPECT_EQ(contractor.nazwa("ALFA", {.full = true, .keepLineBreaks = true}), "Alfa#Spółka jawna");
    // ALFA's short name will do as it is, but X17, which is marked INCYDENT and has no NAZWA_KR,
    // gets its full name.
    EXPECT_EQ(contractor.nazwaMozliwieKrotka("ALFA"), "ALFA");
    EXPECT_EQ(contractor.nazwaMozliwieKrotka("X17"), "Jan Nowak");
    EXPECT_EQ(contractor.nazwaIAdres("ALFA"), "Alfa sp.j., ul. Długa 1, 00-001 Łódź");
    EXPECT_EQ(contractor.adres("X17"), "Koło");
    EXPECT_EQ(contractor.nip("ALFA"), "DE 123");
    // X17 has the prefix PL but no number, and a prefix is not printed alone.
    EXPECT_EQ(contractor.nip("X17"), "");
    // House and flat are joined by a slash, and the empty last part leaves no separator behind.
    EXPECT_EQ(contractor.zbudujAdres({"ul. Polna", "5", "12", "62-800", "Kalisz", ""}),
              "ul. Polna 5/12, 62-800 Kalisz");
}

TEST(Contractors, OneThatCannotBeFoundIsItsShortName) {
    Trial trial(contractors);
    Kontrahent& contractor = trial.host().KONTRAHENT;
    // "ALF" is only the beginning of ALFA and must not find it. The name comes back without its
    // padding.
    EXPECT_EQ(contractor.nazwaIAdres("ALF "), "ALF");
    // ALFA has not been looked up before in this trial, so the failing query is really met and not
    // hidden by a remembered answer.
    trial.standIn().database().failQueries(table::KLIENT);
    EXPECT_EQ(contractor.nazwaIAdres("ALFA"), "ALFA");
}

TEST(Contractors, LookupsLeaveTheCallersQueryAndDocumentAlone) {
    Trial trial(contractors);
    Host& host = trial.host();
    const Area document = standOn(trial, table::OBROTYD, 2);
    {
        // This query stays open on X17 while ulica looks up ALFA; odczytaj, given no name, must
        // still read X17 afterwards.
        const Query buyer(host, table::KLIENT, {NAZWA_SKR.is("X17")});
        EXPECT_EQ(host.KONTRAHENT.ulica("ALFA"), "ul. Długa 1");
        EXPECT_EQ(host.KONTRAHENT.odczytaj().nazwa, "Jan#Nowak");
    }
    // With the buyer's query gone, a call without a name goes to the contractor of the current
    // document, ALFA.
    EXPECT_EQ(host.KONTRAHENT.kraj(), "Niemcy");
    EXPECT_TRUE(host.KONTRAHENT.powiazany());
    EXPECT_EQ(host.areas.SELECT(), document.number());
    EXPECT_EQ(document.position(), 2);
    EXPECT_EQ(trial.standIn().database().openQueries(), 0);
}

/// The areas that `work` opens, told by the next area's number: the number of a closed area is not used again.
int areasOpenedBy(Trial& trial, const std::function<void()>& work) {
    standin::Database& database = trial.standIn().database();
    // Opens an area only to learn its number and closes it at once.
    const auto nextArea = [&] {
        const AreaNumber area = database.open(table::OBROTYD);
        database.ZAMKNIJZBIOR();
        return area;
    };
    const AreaNumber before = nextArea();
    work();
    // The first probe took a number itself, hence the 1. If it got 5 and the work opened 6 and 7,
    // the second probe gets 8, and 8 - 5 - 1 = 2.
    return nextArea() - before - 1;
}

TEST(Contractors, EachIsLookedUpOnceWhileTheTableStaysTheSame) {
    Trial trial(contractors);
    Kontrahent& contractor = trial.host().KONTRAHENT;
    // One area for ALFA and one for NIKT.
    const int firstLookups = areasOpenedBy(trial, [&] {
        EXPECT_EQ(contractor.nazwa("ALFA"), "Alfa sp.j.");
        EXPECT_EQ(contractor.nazwaIAdres("NIKT"), "NIKT");
    });
    EXPECT_EQ(firstLookups, 2);
    // Different questions about ALFA share one remembered record. A miss is remembered too, so
    // NIKT is not searched for again.
    const int lookupsAgain = areasOpenedBy(trial, [&] {
        EXPECT_EQ(contractor.nazwa("ALFA", {.full = true}), "Alfa Spółka jawna");
        EXPECT_EQ(contractor.nazwaIAdres("ALFA"), "Alfa sp.j., ul. Długa 1, 00-001 Łódź");
        EXPECT_EQ(contractor.nip("ALFA"), "DE 123");
        EXPECT_EQ(contractor.kodIMiejscowosc("ALFA"), "00-001 Łódź");
        EXPECT_FALSE(contractor.czyIncydentalny("ALFA"));
        EXPECT_EQ(contractor.nazwaIAdres("NIKT"), "NIKT");
        EXPECT_EQ(contractor.nip("NIKT"), "");
    });
    EXPECT_EQ(lookupsAgain, 0);
}

TEST(Contractors, AChangeToTheTableIsSeen) {
    Trial trial(contractors);
    Host& host = trial.host();
    standin::Database& database = trial.standIn().database();
    // These calls leave a hit and a miss to be remembered before the table changes. The full name
    // is asked for because the write below leaves NAZWA_KR as it was.
    ASSERT_EQ(host.KONTRAHENT.nazwa("ALFA", {.full = true}), "Alfa Spółka jawna");
    ASSERT_EQ(host.KONTRAHENT.nazwaIAdres("BETA"), "BETA");
    {
        const Query alfa(host, table::KLIENT, {NAZWA_SKR.is("ALFA")});
        const RecordLock lock(alfa);
        ASSERT_TRUE(lock);
        lock.write(NAZWA_PEL, "Alfa#Spółka komandytowa");
    }
    EXPECT_EQ(host.KONTRAHENT.nazwa("ALFA", {.full = true}), "Alfa Spółka komandytowa");
    database.append(table::KLIENT, {NAZWA_SKR.is("BETA"), NAZWA_PEL.is("Beta#S.A."), MIASTO.is("Opole")});
    EXPECT_EQ(host.KONTRAHENT.nazwaIAdres("BETA"), "Beta S.A., Opole");
    // Replacing the whole table also removes BETA, so the answer for it must go back to the bare
    // short name.
    database.addTable(table::KLIENT, nlohmann::json::parse(R"({"fields": {"NAZWA_SKR": "C8", "NAZWA_PEL": "C60"},
                                                               "rows": [{"NAZWA_SKR": "ALFA", "NAZWA_PEL": "Alfa S.A."}]})"));
    EXPECT_EQ(host.KONTRAHENT.nazwa("ALFA", {.full = true}), "Alfa S.A.");
    EXPECT_EQ(host.KONTRAHENT.nazwaIAdres("BETA"), "BETA");

    // Asked for just before a change and again just after it
    ASSERT_EQ(host.KONTRAHENT.nazwa("BETA"), "BETA");
    database.append(table::KLIENT, {NAZWA_SKR.is("BETA"), NAZWA_PEL.is("Beta sp. z o.o.")});
    EXPECT_EQ(host.KONTRAHENT.nazwa("BETA", {.full = true}), "Beta sp. z o.o.");
}

TEST(Contractors, ATableMayLackTheFieldsThatItHasNoUseFor) {
    // Fields that the table lacks count as empty, or as false for a mark.
    Trial trial(R"({"tables": {"KLIENT": {"fields": {"NAZWA_SKR": "C8"}, "rows": [{"NAZWA_SKR": "ALFA"}]}}})");
    EXPECT_EQ(trial.host().KONTRAHENT.nazwaIAdres("ALFA"), "ALFA");
    EXPECT_FALSE(trial.host().KONTRAHENT.czyIncydentalny("ALFA"));
}

TEST(Contractors, ClearingTheMarksReachesAll) {
    Trial trial;
    const auto anyMarked = [&] { return Query(trial.host(), table::KLIENT, {ZAZNACZONY.is(true)}).found(); };
    // Without this check the test would also pass on tables where nothing was marked to begin
    // with.
    ASSERT_TRUE(anyMarked());
    trial.host().application.odznaczKontrahentow();
    EXPECT_FALSE(anyMarked());
}

}  // namespace
}  // namespace selvane::test
