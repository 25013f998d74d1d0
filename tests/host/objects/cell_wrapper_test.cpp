#include "host/objects/cell_wrapper.h"

#include <gmock/gmock.h>

#include "host/objects/hyphenation.h"
#include "support/trial.h"

namespace selvane::test {
namespace {

using standin::CellWrapper;
using standin::Hyphenation;
using standin::Lines;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr double height = 40;

/// The lines of `text` in a cell as wide as `widthOf` is at the text height.
Lines broken(Trial& trial, const Text& text, const Text& widthOf) {
    Lines lines;
    trial.draw([&] {
        const standin::Pen pen(trial.host());
        lines = CellWrapper{pen, height, pen.textWidth(height, widthOf)}(text);
    });
    return lines;
}

TEST(Hyphenation, FindsThePolishBreaksOfTheLettersOfAWord) {
    const Hyphenation& polish = Hyphenation::polish();
    // wspól-no-to-wa, ła-do-war-ka, przed-się-bior-stwo: in capitals and small letters alike.
    EXPECT_THAT(polish.points("wspólnotowa"), ElementsAre(5, 7, 9));
    EXPECT_THAT(polish.points("WSPÓLNOTOWA"), ElementsAre(5, 7, 9));
    EXPECT_THAT(polish.points("przedsiębiorstwo"), ElementsAre(5, 8, 12));
    // Punctuation is no letter: "(ła-do-war-ka)," counts its bracket.
    EXPECT_THAT(polish.points("(ładowarka),"), ElementsAre(3, 5, 8));
    // A hyphen of the word's own ends a line as well: "bia-ło-/czer-wo-ny".
    EXPECT_THAT(polish.points("biało-czerwony"), ElementsAre(3, 6, 10, 12));
    EXPECT_THAT(polish.points("12345678"), testing::IsEmpty());
    EXPECT_THAT(polish.points("ul"), testing::IsEmpty());
}

TEST(CellWrapper, HyphenatesAnOverLongWordWhereThePatternsAllow) {
    Trial trial;
    // we-wnątrz-w-spól-no-to-wa: "wspólnoto-" is wider than "Wewnątrz-", which broke it as "wspólnot- / owa".
    EXPECT_THAT(broken(trial, "Wewnątrzwspólnotowa", "Wewnątrz-"), ElementsAre("Wewnątrz-", "wspólno-", "towa"));
    // Where no break of the patterns fits, a line takes as many characters as fit, and the next goes on by them.
    EXPECT_THAT(broken(trial, "Przedsiębiorstwo", "Prze-"), ElementsAre("Prze-", "dsię-", "bior-", "stwo"));
}

TEST(CellWrapper, KeepsATaxNumberWithItsCountryButNotAnyTwoCapitalsWithAFigure) {
    Trial trial;
    const Text nip = "PL 827-903-35-58";
    EXPECT_THAT(broken(trial, "Nabywca " + nip, nip), ElementsAre("Nabywca", nip));
    for (const Text number : {"DE 123456789", "EL 094259216", "XI 123456789", "NL 123456789B01", "AT U12345678",
                              "FR XX999999999", "ES X1234567X"}) {
        EXPECT_THAT(broken(trial, "firma " + number, number), ElementsAre("firma", number));
    }
    // "II" is no country, and "32,5" no tax number.
    EXPECT_THAT(broken(trial, "Cement portlandzki CEM II 32,5 R", "Cement portlandzki CEM II"),
                ElementsAre("Cement portlandzki CEM II", "32,5 R"));
    EXPECT_THAT(broken(trial, "CEM PL 32,5", "CEM PL"), ElementsAre("CEM PL", "32,5"));
}

}  // namespace
}  // namespace selvane::test
