#include "host/objects/line_breaker.h"

#include <gmock/gmock.h>

#include "support/trial.h"

namespace selvane::test {
namespace {

using standin::LineBreaker;
using standin::Lines;
using testing::ElementsAre;

constexpr double height = 40;

/// The lines of `text` in a cell as wide as `widthOf` is at the text height.
Lines broken(Trial& trial, const Text& text, const Text& widthOf) {
    Lines lines;
    trial.draw([&] {
        const standin::Pen pen(trial.host());
        lines = LineBreaker{pen, height, pen.textWidth(height, widthOf)}(text);
    });
    return lines;
}

TEST(LineBreaker, KeepsATaxNumberWithItsCountryButNotAnyTwoCapitalsWithAFigure) {
    Trial trial;
    const Text nip = "PL 827-903-35-58";
    EXPECT_THAT(broken(trial, "Nabywca " + nip, nip), ElementsAre("Nabywca", nip));
    for (const Text number : {"DE 123456789", "EL 094259216", "XI 123456789"}) {
        EXPECT_THAT(broken(trial, "firma " + number, number), ElementsAre("firma", number));
    }
    // "II" is no country, and "32,5" no tax number.
    EXPECT_THAT(broken(trial, "Cement portlandzki CEM II 32,5 R", "Cement portlandzki CEM II"),
                ElementsAre("Cement portlandzki CEM II", "32,5 R"));
    EXPECT_THAT(broken(trial, "CEM PL 32,5", "CEM PL"), ElementsAre("CEM PL", "32,5"));
}

}  // namespace
}  // namespace selvane::test
