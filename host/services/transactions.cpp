/*
 * Turns transaction types and VAT register numbers into Polish names by looking them up in two
 * constant tables. A type indexes its table from 0, a register from 1, and the register also
 * decides whether the sale or the purchase name of a type is taken. Numbers outside the tables are
 * not errors: they give a generic name that ends in the number.
 */
#include "host/services/transactions.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"

namespace selvane::standin::business {
namespace {

constexpr int salesRegister = 1;

struct TransactionNames {
    const char* sale;
    const char* purchase;
};

// The position is the value of `TYP_FAKT`, so the order must match the constants in
// `transactions.h`.
constexpr std::array<TransactionNames, 11> transactionNames{{
    {"Sprzedaż krajowa", "Zakup krajowy"},
    {"Wewnątrzwspólnotowa dostawa towarów", "Wewnątrzwspólnotowe nabycie towarów"},
    {"Odwrotne obciążenie - dostawa", "Odwrotne obciążenie - nabycie"},
    {"Eksport towarów", "Import towarów"},
    {"Dostawa w transakcji trójstronnej", "Nabycie w transakcji trójstronnej"},
    {"Usługi poza terytorium kraju", "Import usług"},
    {"Dostawa poza terytorium kraju", "Zakup poza terytorium kraju"},
    {"Wewnątrzwspólnotowa sprzedaż towarów na odległość", "Zakup towarów na odległość"},
    {"Sprzedaż na odległość towarów importowanych", "Zakup na odległość towarów importowanych"},
    {"Sprzedaż w procedurze marży", "Zakup w procedurze marży"},
    {"Wewnątrzwspólnotowe świadczenie usług", "Wewnątrzwspólnotowe nabycie usług"},
}};

// Position plus one is the register number: register 5 is "Zakup pozostały - sprzedaż
// opodatkowana".
constexpr std::array<const char*, 13> registerNames{
    "Sprzedaż",
    "Zakup środków trwałych - sprzedaż opodatkowana",
    "Zakup środków trwałych - sprzedaż mieszana",
    "Zakup środków trwałych - sprzedaż zwolniona",
    "Zakup pozostały - sprzedaż opodatkowana",
    "Zakup pozostały - sprzedaż mieszana",
    "Zakup pozostały - sprzedaż zwolniona",
    "Pojazdy, odliczenie 50% - sprzedaż opodatkowana",
    "Pojazdy, odliczenie 50% - sprzedaż mieszana",
    "Pojazdy, odliczenie 50% - sprzedaż zwolniona",
    "Eksploatacja pojazdów - sprzedaż opodatkowana",
    "Eksploatacja pojazdów - sprzedaż mieszana",
    "Eksploatacja pojazdów - sprzedaż zwolniona",
};

Text nameOfOne(int vatRegister) {
    // 14 lies past the 13 names and gives "Rejestr 14".
    if (vatRegister < 1 || vatRegister > std::ssize(registerNames)) return "Rejestr " + STRTRIM(vatRegister);
    return registerNames.at(vatRegister - 1);
}

}  // namespace

// Type 3 is "Eksport towarów" in register 1 and "Import towarów" in register 5.
Text transactionName(int type, int vatRegister) {
    if (type < 0 || type >= std::ssize(transactionNames)) return "Transakcja " + STRTRIM(type);
    const TransactionNames& names = transactionNames.at(type);
    return vatRegister == salesRegister ? names.sale : names.purchase;
}

Text vatRegisterName(const std::vector<int>& vatRegisters) {
    if (vatRegisters.empty()) return {};
    if (vatRegisters.size() == 1) return nameOfOne(vatRegisters.front());
    // Registers 1 and 5 give "Sprzedaż i zakupy razem", 2 and 5 give "Zakupy razem".
    return std::ranges::count(vatRegisters, salesRegister) > 0 ? "Sprzedaż i zakupy razem" : "Zakupy razem";
}

}  // namespace selvane::standin::business
