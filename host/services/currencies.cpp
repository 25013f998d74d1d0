/*
 * Tells foreign currencies from the zloty, converts amounts and words the sentence about the rate
 * used, with codes trimmed and a blank one counted as domestic.
 */
#include "host/services/currencies.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"

namespace selvane::standin::business {

bool Currencies::obca(const Text& currency) {
    return !currency.blank() && currency.trimmed().upper() != "PLN";
}

double Currencies::przelicznik(const Text& currency) {
    // Rates of these are given for 100 units, so the conversion must divide by 100.
    constexpr std::array<std::string_view, 6> quotedByTheHundred{"CLP", "HUF", "INR", "ISK", "JPY", "KRW"};
    return std::ranges::count(quotedByTheHundred, currency.trimmed().upper().bytes()) > 0 ? 100 : 1;
}

double Currencies::przelicz(double amount, double rate, const Text& currency) {
    // 10000 HUF at a rate of 1.10 give 10000 * 1.10 / 100 = 110 PLN.
    return ZAOKRAGLIJ(amount * rate / przelicznik(currency));
}

Text Currencies::zastosowanoKurs(const ExchangeRate& rate) {
    Text sentence = "Zastosowano kurs " + STRTRIM(przelicznik(rate.currency)) + " " + rate.currency.trimmed() + " = " +
                    groupedText(rate.rate, 4, ',') + " PLN";
    if (!rate.table.blank()) sentence += ", tabela " + rate.table.trimmed();
    if (!rate.tableDate.empty()) sentence += " z dnia " + DTOC(rate.tableDate);
    return sentence;
}

}  // namespace selvane::standin::business
