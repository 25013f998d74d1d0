#include <gtest/gtest.h>

#include <map>
#include <random>

#include "invoice/composer/body/totals.h"
#include "support/whole_numbers.h"

// The sums of corrections in foreign currencies, checked against the same rules worked in whole numbers.
namespace selvane::composer {
namespace {

using test::divided;
using test::in;
using test::vatOf;
using test::Whole;

// Every slot is asked for its rate, used or not.
const std::map<int, Whole> percentOfCode{{81, 23}, {22, 23}, {82, 8}, {12, 12}, {83, 5},
                                         {7, 8},   {84, 4},  {3, 5},  {0, 0},   {exemptCode, 0}};

/// A line's amount on the entered side, in grosze, before and after the correction.
struct WholeChange {
    int code;
    Whole before, after;
};

std::optional<Item> itemOf(Whole entered, int code, Prices side) {
    Item item;
    item.values.rateCode = code;
    item.priced.extended = side == Prices::Gross ? Amounts{.gross = static_cast<double>(entered) / 100}
                                                 : Amounts{.net = static_cast<double>(entered) / 100};
    return item;
}

/// One table of a rate, in 1/10000 of a złoty: net, VAT, gross.
struct WholeAmounts {
    Whole net = 0, vat = 0, gross = 0;
};

/// Converted at `rate` (in 1/10000) to four decimals, and taxed from the converted entered side.
WholeAmounts inZlotyTable(Whole entered, Whole rate, Whole percent, Prices side) {
    const Whole converted = divided(entered * rate, 100);
    const Whole vat = vatOf(converted, percent, side);
    return side == Prices::Gross ? WholeAmounts{converted - vat, vat, converted}
                                 : WholeAmounts{converted, vat, converted + vat};
}

TEST(CorrectionSums, AgreeWithWholeNumberArithmetic) {
    std::mt19937_64 random(1906);
    const auto upTo = [&](Whole most) { return static_cast<Whole>(random() % static_cast<std::uint64_t>(most + 1)); };
    const std::vector<int> codes{22, 7, 3, 0, exemptCode};

    for (int document = 0; document < 3000; ++document) {
        const Prices side = document % 2 ? Prices::Net : Prices::Gross;
        const Whole rateBefore = 38000 + upTo(9999);  // 3.8000 to 4.7999 złoty for a euro
        const Whole rateAfter = 38000 + upTo(9999);
        const Taxation taxation{.ratedLines = true, .vatLayout = true, .side = side};
        BodyValues values{.kind = {.correction = true},
                          .taxation = taxation,
                          .currency = {.foreign = true, .unitRate = static_cast<double>(rateAfter) / 10000},
                          .correctedCurrency = {.foreign = true, .unitRate = static_cast<double>(rateBefore) / 10000}};
        ItemList before{.version = LineVersion::Before};
        ItemList after{.version = LineVersion::After};
        std::map<int, std::pair<Whole, Whole>> byCode;
        for (int i = 0, lines = 1 + static_cast<int>(upTo(30)); i < lines; ++i) {
            const WholeChange change{codes[random() % codes.size()], upTo(2'000'000), upTo(2'000'000)};
            before.lines.push_back(itemOf(change.before, change.code, side));
            after.lines.push_back(itemOf(change.after, change.code, side));
            byCode[change.code].first += change.before;
            byCode[change.code].second += change.after;
        }
        const Totals totals =
            totalsOf({before, after}, values, [](int code) { return static_cast<double>(percentOfCode.at(code)); });

        WholeAmounts own, zloty;
        for (const auto& [code, sums] : byCode) {
            const Whole percent = percentOfCode.at(code);
            const Whole difference = sums.second - sums.first;
            const Whole vat = vatOf(difference, percent, side);
            own.vat += vat;
            own.gross += side == Prices::Gross ? difference : difference + vat;

            const WholeAmounts was = inZlotyTable(sums.first, rateBefore, percent, side);
            WholeAmounts is = inZlotyTable(sums.second, rateAfter, percent, side);
            // With net prices the gross difference is made of the net and VAT differences, each to the grosz.
            if (side == Prices::Net) {
                is.gross = was.gross + 100 * divided(is.net - was.net, 100) + 100 * divided(is.vat - was.vat, 100);
            }
            zloty.net += is.net - was.net;
            zloty.vat += is.vat - was.vat;
            zloty.gross += is.gross - was.gross;
        }

        const RateTable inOwn = inOwnCurrency(totals);
        ASSERT_EQ(in(100, inOwn.total.vat), own.vat) << document;
        ASSERT_EQ(in(100, inOwn.total.gross), own.gross) << document;
        const RateTable converted = inZloty(totals, values);
        ASSERT_EQ(in(10000, converted.total.net), zloty.net) << document;
        ASSERT_EQ(in(10000, converted.total.vat), zloty.vat) << document;
        ASSERT_EQ(in(10000, converted.total.gross), zloty.gross) << document;
    }
}

}  // namespace
}  // namespace selvane::composer
