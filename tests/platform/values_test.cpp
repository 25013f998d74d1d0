/*
 * Pins down the platform's basic values with literal expectations: texts of single bytes, rounded
 * and written numbers, dates, and values read from a caller with errors that name them. The tests
 * share no state and can run in any order. The long comparison of decimalText takes its rounding
 * from ZAOKRAGLIJ, so it proves only that the two agree; the tables of cases pin the rounding
 * itself.
 */
#include <gmock/gmock.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "platform/input.h"
#include "platform/numbers.h"

namespace selvane {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Text, HoldsOneByteACharacter) {
    const Text text = "Zażółć ×─";
    EXPECT_EQ(text.size(), 9);
    EXPECT_EQ(text.bytes(), "Za\xBE\xA2\x88\x86 \x9E\xC4");
    EXPECT_EQ(text.utf8(), "Zażółć ×─");
    EXPECT_EQ(text.upper(), "ZAŻÓŁĆ ×─");
    // A padded text is also cut to its width: four characters remain of nine.
    EXPECT_EQ(text.upper().lower().paddedRight(4), "zażó");
    // Three blanks are left over and cannot be shared evenly, so the odd one goes to the right.
    EXPECT_EQ(Text("łan").centred(6), " łan  ");
    // Three separators give four pieces; empty ones are kept, even at the ends, so positions in
    // the result stay meaningful.
    EXPECT_THAT(Text("#a##").split("#"), ElementsAre("", "a", "", ""));
}

TEST(Text, LosesTheBlanksAtItsEndAndNothingElse) {
    // Seventeen is one more than two groups of eight, so code that strips blanks in groups must
    // handle a remainder too.
    const std::string padding(17, ' ');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {padding, ""},
        {"a" + padding, "a"},
        {" a b" + padding.substr(0, 8), " a b"},
        {"abcdefgh" + padding.substr(0, 9), "abcdefgh"},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"x\t" + padding.substr(0, 3), "x\t"},
    };
    // The cases go in as raw bytes, without conversion from UTF-8. A tab is not a blank here, so
    // "x\t" keeps it.
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(Text::fromBytes(text).trimmedRight().bytes(), trimmed) << "[" << text << "]";
    }
}

TEST(Text, TrimmedLosesTheBlanksAtBothEndsAndNothingBetween) {
    const std::string padding(17, ' ');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {padding, ""},
        {"a", "a"},
        {padding + "a", "a"},
        {"a" + padding, "a"},
        {"  a b" + padding, "a b"},
        {padding + "abcdefgh ijklmnop" + padding, "abcdefgh ijklmnop"},
        {"\tx\t ", "\tx\t"},
    };
    for (const auto& [text, trimmed] : cases) {
        // A kept text is copied and stays as it was; one that is not kept, such as a field as it is read, gives its
        // own bytes.
        const Text kept = Text::fromBytes(text);
        EXPECT_EQ(kept.trimmed().bytes(), trimmed) << "[" << text << "]";
        EXPECT_EQ(kept.bytes(), text);
        EXPECT_EQ(Text::fromBytes(text).trimmed().bytes(), trimmed) << "[" << text << "]";
    }
}

TEST(Text, RefusesWhatTheCodePageCannotHold) {
    // The euro sign and the emoji are well-formed but have no place in the code page. The others
    // are malformed UTF-8: a lead byte alone, a continuation byte alone, and a character written
    // in three bytes where two suffice.
    for (const char* bad : {"5 €", "\xC5", "\x82", "\xE0\x85\x82", "😀"}) EXPECT_THROW(Text{bad}, Error) << bad;
    // Each character that cannot be held becomes one question mark, however many bytes it had:
    // three for the euro sign, four for the emoji, one for the broken end.
    EXPECT_EQ(Text::fromUtf8Lossy("5 € 😀 zł\xC5"), "5 ? ? zł?");
}

TEST(Text, ControlCharactersBecomeBlanksAndLettersStay) {
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end. Every control character becomes one blank, so nine bytes stay nine.
    EXPECT_EQ(withoutControlCharacters(Text::fromBytes(std::string("a\0b\r\n\tc\x7F\x1F", 9))), "a b   c  ");
    EXPECT_EQ(withoutControlCharacters("Łódź ~ |"), "Łódź ~ |");
}

TEST(Text, ABlankTextIsMissingToNvl) {
    EXPECT_EQ(NVL("", "B"), "B");
    // Here a tab does count as blank, unlike in trimmed(). A text that has anything else in it
    // comes back with its blanks untouched.
    EXPECT_EQ(NVL("  \t ", "B"), "B");
    EXPECT_EQ(NVL(" a ", "B"), " a ");
    EXPECT_EQ(NVL("", ""), "");
}

TEST(Numbers, RoundHalvesAwayFromZeroDespiteBinaryError) {
    // Every value ends in half a grosz, and many such values have no exact binary form. For
    // example 1.005 is stored slightly below itself, yet 1005 thousandths must give 1005 / 10 + 1
    // = 101 grosze, that is 1.01.
    for (int thousandths = 5; thousandths < 2'000'000; thousandths += 10) {
        const int grosze = thousandths / 10 + 1;
        ASSERT_EQ(ZAOKRAGLIJ(thousandths / 1000.0), grosze / 100.0) << thousandths;
        ASSERT_EQ(ZAOKRAGLIJ(-thousandths / 1000.0), -grosze / 100.0) << thousandths;
    }
    // The allowance for binary error must stay small: a number a millionth short of the half still
    // goes down.
    EXPECT_EQ(ZAOKRAGLIJ(1.004999), 1.0);
    EXPECT_EQ(ZAOKRAGLIJ(98765432109.995), 98765432110.0);
    // The difference carries the coarser precision of 100001.005 and must still round as 1.005
    // does.
    EXPECT_EQ(ZAOKRAGLIJ(100001.005 - 100000), 1.01);
    EXPECT_TRUE(isZero(0.1 + 0.2 - 0.3));
}

TEST(Numbers, BecomeTextsThatAreNeverCut) {
    EXPECT_EQ(groupedText(-1234567.895, 2, ','), "-1 234 567,90");
    EXPECT_EQ(groupedText(-123, 0, ','), "-123");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(groupedText(-0.004, 2, ','), "0,00");
    EXPECT_EQ(STRTRIM(100), "100");
    EXPECT_EQ(STRTRIM(2.5), "2.5");
    // Without a width the number is set to the right in ten characters; a width that is too small
    // is exceeded rather than cutting digits.
    EXPECT_EQ(STR(2026), "      2026");
    EXPECT_EQ(STR(12345, 2), "12345");
    // The sign counts towards the width and stands before the zeros.
    EXPECT_EQ(STRZERO(-3, 3), "-03");
    // Reading skips leading blanks and stops at the first character that is not part of the
    // number; a text without a number gives 0.
    EXPECT_EQ(VAL(" -12.5 zł"), -12.5);
    EXPECT_EQ(VAL("nan"), 0);
}

TEST(Numbers, HaveExactlyTheirDecimalsAtAnySize) {
    const struct {
        double number;
        int decimals;
        const char* text;
    } cases[] = {
        {0.005, 2, "0.01"},
        {-0.005, 2, "-0.01"},
        {7, 3, "7.000"},
        {0.05, 3, "0.050"},
        {-1234.5, 0, "-1235"},
        {0, 0, "0"},
        {-0.0, 2, "0.00"},
        {0.000001, 6, "0.000001"},
        {999.9999, 2, "1000.00"},
        {123456789012.5, 2, "123456789012.50"},
        {1e20, 2, "100000000000000000000.00"},
        {-98765432109876.5, 1, "-98765432109876.5"},
    };
    // Rounding may add a digit, as when 999.9999 becomes 1000.00, and negative zero is written
    // without a sign.
    for (const auto& c : cases) EXPECT_EQ(decimalText(c.number, c.decimals), c.text) << c.number;

    // Against the standard library's exact writing of the rounded number, over every size and precision.
    std::uint64_t seed = 12345;
    for (int i = 0; i < 200'000; ++i) {
        // The seed is fixed and unsigned arithmetic wraps in a defined way, so every run tries the
        // same numbers.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top four bits give 0 to 15, reduced to 0 to 7 decimals.
        const int decimals = static_cast<int>(seed >> 60) % 8;
        // The exponent runs from -3 to 15. The next line scales a fraction from -0.5 up to just
        // below 0.5 by that power of ten.
        const double magnitude = std::pow(10.0, static_cast<double>((seed >> 32) % 19) - 3);
        const double number = (static_cast<double>(seed % 1'000'003) / 1'000'003 - 0.5) * magnitude;
        // These numbers need at most 15 digits, a sign, a point and 7 decimals, so to_chars cannot
        // run out of room and its error code needs no check.
        std::array<char, 400> expected;
        // to_chars writes negative zero with its sign and decimalText does not, so ZAOKRAGLIJ must
        // return a plain zero for small negative numbers.
        const auto end = std::to_chars(expected.begin(), expected.end(), ZAOKRAGLIJ(number, decimals),
                                       std::chars_format::fixed, decimals);
        ASSERT_EQ(decimalText(number, decimals).bytes(), std::string(expected.begin(), end.ptr))
            << number << " " << decimals;
    }
}

TEST(Numbers, RoundToEveryNumberOfDecimals) {
    const struct {
        double number;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 3},        {-2.5, 0, -3},        {1234.4999, 0, 1234}, {0.125, 2, 0.13},     {-0.125, 2, -0.13},
        {-0.004, 2, 0},     {1.0005, 3, 1.001},   {-1.0005, 3, -1.001}, {0.12345, 4, 0.1235}, {2.0000005, 6, 2.000001},
        {0.5e-9, 9, 1e-9},  {0.5e-15, 15, 1e-15}, {0.5e-15, 16, 1e-15},  // beyond the most decimals as at the most
        {1234.5, -1, 1235},                                              // below none as at none
    };
    // The comparison is exact: the result must be the very double that the decimal literal gives.
    // Negative zero equals zero, so this table does not check the sign of a zero.
    for (const auto& c : cases) EXPECT_EQ(ZAOKRAGLIJ(c.number, c.decimals), c.rounded) << c.number << " " << c.decimals;
}

TEST(Date, IsShownAsDayMonthAndYearOfFourDigits) {
    // The empty date keeps the ten-character layout, with blanks for its digits, so columns stay
    // aligned.
    const struct {
        Date date;
        const char* shown;
    } cases[] = {
        {Date(2026, 3, 15), "15-03-2026"},       {Date(2024, 2, 29), "29-02-2024"},  {Date(1, 1, 1), "01-01-0001"},
        {Date(999, 10, 9), "09-10-0999"},        {Date(9999, 12, 31), "31-12-9999"}, {Date(), "  -  -    "},
        {Date(9999, 12, 31) + 1, "01-01-10000"},  // a day reckoned beyond them keeps its year whole
    };
    for (const auto& c : cases) EXPECT_EQ(DTOC(c.date), c.shown) << c.shown;
}

TEST(Date, CountsDaysAndKnowsTheEmptyDate) {
    EXPECT_EQ(Date(2024, 3, 1) - Date(2024, 2, 1), 29);
    // Month 0 stands for December of the year before.
    EXPECT_EQ(DTOC(OSTATNIDZIENMIESIACA(2026, 0)), "31-12-2025");
    EXPECT_EQ(DTOC(OSTATNIDZIENMIESIACA(2026, 2)), "28-02-2026");
    // Adding days to the empty date leaves it empty instead of counting from some first day.
    EXPECT_EQ(DTOC(Date() + 7).trimmed(), "-  -");
    EXPECT_THROW(Date(2026, 2, 29), Error);
}

TEST(Value, GivesUpItsTextWhenItIsNotNeededAnyMore) {
    const Text long40 = Text::fromBytes(std::string(40, 'x'));
    Value held = long40;
    // Moving the text out of the value must leave the original, from which the value was made,
    // intact.
    EXPECT_EQ(std::move(held).text(), long40);
    EXPECT_THAT([] { return Value(1).text(); }, ThrowsMessage<Error>(StrEq("expected a text, got a number")));
}

TEST(Input, NamesTheValueThatIsWrong) {
    // Positions count from 1. An element past the end is treated as missing, so orElse answers
    // with its default, and each index is added to the name that an error reports.
    const Input filter(Value::arrayOf({"A", Value::arrayOf({1, 2})}), "Filtr");
    EXPECT_THAT(filter[2].as<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_EQ(filter[3].orElse("none"), "none");
    EXPECT_THAT([&] { filter[2][1].date(); },
                ThrowsMessage<Error>(StrEq("Filtr[2][1]: expected a date, got a number")));
}

TEST(Input, ReadsAFieldOfItsKindAndNamesOneThatIsNot) {
    EXPECT_EQ(Input::read<double>(-12.5, "NETTO22"), -12.5);
    // Reading a whole number drops the fraction towards zero: -7.9 gives -7, not -8.
    EXPECT_EQ(Input::read<int>(-7.9, "EWIDENCJA"), -7);
    EXPECT_EQ(Input::read<Text>("Ala ", "NAZWA"), "Ala ");
    EXPECT_EQ(Input::read<Date>(Date(2026, 3, 1), "DATA"), Date(2026, 3, 1));
    EXPECT_TRUE(Input::read<bool>(true, "FP"));
    // Kinds are not converted: a text of digits is no number, and the number 1 is no logical.
    EXPECT_THAT([] { Input::read<double>("12", "NETTO22"); },
                ThrowsMessage<Error>(StrEq("NETTO22: expected a number, got a text")));
    EXPECT_THAT([] { Input::read<double>(std::nan(""), "NETTO22"); },
                ThrowsMessage<Error>(StrEq("NETTO22: the number is not finite")));
    EXPECT_THAT([] { Input::read<int>(3e9, "NUMER"); }, ThrowsMessage<Error>(StrEq("NUMER: the number is too large")));
    // Infinity is reported as not finite rather than too large, so finiteness has to be checked
    // before the range of int.
    EXPECT_THAT([] { Input::read<int>(-INFINITY, "NUMER"); },
                ThrowsMessage<Error>(StrEq("NUMER: the number is not finite")));
    EXPECT_THAT([] { Input::read<Date>(Value(), "DATA"); },
                ThrowsMessage<Error>(StrEq("DATA: expected a date, got nil")));
    EXPECT_THAT([] { Input::read<bool>(1, "FP"); },
                ThrowsMessage<Error>(StrEq("FP: expected a logical, got a number")));
}

}  // namespace
}  // namespace selvane
