#include <gmock/gmock.h>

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
    EXPECT_EQ(text.upper().lower().paddedRight(4), "zażó");
    EXPECT_EQ(Text("łan").centred(6), " łan  ");
    EXPECT_THAT(Text("#a##").split("#"), ElementsAre("", "a", "", ""));
}

TEST(Text, RefusesWhatTheCodePageCannotHold) {
    for (const char* bad : {"5 €", "\xC5", "\x82", "\xE0\x85\x82", "😀"}) EXPECT_THROW(Text{bad}, Error) << bad;
    EXPECT_EQ(Text::fromUtf8Lossy("5 € 😀 zł\xC5"), "5 ? ? zł?");
}

TEST(Text, ControlCharactersBecomeBlanksAndLettersStay) {
    EXPECT_EQ(withoutControlCharacters(Text::fromBytes(std::string("a\0b\r\n\tc\x7F\x1F", 9))), "a b   c  ");
    EXPECT_EQ(withoutControlCharacters("Łódź ~ |"), "Łódź ~ |");
}

TEST(Text, ABlankTextIsMissingToNvl) {
    EXPECT_EQ(NVL("", "B"), "B");
    EXPECT_EQ(NVL("  \t ", "B"), "B");
    EXPECT_EQ(NVL(" a ", "B"), " a ");
    EXPECT_EQ(NVL("", ""), "");
}

TEST(Numbers, RoundHalvesAwayFromZeroDespiteBinaryError) {
    for (int thousandths = 5; thousandths < 2'000'000; thousandths += 10) {
        const int grosze = thousandths / 10 + 1;
        ASSERT_EQ(ZAOKRAGLIJ(thousandths / 1000.0), grosze / 100.0) << thousandths;
        ASSERT_EQ(ZAOKRAGLIJ(-thousandths / 1000.0), -grosze / 100.0) << thousandths;
    }
    EXPECT_EQ(ZAOKRAGLIJ(1.004999), 1.0);
    EXPECT_EQ(ZAOKRAGLIJ(98765432109.995), 98765432110.0);
    EXPECT_EQ(ZAOKRAGLIJ(100001.005 - 100000), 1.01);
    EXPECT_TRUE(isZero(0.1 + 0.2 - 0.3));
}

TEST(Numbers, BecomeTextsThatAreNeverCut) {
    EXPECT_EQ(groupedText(-1234567.895, 2, ','), "-1 234 567,90");
    EXPECT_EQ(groupedText(-123, 0, ','), "-123");
    EXPECT_EQ(groupedText(-0.004, 2, ','), "0,00");
    EXPECT_EQ(STRTRIM(100), "100");
    EXPECT_EQ(STRTRIM(2.5), "2.5");
    EXPECT_EQ(STR(2026), "      2026");
    EXPECT_EQ(STR(12345, 2), "12345");
    EXPECT_EQ(STRZERO(-3, 3), "-03");
    EXPECT_EQ(VAL(" -12.5 zł"), -12.5);
    EXPECT_EQ(VAL("nan"), 0);
}

TEST(Date, CountsDaysAndKnowsTheEmptyDate) {
    EXPECT_EQ(Date(2024, 3, 1) - Date(2024, 2, 1), 29);
    EXPECT_EQ(DTOC(OSTATNIDZIENMIESIACA(2026, 0)), "31-12-2025");
    EXPECT_EQ(DTOC(OSTATNIDZIENMIESIACA(2026, 2)), "28-02-2026");
    EXPECT_EQ(DTOC(Date() + 7).trimmed(), "-  -");
    EXPECT_THROW(Date(2026, 2, 29), Error);
}

TEST(Input, NamesTheValueThatIsWrong) {
    const Input filter(Value::arrayOf({"A", Value::arrayOf({1, 2})}), "Filtr");
    EXPECT_THAT(filter[2].as<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_EQ(filter[3].orElse("none"), "none");
    EXPECT_THAT([&] { filter[2][1].date(); },
                ThrowsMessage<Error>(StrEq("Filtr[2][1]: expected a date, got a number")));
}

}  // namespace
}  // namespace selvane
