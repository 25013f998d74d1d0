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

/// In the order in which the totals add them up: the net amounts, the two optional ones last, then the VAT.
constexpr std::array<Field<double>, VatRates::amountCount> amountFields{
    NETTO22,   NETTO12,  NETTO07, NETTO03, NETTO81, NETTO82, NETTO83, NETTO84, NETTO0, BEZODL,
    NETTOZWOL, NETTO_NP, VAT22,   VAT12,   VAT07,   VAT03,   VAT81,   VAT82,   VAT83,  VAT84};
constexpr std::size_t exemptNet = 10;
constexpr std::size_t notSubjectNet = 11;
constexpr std::size_t firstVat = 12;

/// As `Lenient` reads it: 0 for a field that the table lacks.
double amountAt(Database& database, AreaNumber area, int position, const Field<double>& field) {
    if (position == 0) return 0;
    Value value = database.fieldAt(area, position);
    return value.is(Value::Kind::Number) ? value.number() : Input(std::move(value), field.name.str()).as<double>();
}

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
    Amounts net;
    for (std::size_t amount = 0; amount < firstVat; ++amount) net.set(amount);
    net.set(exemptNet, totals.exempt);
    net.set(notSubjectNet, totals.notSubject);
    return total(net, totals.currency);
}

double VatRates::FieldTotalVat(const Text& currency) {
    Amounts vat;
    for (std::size_t amount = firstVat; amount < amountCount; ++amount) vat.set(amount);
    return total(vat, currency);
}

// Each amount is converted by itself, so that a total equals the sum of the printed cells.
double VatRates::total(Amounts amounts, const Text& currency) {
    const Area selected = Area::selected(host_);
    const Lenient entry(selected);
    const bool convert = !currency.blank() && entry[WALUTA] != currency && entry[KURS_EUR] != 0;
    const double rate = convert ? entry[KURS_EUR] : 0;
    const std::array<double, amountCount>& values = amountsIn(selected.number(), amounts);
    double sum = 0;
    for (std::size_t amount = 0; amount < amountCount; ++amount) {
        if (amounts[amount]) sum += convert ? host_.KURSY.przelicz(values[amount], rate, currency) : values[amount];
    }
    return ZAOKRAGLIJ(sum);
}

const std::array<double, VatRates::amountCount>& VatRates::amountsIn(AreaNumber area, Amounts wanted) {
    const db::HeldRecord record = database_.recordBytes(area);
    if (last_.area != area || last_.bytes != record.bytes()) {
        last_ = {.area = area, .bytes = std::string(record.bytes())};
    }
    // Only what is asked for, so that a total fails only on an amount that it takes.
    const Positions& positions = positionsIn(area);
    for (std::size_t amount = 0; amount < amountCount; ++amount) {
        if (!wanted[amount] || last_.read[amount]) continue;
        last_.amounts[amount] = amountAt(database_, area, positions.of[amount], amountFields[amount]);
        last_.read.set(amount);
    }
    return last_.amounts;
}

const VatRates::Positions& VatRates::positionsIn(AreaNumber area) {
    if (positions_.area != area) {
        for (std::size_t amount = 0; amount < amountCount; ++amount) {
            positions_.of[amount] = database_.FIELDPOS(area, amountFields[amount].name);
        }
        positions_.area = area;
    }
    return positions_;
}

}  // namespace selvane::standin::business
