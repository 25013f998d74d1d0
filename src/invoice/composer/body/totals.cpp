/*
 * Sums the items by VAT rate into three parallel sets and makes the rows of the VAT tables from
 * them. `totalsOf` adds the items, converts the two złoty sets, settles all three and then aligns
 * the gross differences, each step working on the result of the one before. The tables of a
 * correction pair `after` with `before` by rate code, which relies on `add` giving both the same
 * slots.
 */
#include "invoice/composer/body/totals.h"

namespace selvane::composer {
namespace {

constexpr int correctionDecimals = 4;

/// All three sums get the item's slot, so that they keep the same slots in the same order.
void add(Totals& totals, LineVersion version, int code, const Amounts& amounts) {
    // A correction from 100 to 80 leaves -100 + 80 = -20 in `own`, 100 in `before` and 80 in
    // `after`. Lines of neither version count in `own` alone.
    totals.own.add(code, version == LineVersion::Before ? Amounts() - amounts : amounts);
    totals.before.add(code, version == LineVersion::Before ? amounts : Amounts());
    totals.after.add(code, version == LineVersion::After ? amounts : Amounts());
}

void convert(RateSums& sums, double unitRate) {
    for (RateSums::Slot& slot : sums) {
        slot.amounts.net = ZAOKRAGLIJ(slot.amounts.net * unitRate, correctionDecimals);
        slot.amounts.gross = ZAOKRAGLIJ(slot.amounts.gross * unitRate, correctionDecimals);
    }
}

/// Makes each rate's gross difference the sum of its net and VAT differences as they are printed.
void alignGrossDifferences(Totals& totals) {
    for (RateSums::Slot& slot : totals.after) {
        const Amounts& before = totals.before[slot.code].amounts;
        const Amounts difference = slot.amounts - before;
        // Rounded to two decimals, differences of 10.004 net and 2.304 VAT add 10.00 + 2.30 =
        // 12.30 to the earlier gross, where the unrounded 12.308 would print as 12.31.
        slot.amounts.gross = before.gross + ZAOKRAGLIJ(difference.net) + ZAOKRAGLIJ(difference.vat);
    }
}

RateTable tableOf(const RateSums& sums, const std::function<Amounts(const RateSums::Slot&)>& amountsOf, Amounts total) {
    RateTable table{.total = total};
    for (const RateSums::Slot& slot : sums) {
        // A slot may exist just to keep the three sets parallel; such a rate gets no row.
        if (slot.used) table.rows.push_back({slot.code, amountsOf(slot)});
    }
    return table;
}

}  // namespace

Totals totalsOf(const std::vector<ItemList>& lists, const BodyValues& values,
                const std::function<double(int)>& percentOf) {
    const Taxation& taxation = values.taxation;
    Totals totals;
    for (const ItemList& list : lists) {
        for (const std::optional<Item>& item : list.lines) {
            if (!item || item->addedByCorrection) continue;
            add(totals, list.version, taxation.vatLayout ? item->values.rateCode : 0, summedAmounts(*item, taxation));
        }
    }
    // `own` is left out, as it stays in the document's currency.
    convert(totals.before, values.correctedCurrency.unitRate);
    convert(totals.after, values.currency.unitRate);
    if (!taxation.vatLayout) return totals;

    totals.own.settle(taxation.side, percentOf);
    totals.before.settle(taxation.side, percentOf, correctionDecimals);
    totals.after.settle(taxation.side, percentOf, correctionDecimals);
    if (taxation.side == Prices::Net) alignGrossDifferences(totals);
    return totals;
}

RateTable inOwnCurrency(const Totals& totals) {
    const auto asItIs = [](const RateSums::Slot& slot) { return slot.amounts; };
    return tableOf(totals.own, asItIs, totals.own.total());
}

RateTable inZloty(const Totals& totals, const BodyValues& values) {
    if (values.kind.correction) {
        const auto change = [&](const RateSums::Slot& slot) { return slot.amounts - totals.before[slot.code].amounts; };
        return tableOf(totals.after, change, totals.after.total() - totals.before.total());
    }
    const double rate = values.currency.unitRate;
    // With two decimals, two rows of 0.11 at a rate of 4.3 give 0.47 each, together 0.94, while
    // their total of 0.22 gives 0.95.
    const auto atRate = [rate](const RateSums::Slot& slot) { return converted(slot.amounts, rate); };
    return tableOf(totals.own, atRate, converted(totals.own.total(), rate));
}

}  // namespace selvane::composer
