/*
 * Checks how numbers become printed text: amounts in Polish words, rounded amounts and stock
 * quantities without trailing zeros. Most cases compare plain results, but the translation test
 * swaps in a marking translator and the offset test needs an open drawing surface.
 */
#include "common/number_texts.h"

#include <gmock/gmock.h>

#include "marking_translator.h"
#include "support/trial.h"

namespace selvane::test {
namespace {

// Rounding to hundredths must come before the split, or 2.999 would become two and 100/100. It
// also removes the minus from -0.004. A blank currency falls back to PLN, while the leading blank
// of " PLN" is kept and doubles the gap.
TEST(AmountInWords, RoundsBeforeItSplitsTheAmount) {
    const std::pair<Value::Array, Text> cases[] = {
        {{123.45}, "sto dwadzieścia trzy 45/100 PLN"},
        {{0}, "00/100 PLN"},
        {{-0.5, "  "}, "minus 50/100 PLN"},
        {{-3, "EUR"}, "minus trzy 00/100 EUR"},
        {{10, " PLN", true}, "dziesięć 00/100  PLN"},
        {{2.999}, "trzy 00/100 PLN"},
        {{0.7 + 0.1 + 0.2 - 1e-15}, "jeden 00/100 PLN"},
        {{2.675}, "dwa 68/100 PLN"},
        {{-0.004}, "00/100 PLN"},
    };
    Trial trial;
    for (const auto& [arguments, words] : cases) EXPECT_EQ(trial.call("DRUKSLOWNIE", arguments).text(), words);
    EXPECT_EQ(trial.call("WARTOSCDODRUKU", {-1234567.896}), Value(-1234567.9));
}

// The marker shows which dictionary was used: minus is looked up in "Liczby", and the caller's
// "Faktura" must be current again afterwards. With an empty language the Polish word stays even
// when translation is requested.
TEST(AmountInWords, TranslatesMinusWithTheDictionaryOfNumbers) {
    Trial trial;
    MarkingTranslator translator;
    translator.dictionary = "Faktura";
    Host host = translator.in(trial.host());

    EXPECT_EQ(DRUKSLOWNIE(host, -0.5, {.translate = true}), "<Liczby:minus> 50/100 PLN");
    EXPECT_EQ(translator.dictionary, "Faktura");
    EXPECT_EQ(DRUKSLOWNIE(host, -0.5), "minus 50/100 PLN");
    translator.language = "";
    EXPECT_EQ(DRUKSLOWNIE(host, -0.5, {.translate = true}), "minus 50/100 PLN");
}

TEST(StockQuantity, DropsTrailingZeroDecimals) {
    const std::pair<double, Text> cases[] = {
        {1234.5, "1 234.5"}, {0, "0"},      {1000000, "1 000 000"}, {-0.25, "-0.25"},
        {12.3456, "12.346"}, {2.0004, "2"}, {-0.0004, "-0"},        {1e10, "10 000 000 000"},
    };
    for (const auto& [quantity, text] : cases) EXPECT_EQ(LICZBASTANU(quantity), text);
}

// Quantities have three decimals at most, so 2.25 drops one digit, -2.5 drops two, and 5 drops
// three digits and the point, 3.5 digit widths in all. Nothing is dropped from 2.125, hence no
// offset.
TEST(StockQuantity, TheOffsetIsTheWidthOfWhatWasDropped) {
    Trial trial;
    const auto offset = [&](double quantity) { return trial.call("ODSUNLSTANU", {Value(), 40, quantity}).number(); };
    EXPECT_EQ(offset(5), 0) << "there is no surface outside a run";

    trial.draw([&] {
        const double digit = offset(2.25);
        EXPECT_GT(digit, 10);
        EXPECT_LT(digit, 30);
        EXPECT_NEAR(offset(-2.5), 2 * digit, 0.01);
        EXPECT_NEAR(offset(5), 3.5 * digit, 0.1) << "a point is half as wide as a digit";
        EXPECT_EQ(offset(2.125), 0);
    });
}

}  // namespace
}  // namespace selvane::test
