/*
 * Splits entered prices into net, VAT and gross, prices a document line and sums lines by VAT
 * rate. The side on which a price was entered is kept and the other is derived from it. RateSums
 * gathers the lines' Amounts by rate code, and settle then replaces each slot's sums by a split
 * worked out once, so a total taken after it holds the recomputed VAT.
 */
#include "common/pricing.h"

#include <algorithm>
#include <string>

#include "platform/error.h"
#include "platform/numbers.h"

namespace selvane {
namespace {

// At 23 percent a gross 123 contains 123 * (1 - 100 / 123) = 23 of VAT, and a net 100 bears 23.
double vatOf(double entered, double ratePercent, Prices side) {
    return side == Prices::Gross ? entered * (1 - 100 / (100 + ratePercent)) : entered * ratePercent / 100;
}

Amounts between(double net, double gross) {
    return {.net = net, .vat = gross - net, .gross = gross};
}

// Unlike splitVat, this rounds the other side and leaves the VAT as the difference: 10.00 gross at
// 23 percent gives 8.13 net and 1.87 VAT.
Amounts rowValue(double entered, double ratePercent, Prices side) {
    if (side == Prices::Gross) return between(ZAOKRAGLIJ(entered * (100 / (100 + ratePercent))), entered);
    return between(entered, ZAOKRAGLIJ(entered * (1 + ratePercent / 100)));
}

}  // namespace

Amounts& Amounts::operator+=(const Amounts& more) {
    return *this = {net + more.net, vat + more.vat, gross + more.gross};
}

Amounts& Amounts::operator-=(const Amounts& less) {
    return *this = {net - less.net, vat - less.vat, gross - less.gross};
}

Amounts splitVat(double entered, double ratePercent, Prices side, int decimals) {
    const double vat = ZAOKRAGLIJ(vatOf(entered, ratePercent, side), decimals);
    if (side == Prices::Gross) return {ZAOKRAGLIJ(entered - vat, decimals), vat, entered};
    return {entered, vat, ZAOKRAGLIJ(entered + vat, decimals)};
}

Amounts splitVatUnrounded(double entered, double ratePercent, Prices side) {
    const double vat = vatOf(entered, ratePercent, side);
    if (side == Prices::Gross) return {entered - vat, vat, entered};
    return {entered, vat, entered + vat};
}

double discountedPrice(double price, double discountPercent, int decimals) {
    return ZAOKRAGLIJ(price * (1 - discountPercent / 100), decimals);
}

double lineValue(double price, double quantity) {
    return ZAOKRAGLIJ(price * quantity);
}

// The gross is a sum, so the three always add up, though it may differ from the gross converted
// directly: 0.10 + 0.02 at 4.24 gives 0.42 + 0.08 = 0.50, while 0.12 * 4.24 rounds to 0.51.
Amounts converted(const Amounts& amounts, double unitRate, int decimals) {
    const double net = ZAOKRAGLIJ(amounts.net * unitRate, decimals);
    const double vat = ZAOKRAGLIJ(amounts.vat * unitRate, decimals);
    return {net, vat, net + vat};
}

PricedLine priceLine(const LineTerms& terms) {
    // The discounted price is rounded before it is multiplied: 9.99 less 10 percent is 8.99, and
    // ten of them cost 89.90, not 89.91.
    const double entered = discountedPrice(terms.price, terms.discountPercent, terms.priceDecimals);
    const Amounts price = splitVatUnrounded(entered, terms.ratePercent, terms.side);
    return {
        .listPrice = splitVat(terms.price, terms.ratePercent, terms.side, terms.priceDecimals),
        .price = price,
        .value = rowValue(lineValue(entered, terms.quantity), terms.ratePercent, terms.side),
        .extended = between(lineValue(price.net, terms.quantity), lineValue(price.gross, terms.quantity)),
    };
}

bool RateSums::Slot::isZero() const {
    // The qualifier is needed, as the member of the same name hides the free function here.
    return selvane::isZero(amounts.net) && selvane::isZero(amounts.gross);
}

// A new code is appended, which may move the slots in memory and invalidate references obtained
// from operator[].
void RateSums::add(int code, const Amounts& line) {
    const auto found = std::ranges::find(slots_, code, &Slot::code);
    Slot& slot = found != slots_.end() ? *found : slots_.emplace_back(Slot{.code = code});
    slot.amounts += line;
    slot.used = true;
}

void RateSums::settle(Prices side, const std::function<double(int)>& percentOf, int decimals) {
    for (Slot& slot : slots_) {
        // Rounding sheds the binary residue of a long sum, which could tip half a grosz of VAT the wrong way.
        const double entered = ZAOKRAGLIJ(slot.amounts.on(side), decimals);
        // All three amounts are overwritten, so what the lines had summed up on the other side is
        // lost.
        slot.amounts = splitVat(entered, percentOf(slot.lookupCode()), side, decimals);
    }
}

Amounts RateSums::total() const {
    Amounts total;
    for (const Slot& slot : slots_) total += slot.amounts;
    return total;
}

const RateSums::Slot& RateSums::operator[](int code) const {
    for (const Slot& slot : slots_) {
        if (slot.code == code) return slot;
    }
    throw Error("the VAT summary has no slot for rate code " + std::to_string(code));
}

}  // namespace selvane
