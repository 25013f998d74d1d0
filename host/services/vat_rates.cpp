#include "host/services/vat_rates.h"

#include <array>

#include "host/services/backing_fields.h"
#include "host/services/transactions.h"

namespace selvane::standin::business {
namespace {

constexpr int highestCode = 90;
constexpr int yearOfNewRates = 2011;

/// A main code is named after the rate that it had before 2011. Its additional code has the rate from the other
/// side of that change, for documents that straddle it.
struct RateSlot {
    int code;
    int additionalCode;
    int newRate;
};
constexpr std::array<RateSlot, 4> slots{{{22, 81, 23}, {12, 82, 7}, {7, 83, 8}, {3, 84, 5}}};

bool bearsForeignRate(Host& host, const RateContext& context) {
    return isDistanceSale(context.transactionType) && host.KODKRAJU.kod(context.country) != "PL";
}

}  // namespace

double VatRates::percent(int code, const RateContext& context) const {
    if (code < 0 || code > highestCode) return 0;
    const bool newRates = (context.date.empty() ? host_.DATE() : context.date).year() >= yearOfNewRates;
    for (const RateSlot& slot : slots) {
        if (code == slot.additionalCode) return newRates ? slot.code : slot.newRate;
        if (code == slot.code && newRates && !bearsForeignRate(host_, context)) return slot.newRate;
    }
    return code;
}

Text VatRates::caption(int code, const RateContext& context) const {
    if (code == exemptCode) return "zw";
    if (code == notSubjectCode) return "np";
    if (code < 0 || code > highestCode) return "-";
    return STRTRIM(percent(code, context)) + "%";
}

Text VatRates::opis(int code, Date date) {
    return caption(code, {.date = date});
}

double VatRates::FieldTotalBrutto(const EntryTotals& totals) {
    return ZAOKRAGLIJ(FieldTotalNetto(totals) + FieldTotalVat(totals.currency));
}

double VatRates::FieldTotalNetto(const EntryTotals& totals) {
    std::vector fields{NETTO22, NETTO12, NETTO07, NETTO03, NETTO81, NETTO82, NETTO83, NETTO84, NETTO0, BEZODL};
    if (totals.exempt) fields.push_back(NETTOZWOL);
    if (totals.notSubject) fields.push_back(NETTO_NP);
    return total(fields, totals.currency);
}

double VatRates::FieldTotalVat(const Text& currency) {
    return total({VAT22, VAT12, VAT07, VAT03, VAT81, VAT82, VAT83, VAT84}, currency);
}

// Each amount is converted by itself, so that a total equals the sum of the printed cells.
double VatRates::total(const std::vector<Field<double>>& fields, const Text& currency) const {
    const Lenient entry = Lenient::current(host_);
    const bool convert = !currency.blank() && entry[WALUTA] != currency && entry[KURS_EUR] != 0;
    double sum = 0;
    for (const Field<double>& field : fields) {
        sum += convert ? host_.KURSY.przelicz(entry[field], entry[KURS_EUR], currency) : entry[field];
    }
    return ZAOKRAGLIJ(sum);
}

}  // namespace selvane::standin::business
