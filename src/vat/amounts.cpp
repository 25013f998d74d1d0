/*
 * Reads the VAT amounts of register entries and adds them up. basicAmounts takes the fields of one
 * entry, currentTotals asks the host for its totals, and operator+= gathers entries into sums.
 * Rates are held by index, so the arrays here and the lists of rate codes must keep one order.
 */
#include "vat/amounts.h"

#include <algorithm>

namespace selvane::vat {
namespace {

// Rounding after each step keeps binary errors from piling up: 0.1 + 0.2 is stored as
// 0.30000000000000004 and becomes 0.3 again.
void add(double& sum, double amount) {
    if (amount != 0) sum = ZAOKRAGLIJ(sum + amount);
}

void add(std::array<NetAndVat, rateCount>& sums, const std::array<NetAndVat, rateCount>& pairs) {
    for (std::size_t rate = 0; rate < rateCount; ++rate) {
        add(sums[rate].net, pairs[rate].net);
        add(sums[rate].vat, pairs[rate].vat);
    }
}

}  // namespace

Text rateCaption(Host& host, int code) {
    // The rate is described as of the first day of the book month.
    return host.STAWKIVAT.opis(code, PIERWSZYDZIENMIESIACA(host[RokKsiegowy], host[MiesiacKsiegowy]));
}

// Fields are added one by one, so a new one must be added here and, if it has a column, in any().
Amounts& Amounts::operator+=(const Amounts& more) {
    add(total.gross, more.total.gross);
    add(total.net, more.total.net);
    add(total.vat, more.total.vat);
    add(rates, more.rates);
    add(additionalRates, more.additionalRates);
    add(zeroRated, more.zeroRated);
    add(exempt, more.exempt);
    add(withoutDeduction, more.withoutDeduction);
    add(vatWithoutDeduction, more.vatWithoutDeduction);
    add(notSubject, more.notSubject);
    return *this;
}

bool Amounts::any() const {
    // Amounts are tested singly, not summed: 100 and -100 still count as something to show.
    const std::array singles{total.gross, total.net, total.vat, zeroRated, exempt, withoutDeduction, notSubject};
    return !std::ranges::all_of(singles, isZero) || std::ranges::any_of(rates, &NetAndVat::any) ||
           std::ranges::any_of(additionalRates, &NetAndVat::any);
}

EntryTotals countedInTotals(Host& host, const Text& currency) {
    return {.notSubject = host[NettoNiePodlegaVAT], .exempt = host[NettoZwolnioneVAT], .currency = currency};
}

Totals currentTotals(Host& host, const EntryTotals& counted) {
    StawkiVat& rates = host.STAWKIVAT;
    // The order is that of Totals: gross, net, VAT. VAT needs just the currency.
    return {rates.FieldTotalBrutto(counted), rates.FieldTotalNetto(counted), rates.FieldTotalVat(counted.currency)};
}

Amounts basicAmounts(const Record& entry) {
    // The pairs follow rateCodes, so index 2 is the 7% rate.
    return {.rates = {{{entry[NETTO22], entry[VAT22]},
                       {entry[NETTO12], entry[VAT12]},
                       {entry[NETTO07], entry[VAT07]},
                       {entry[NETTO03], entry[VAT03]}}},
            .zeroRated = entry[NETTO0],
            .exempt = entry[NETTOZWOL],
            .notSubject = entry[NETTO_NP]};
}

}  // namespace selvane::vat
