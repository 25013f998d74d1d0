/*
 * Calls the text-block entry points by name through a Trial, then reads back the result, the
 * changed arguments and the page. Since y falls down the page, a block that starts at 2000 and
 * takes 50 ends at 1950. The two footer calls are twins, one measuring and one printing, and must
 * return the same height. The wide header and the split rule take a part code that chooses the
 * left half of a landscape sheet, the right half or both.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::IsEmpty;

const Value nil;

// The array {0, 1000} is the point that the printing twin moves down by the height it returns. The
// step from line to line and the height of the text are both 50 by default, so only a different
// step such as 60 shows which of the two a break uses.
Value::Array footer(const Value& text, double step = 50) {
    return {nil, Value::arrayOf({0, 1000}), 600, 50, text, 0, step};
}

TEST(Footer, BothTwinsBreakAtControlCharactersAndMoveThePoint) {
    const struct {
        const char* text;
        double height;
        double bottomOfB;
    } cases[] = {
        {"A\r\nB", 100, 950}, {"A\nB", 100, 950},
        {"A\tB", 100, 950},   {"A\n\nB", 150, 900},
        {"B\r\n", 100, 1000}, {"A\rB", 50, 1000},
        {"ż#B", 50, 1000},    {"wwwwwwwwwwwwwwwwww wwwwwwwwwwwwwwwwww\nB", 150, 900},
    };
    // A line feed adds 50, so B on a second line ends at 1000 - 50 = 950. A lone CR and a "#" add
    // nothing and leave B at 1000. A break at the end still counts as a line, and the two wide
    // words wrap, which puts B on the third line at 900.
    for (const auto& [text, height, bottomOfB] : cases) {
        SCOPED_TRACE(text);
        Trial trial;
        // Measuring has to come first: once the printing twin has run in the same Trial, the check
        // for no texts would fail.
        EXPECT_EQ(trial.callBlock("DRUKUJSTOPKAW", footer(text)), Value(height));
        EXPECT_THAT(trial.texts(), IsEmpty());
        EXPECT_EQ(trial.callBlock("DRUKUJSTOPKA", footer(text)), Value(height));
        EXPECT_EQ(trial.page(-1).box("B").bottom, bottomOfB);
        EXPECT_EQ(trial.arguments()[1], Value::arrayOf({0, 1000 - height}));
    }
}

TEST(Footer, HeightsWithoutATextOrWithPrintingOff) {
    Trial trial;
    EXPECT_EQ(trial.callBlock("DRUKUJSTOPKA", footer("")), Value(50));
    // The line, the CR and the LF count a step of 60 each, and the CR takes back 50: 180 - 50 =
    // 130.
    EXPECT_EQ(trial.callBlock("DRUKUJSTOPKAW", footer("A\r\nB", 60)), Value(130)) << "CR takes back a text height";
    // A number in place of the text gives no height at all, whereas the empty text above still
    // takes one line.
    EXPECT_EQ(trial.callBlock("DRUKUJSTOPKA", footer(7)), Value(0));

    trial.host().set(DrukarkaPisz, false);
    // With DrukarkaPisz off the two lines count as a single step of 60, and the point stays where
    // it was.
    EXPECT_EQ(trial.call("DRUKUJSTOPKA", footer("A\nB", 60)), Value(60));
    EXPECT_EQ(trial.arguments()[1], Value::arrayOf({0, 1000}));
}

TEST(TitleColumnLine, TheValueSharesTheLabelsLastLineIfItFits) {
    const struct {
        const char* label;
        const char* value;
        Strings lines;
    } cases[] = {
        {"Data:", "1-2", {"Data: | 1-2"}},
        {"Paragon# nr:#x", "7", {"Paragon", "nr:#x | 7"}},
        {"Nr zamówienia kontrahenta:", "ZAM/2026/03/000123", {"Nr zamówienia kontrahenta:", "ZAM/2026/03/000123"}},
        {"wwwwwwwwwwwwwwwwww wwwwwwwwwwwwwwwwww", "7", {"wwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwww | 7"}},
    };
    for (const auto& [label, value, lines] : cases) {
        Trial trial;
        // The result is the bottom of the last line, so two lines give 2000 - 100 = 1900, and the
        // value must stand on that line.
        const double below = 2000 - 50 * static_cast<double>(lines.size());
        EXPECT_EQ(trial.callBlock("DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY", {2000, label, value}), Value(below));
        EXPECT_EQ(trial.page().lines(), lines);
        const TextItem printed = trial.page().item(value);
        EXPECT_EQ(printed.field, (Rect{1400, below, 2100, below + 50}));
        EXPECT_TRUE(printed.style.bold && printed.style.align == Align::Right);
    }
}

double printWideHeader(Trial& trial, int page, int part) {
    trial.draw(
        [&] {
            trial.host().set(StronaMaks, 12);
            trial.call("DRUKNAGLOWEKSTRONYDOD", {2000, nil, page, part, 1450, "a"});
        },
        Orientation::Landscape);
    return trial.result().number();
}

TEST(WidePageHeader, KeepsToItsSheet) {
    Trial trial(R"({"today": "2026-03-05", "variables": {"DrukarkaDate": true, "DrukarkaWydrukFirmy": 2}})");
    EXPECT_EQ(printWideHeader(trial, 3, 0), 2000);
    EXPECT_THAT(trial.texts(), IsEmpty());

    EXPECT_LE(printWideHeader(trial, 3, 1), 1943);
    EXPECT_EQ(trial.page(-1).box("Strona 3/12a"), (Rect{0, 1983, 1450, 2000}));
    printWideHeader(trial, 3, 2);
    EXPECT_EQ(trial.page(-1).box("05-03-2026"), (Rect{1500, 1953, 2950, 1983}));
    EXPECT_THAT(trial.page(-1).within({0, 0, 1500, 2110}), IsEmpty());
    EXPECT_LE(printWideHeader(trial, 3, 3), 1885);
    EXPECT_EQ(trial.page(-1).box("Strona 3/12a"), (Rect{0, 1965, 2950, 2000}));
    EXPECT_EQ(trial.page(-1).box("05-03-2026"), (Rect{0, 1905, 2950, 1965}));
}

TEST(WidePageHeader, ShortensTheCompanyAsTheOptionSays) {
    const auto company = [](int option, int page) {
        // Date and page information are switched off because the runs compared use different page
        // numbers; what remains may differ only by the company.
        Trial trial(R"({"variables": {"DrukarkaDate": false, "NieDrukujInformacjiOStronie": true}})");
        trial.set(DrukarkaWydrukFirmy, option);
        printWideHeader(trial, page, 3);
        return trial.texts();
    };
    const Strings full = company(0, 2);
    const Strings brief = company(2, 1);
    EXPECT_NE(full, brief);
    // Option 1 prints the full company on page 1 and the brief one on page 2, while 0 and 2 fix
    // one form.
    EXPECT_EQ(company(1, 1), full);
    EXPECT_EQ(company(1, 2), brief);
}

TEST(SplitRule, DrawsThePiecesOfItsPartCode) {
    for (const int part : {0, 1, 2, 3, 9}) {
        Trial trial;
        // Codes 0 and 1 draw the left half, 2 the right half, and 3 and 9 both.
        trial.callBlock("DRUKILINIA", {nil, 1450, part, 700}, Orientation::Landscape);
        EXPECT_EQ(trial.page().hasRule({0, 700}, {1450, 700}), part != 2) << part;
        EXPECT_EQ(trial.page().hasRule({1450, 700}, {2950, 700}), part >= 2) << part;
    }
}

TEST(SignatureHooks, TakeAnythingAndDrawNothing) {
    Trial trial;
    EXPECT_EQ(trial.call("PODPISZDRUKMAGAZYNU"), nil);
    EXPECT_EQ(trial.callBlock("PODPISZDRUKMAGAZYNUF", {"a", "b", 3}), nil);
    EXPECT_THAT(trial.texts(), IsEmpty());
}

}  // namespace
}  // namespace selvane::test
