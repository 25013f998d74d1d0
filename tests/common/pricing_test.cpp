/*
 * Checks the pricing of document lines, the sums per VAT rate and currency conversion. Random
 * lines are priced in floating point and again in whole numbers, where rounding happens only at
 * explicit divisions, and both must agree to the last unit. The sums per rate are checked the same
 * way over whole documents, and two small tests fix the order of slots and the rounding of
 * converted amounts.
 */
#include "common/pricing.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/error.h"
#include "support/whole_numbers.h"

namespace selvane {
namespace {

using test::divided;
using test::in;
using test::Whole;

/// A line in whole numbers: the price in `1 / priceUnits`, the quantity in thousandths, the discount in 0.01 %.
struct WholeLine {
    Whole priceUnits, price, quantity, discount, rate;
    Prices side;

    LineTerms terms() const {
        return {.price = static_cast<double>(price) / static_cast<double>(priceUnits),
                .quantity = static_cast<double>(quantity) / 1000,
                .discountPercent = static_cast<double>(discount) / 100,
                .ratePercent = static_cast<double>(rate),
                .side = side,
                .priceDecimals = priceUnits == 100 ? 2 : 4};
    }
    Whole vatOf(Whole entered) const { return test::vatOf(entered, rate, side); }
    Whole discounted() const { return divided(price * (10000 - discount), 10000); }
    // Dividing by priceUnits * 10 turns price units times thousandths into hundredths of the
    // currency. A price of 1250 at 100 units less 10 % is 1125; times quantity 2000 and divided by
    // 1000 it gives 2250, that is 22.50.
    Whole value() const { return divided(discounted() * quantity, priceUnits * 10); }
    // The scale lets an undivided product change sides in a single division. Price 7, quantity 200
    // and 23 % make 1.4 hundredths: rounded first, that is 1 and then 1.23, while the direct way
    // gives 1400 * 123 / 100000 = 1.722.
    Whole otherSideOf(Whole entered, Whole scale = 1) const {
        if (side == Prices::Gross) return divided(entered * 100, (100 + rate) * scale);
        return divided(entered * (100 + rate), 100 * scale);
    }
};

// Draws lines from a fixed seed. Common cases are listed more than once to come up more often: two
// prices in three have two decimals, and one quantity factor in three is negative, as on a return.
class Lines {
public:
    WholeLine next(Prices side) {
        const Whole priceUnits = oneOf({100, 100, 10000});
        // The elements in braces are evaluated from left to right, and upTo(9999) consumes a
        // random number even when another discount is chosen. Reordering or adding draws therefore
        // changes the lines that follow.
        return {priceUnits,
                upTo(oneOf({10, 1000, 20000}) * priceUnits),
                oneOf({1, 1, -1}) * oneOf({1, 500, 1000}) * upTo(300),
                oneOf({0, 500, 1000, 5000, upTo(9999)}),
                oneOf({23, 22, 8, 7, 5, 0}),
                side};
    }

private:
    Whole upTo(Whole most) { return static_cast<Whole>(random_() % static_cast<std::uint64_t>(most + 1)); }
    Whole oneOf(std::initializer_list<Whole> all) { return all.begin()[random_() % all.size()]; }

    std::mt19937_64 random_{2024};
};

TEST(Pricing, AgreesWithWholeNumberArithmetic) {
    Lines lines;
    for (int i = 0; i < 200'000; ++i) {
        // Alternates the side on which prices are entered. VAT is added to a net price to reach
        // the gross one, and subtracted from a gross price to reach the net one.
        const auto [side, other] =
            i % 2 ? std::pair(Prices::Net, Prices::Gross) : std::pair(Prices::Gross, Prices::Net);
        const WholeLine line = lines.next(side);
        const PricedLine priced = priceLine(line.terms());
        const Whole vat = line.vatOf(line.price);
        const Whole units = line.priceUnits;

        ASSERT_EQ(in(units, priced.listPrice.vat), vat) << i;
        ASSERT_EQ(in(units, priced.listPrice.on(other)), line.price + (side == Prices::Net ? vat : -vat)) << i;
        ASSERT_EQ(in(units, priced.price.on(side)), line.discounted()) << i;
        ASSERT_EQ(in(100, priced.value.on(side)), line.value()) << i;
        ASSERT_EQ(in(100, priced.value.on(other)), line.otherSideOf(line.value())) << i;
        ASSERT_EQ(in(100, priced.extended.on(side)), line.value()) << i;
        ASSERT_EQ(in(100, priced.extended.on(other)), line.otherSideOf(line.discounted() * line.quantity, units * 10))
            << i;
    }
}

TEST(RateSums, AgreeWithWholeNumberArithmetic) {
    // The first map gives a rate its code, the second leads back from code to percentage. The
    // second also covers codes that no line uses, because at() throws for a code it does not hold.
    const std::map<Whole, int> codes{{23, 81}, {22, 22}, {8, 82}, {7, 7}, {5, 83}, {0, 0}};
    const std::map<int, double> percents{{81, 23}, {22, 22}, {82, 8}, {7, 7}, {83, 5},
                                         {0, 0},   {12, 12}, {84, 4}, {3, 3}};
    Lines lines;
    for (int document = 0; document < 2000; ++document) {
        const Prices side = document % 2 ? Prices::Net : Prices::Gross;
        RateSums sums;
        std::map<Whole, Whole> byRate;
        for (int i = 0; i < 40; ++i) {
            const WholeLine line = lines.next(side);
            sums.add(codes.at(line.rate), priceLine(line.terms()).extended);
            byRate[line.rate] += line.value();
        }
        // VAT is settled from the sum of each rate and not by adding up the VAT of lines, so the
        // expected value below is also worked out once per rate. The entered side must remain the
        // plain sum of the line values.
        sums.settle(side, [&](int code) { return percents.at(code); });

        Whole entered = 0;
        Whole vat = 0;
        for (const auto& [rate, sum] : byRate) {
            entered += sum;
            // Only rate and side are set, since vatOf reads nothing else of the line.
            vat += WholeLine{.rate = rate, .side = side}.vatOf(sum);
        }
        const Amounts total = sums.total();
        ASSERT_EQ(in(100, total.on(side)), entered) << document;
        ASSERT_EQ(in(100, total.vat), vat) << document;
        ASSERT_EQ(in(100, total.gross), in(100, total.net) + vat) << document;
    }
}

// Slots keep a fixed order rather than that of arrival: 81 comes before the exempt code although
// it was added later, and 19 follows both. A slot that cancels out to zero still counts as used,
// while reading code 21, which was not added, throws.
TEST(RateSums, KeepTheirOrderAndRememberSlotsThatCancelOut) {
    RateSums sums;
    sums.add(exemptCode, {.net = 50, .gross = 50});
    sums.add(81, {.net = 100, .gross = 123});
    sums.subtract(81, {.net = 100, .gross = 123});
    sums.add(19, {.net = 1000, .gross = 1190});

    std::vector<int> used;
    for (const RateSums::Slot& slot : sums) {
        if (slot.used) used.push_back(slot.code);
    }
    EXPECT_EQ(used, (std::vector{81, exemptCode, 19}));
    EXPECT_TRUE(sums[81].isZero());
    EXPECT_EQ(sums.total(), (Amounts{.net = 1050, .gross = 1240}));
    EXPECT_THROW(sums[21], Error);
}

// Net and VAT are rounded first, to 45.05 and 10.40, and then added to 55.45, so the converted
// gross still equals the sum of its parts.
TEST(Pricing, AConvertedGrossIsTheSumOfTheRoundedParts) {
    // 10.01 and 2.31 at 4.5 are 45.045 and 10.395; the gross converted as a whole would be 55.44.
    EXPECT_EQ(in(100, converted({10.01, 2.31, 12.32}, 4.5).gross), 5545);
}

}  // namespace
}  // namespace selvane
