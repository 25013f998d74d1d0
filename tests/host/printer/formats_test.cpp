/*
 * Checks how numbers and dates become printed text and how the character printer cuts text into
 * lines of a fixed width. The expected values are whole strings, so separators, signs and padding
 * count as much as digits. The last test takes a text job from its start through lines and page
 * ends to its end, then compares what the recording output received.
 */
#include "fixture.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using NumberFormats = PrinterFixture;
using CharacterPrinting = PrinterFixture;

TEST_F(NumberFormats, RoundAndGroup) {
    host.set(MagazynIMPP_Wydruk, 4);
    host.set(IloscIMPP_Wydruk, 0);
    // A half is rounded away from zero and the sign stays, but -0.004 rounds to nothing and must
    // lose its minus.
    EXPECT_EQ(host.ZLOTY(-1234567.005), "-1 234 567,01");
    EXPECT_EQ(host.ZLOTY(-0.004), "0,00");
    EXPECT_EQ(host.ZLOTYCENA(999.99996), "1 000,0000");
    EXPECT_EQ(host.ZLOTYILOSC(2.5), "3");
    EXPECT_EQ(host.formats.ZLOTYILOSCMP(2.5), "2,500");
    EXPECT_EQ(host.formats.ZLOTYILOSCP(0.00125), "0,0013");
    EXPECT_EQ(host.ZLOTY(0), "0,00");
    EXPECT_EQ(host.ZLOTYCENA(0), "0,0000");
    EXPECT_EQ(host.ZLOTYILOSC(-0.0), "0");
    EXPECT_EQ(host.formats.ZLOTYMPP(0, 12), "0,000000000");
}

TEST_F(NumberFormats, DatesFollowTheSetting) {
    EXPECT_EQ(host.DTOCDRUK({2026, 3, 5}), "05-03-2026");
    EXPECT_EQ(host.DTOCDRUK({}), DTOC({}));
    setup.dateFormat = "YY.MM.DD";
    EXPECT_EQ(host.DTOCDRUK({2026, 3, 5}), "26.03.05");
}

TEST_F(CharacterPrinting, LinesHaveExactlyTheWidth) {
    CharacterPrinter& text = host.characterPrinter;
    EXPECT_THAT(text.IGLOWATEKST("", 3), ElementsAre("   "));
    // The width counts characters, not UTF-8 bytes: "żółć i" fills six. The blanks at the end of
    // the text yield no third line.
    EXPECT_THAT(text.IGLOWATEKST("żółć i gęś     ", 6), ElementsAre("żółć i", "gęś   "));
    EXPECT_THAT(text.IGLOWATEKST("a#b\r\n\r\nc\td", 3), ElementsAre("a  ", "b  ", "   ", "c d"));
    EXPECT_THAT(text.IGLOWATEKST("abcdefg", 3), ElementsAre("abc", "def", "g  "));
    EXPECT_THAT(text.IGLOWATEKST("      1,50", 6, Align::Right), ElementsAre("  1,50"));
    EXPECT_THAT(text.IGLOWATEKST("ab", 6, Align::Centre), ElementsAre("  ab  "));
    EXPECT_THAT(text.IGLOWATEKSTA({"a b", "", "c"}, 2), ElementsAre("a ", "b ", "  ", "c "));
}

TEST_F(CharacterPrinting, OnlyAnEndedJobIsPrinted) {
    CharacterPrinter& text = host.characterPrinter;
    ASSERT_TRUE(text.IGLOWASTART());
    text.IGLOWALINIA("porzucona");
    EXPECT_EQ(library.log().openJobs, 1);
    text.abandon();
    EXPECT_THROW(text.IGLOWALINIA("poza zadaniem"), Error);

    ASSERT_TRUE(text.IGLOWASTART());
    for (const char* line : {"pierwsza", "druga"}) {
        text.IGLOWALINIA(line);
        text.IGLOWANASTEPNASTRONA();
    }
    text.IGLOWAKONIEC();
    // The page end after "druga" leaves no empty third page, and "porzucona" from the abandoned
    // job must not turn up.
    EXPECT_THAT(output.textJobs, ElementsAre(standin::TextPages{{"pierwsza"}, {"druga"}}));
    EXPECT_EQ(library.log().openJobs, 0);

    script.outputReady = false;
    EXPECT_FALSE(text.IGLOWASTART());
}

}  // namespace
}  // namespace selvane::test
