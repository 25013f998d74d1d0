#pragma once

#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test::stock {

/// The table that every list and report of these tests prints. It has the fields of them all.
inline constexpr Name listed{"LISTA"};

/// A job on that table, still empty and selected. The window's `members` begin with a comma, as do the arguments
/// that follow it.
inline std::string listJob(const std::string& call, const std::string& members = "", const std::string& more = "") {
    std::string fields = R"("NAZWA": "C250", "UWAGI": "M", "SYMBOL": "C3", "DATA_DOK": "D", "DATA_FAKT": "D")";
    for (const char* name : {"MAGAZYN", "INDEX", "JM", "SWW", "EAN13", "OPIS", "NAZWA_SKR", "FAKTURA", "WALUTA",
                             "KLASA", "PRZED_HAND", "IMIE", "NAZWISKO", "TELEFON", "REJON"}) {
        fields += ", \"" + std::string(name) + R"(": "C250")";
    }
    for (const char* name :
         {"ROK",        "MIESIAC",    "NUMER",     "ILOSC",     "ILOSC_S",   "ILOSC_L",   "CENA",
          "CENA_S",     "CENA_ZAK",   "CENA_WAZ",  "STAN",      "MINIM",     "STAWKAVAT", "NETTO",
          "VAT",        "UDZIAL",     "UDZIAL_NA", "LIMIT",     "OSTATNI",   "WARTOSC",   "WARTOSC1",
          "WARTOSC2",   "WARTOSC3",   "WARTOSC4",  "WARTOSC_D", "WARTOSC_F", "WARTOSC_L", "WARTOSC_NA",
          "WARTOSC_SM", "WARTOSC_WA", "TERMIN1",   "TERMIN2",   "TERMIN3",   "TERMIN4"}) {
        fields += ", \"" + std::string(name) + R"(": "N16.4")";
    }
    return R"({"call": ")" + call + R"(", "today": "2026-03-31", "select": "LISTA",
        "tables": {"LISTA": {"fields": {)" +
           fields + R"(}, "rows": []}},
        "args": [{"WorkSpace": {"$area": "LISTA"}, "WorkSpaceS": {"$area": "LISTA"}, "Zaznacznik": [], "Filtr": [])" +
           members + "}" + more + "]}";
}

inline void addRows(Trial& trial, int count, const std::vector<Condition>& values) {
    for (int n = 0; n < count; ++n) trial.append(listed, values);
}

/// A text that wraps into so many lines.
inline Text linesOfText(int count) {
    std::vector<Text> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("wiersz " + STRTRIM(n));
    return AJOIN(lines, "\r\n");
}

}  // namespace selvane::test::stock
