/*
 * Checks how texts are placed, condensed, wrapped and shortened in their boxes, and that the fonts
 * used for measuring are the ones Fontconfig would choose. Most text tests draw on a sheet and
 * read back the recorded items; where a drawing call has a measuring twin, both must give the same
 * height. The font tests copy a face into a temporary folder, point the environment at it and
 * compare a lookup by Fontconfig alone with the default one. Environment changes are undone by a
 * scope object, so its order relative to the temporary folders matters.
 */
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "fixture.h"
#include "host/fonts/fonts.h"
#include "host/output/dump.h"
#include "host/output/font_subset.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using standin::TextItem;
using testing::ElementsAre;

class Texts : public PrinterFixture {
protected:
    // Draws one text on a sheet of its own and returns the first recorded item; at(0) throws if
    // nothing was drawn.
    TextItem line(TextBox box, const Text& text, TextStyle style = {}) {
        return draw([&] { drawing.DRUKUJTEKST(surface(), box, text, style); }).texts.at(0);
    }

    // Turns a field x into a paper x with the host's current geometry, scaling first and then
    // subtracting the offset.
    double paperX(double x) { return x * host[DrukarkaWX] / host[DrukarkaPX] - host[DrukarkaX]; }

    /// A box for two words of five digits, but not for three.
    static constexpr TextBox twoWords{100, 1000, 200, 40};
};

TEST_F(Texts, TypicalCellsFitAsTheyAre) {
    const std::pair<TextBox, Text> cells[] = {
        {{0, 0, 175, 45}, "28-02-2026"}, {{0, 0, 150, 35}, "Kontrahent"}, {{0, 0, 150, 35}, "123 456,78"}};
    for (const auto& [box, text] : cells) {
        // A box of width 0 sets no limit, so its stretch is the natural one. An equal stretch
        // means that the cell needed no condensing, and that the five blanks at the end did not
        // count.
        EXPECT_DOUBLE_EQ(line(box, text + "     ").stretch, line({0, 0, 0, box.height}, text).stretch) << text;
    }
}

TEST_F(Texts, TheDumpShowsEveryBlankOfTheTextAsDrawn) {
    const std::pair<Text, std::string> cases[] = {
        {" 50.00%", R"(" 50.00%")"}, {"Marzec       ", R"("Marzec       ")"}, {"  a b  ", R"("  a b  ")"}};
    for (const auto& [text, quoted] : cases) {
        const standin::Sheet sheet{.texts = {line({0, 500, 0, 45}, text)}};
        // The quoted text stands last on the dumped line, so comparing the ending is enough to see
        // the blanks on both sides.
        EXPECT_THAT(standin::dumpSheet(sheet, 1), testing::EndsWith(quoted + "\n")) << text;
    }
}

TEST_F(Texts, AccentsAndDescendersStayInsideTheBox) {
    const TextItem item = line({0, 500, 0, 45}, "Źg");
    // 0.91 and 0.22 of the font size stand for the reach of the accent on Ź above the baseline and
    // of the g below it.
    EXPECT_LT(item.baseline + 0.91 * item.fontSize, item.paper.top);
    EXPECT_GT(item.baseline - 0.22 * item.fontSize, item.paper.bottom);
}

TEST_F(Texts, AlignsWithinTheBoxWhateverThePadding) {
    const TextBox box{500, 0, 400, 40};
    const standin::Rect left = line(box, "12,50").paper;
    const standin::Rect right = line(box, "  12,50  ", {.align = Align::Right}).paper;
    const standin::Rect centre = line(box, "  12,50", {.align = Align::Centre}).paper;
    // A text keeps 3 from the side of its box: the box runs from 500 to 900, so the limits are 503
    // and 897. The centre needs no such gap, and its two edges must add up to twice 700.
    EXPECT_NEAR(left.left, paperX(503), 2);
    EXPECT_NEAR(right.right, paperX(897), 2);
    EXPECT_NEAR(centre.left + centre.right, 2 * paperX(700), 1e-6);
    // Leading blanks still indent a left-aligned text, whereas right and centred ones ignore them.
    EXPECT_GT(line(box, "  12,50").paper.left, left.left + 10);
}

TEST_F(Texts, AnOverLongLineIsCondensedThenShrunkButNeverCut) {
    const Text amount = "-123 456 789,00";
    // A width of 0 means no limit, which gives the natural size that the other two are compared
    // with.
    const TextItem free = line({0, 0, 0, 40}, amount);
    const TextItem tight = line({0, 0, 190, 40}, amount);
    const TextItem cramped = line({0, 0, 70, 40}, amount, {.align = Align::Right, .bold = true});

    // At 190 wide, condensing alone is enough and the font size stays. At 70 wide, condensing
    // stops above 0.45 and the font shrinks instead, but the whole amount is still there.
    EXPECT_EQ(tight.fontSize, free.fontSize);
    EXPECT_LT(tight.paper.right, paperX(190));
    EXPECT_EQ(cramped.text, amount);
    EXPECT_LT(cramped.fontSize, 0.7 * free.fontSize);
    EXPECT_GT(cramped.stretch, 0.45);
    EXPECT_GT(cramped.paper.left, paperX(0));
    EXPECT_LT(cramped.paper.right, paperX(70));
    // What an output draws from the same tables is as wide as the item says.
    const double ems = standin::Fonts().face(standin::Face::Bold).width(amount.bytes());
    // The face gives the width in ems; times the font size and the stretch, it has to match the
    // paper width that the item claims.
    EXPECT_NEAR(ems * cramped.fontSize * cramped.stretch, cramped.paper.width(), 1e-6);
}

TEST_F(Texts, ATextFitsTheWidthMeasuredForIt) {
    draw([&] {
        const double width = drawing.DRUKUJTEKSTWIELKOSC(surface(), 37.5, "Zażółć gęślą");
        EXPECT_TRUE(drawing.DRUKUJTEKSTAMIESCI(surface(), {0, 0, width, 37.5}, "Zażółć gęślą   "));
        // One unit less than the measured width must already be too narrow, which shows that the
        // measure has no slack. The call above also shows that blanks at the end take no room.
        EXPECT_FALSE(drawing.DRUKUJTEKSTAMIESCI(surface(), {0, 0, width - 1, 37.5}, "Zażółć gęślą"));
        EXPECT_EQ(drawing.DRUKUJTEKSTWIELKOSC(surface(), 40, ""), 0);
        EXPECT_NEAR(surface().textWidth({"Arial", 36, 40.0 / 3}, ".000"), 56, 1);
    });
}

TEST_F(Texts, WrapsAndMeasuresAlike) {
    // Here lines is what is measured and printed is what is drawn, and they differ: an empty text
    // measures one line and draws none, and blank lines inside a text take height but leave no
    // item, while those at its end are dropped. CR, LF and CRLF each make one break. A word of 13
    // digits is still squeezed into one line, but one of 16 is cut after 12. The # breaks lines
    // only with Align::Address.
    const struct {
        Text text;
        int lines;
        std::vector<Text> printed;
        Align align = Align::Left;
    } cases[] = {
        {"", 1, {}},
        {"11111 22222   33333", 2, {"11111 22222", "33333"}},
        {"11111 22222                \r\n33333  \r\n\r\n ", 2, {"11111 22222", "33333"}},
        {"1\r\n\r\n2\n3\r\r4", 6, {"1", "2", "3", "4"}},
        {"1 1234567890123456", 3, {"1", "123456789012", "3456"}},
        {"1 1234567890123 1", 3, {"1", "1234567890123", "1"}},
        {"1#2", 1, {"1#2"}},
        {"1#2#", 2, {"1", "2"}, Align::Address},
    };
    for (const auto& [text, lines, printed, align] : cases) {
        const Wrapping wrapping{.step = 30, .style = {.align = align, .bold = true}};
        const standin::Sheet sheet = draw([&, &text = text, &lines = lines] {
            EXPECT_EQ(drawing.DRUKUJTEKSTACALE(surface(), twoWords, text, wrapping), lines * 30) << text;
            // The twin with W only measures: the texts checked below appear once, although both
            // calls were given the same text.
            EXPECT_EQ(drawing.DRUKUJTEKSTACALEW(surface(), twoWords, text, wrapping), lines * 30) << text;
        });
        EXPECT_EQ(textsOf(sheet), printed);
    }
}

TEST_F(Texts, AWordALittleTooLongIsCondensedIntoItsLineRatherThanCut) {
    const standin::Sheet sheet =
        draw([&] { drawing.DRUKUJTEKSTACALE(surface(), twoWords, "Przedsiębiorstwo Przedsiębiorstwo", {.step = 30}); });
    ASSERT_THAT(textsOf(sheet), ElementsAre("Przedsiębiorstwo", "Przedsiębiorstwo"));
    // Less stretch than without a limit shows that the word was squeezed to fit its line.
    EXPECT_LT(sheet.texts.at(0).stretch, line({0, 0, 0, twoWords.height}, "Przedsiębiorstwo").stretch);
    EXPECT_LT(sheet.texts.at(0).paper.right, paperX(twoWords.x + twoWords.width));
}

TEST_F(Texts, ABoxTooNarrowForOneCharacterStillEnds) {
    // Each line takes at least one character however narrow the box; otherwise the wrapping could
    // not advance. The letters a, b and c make three lines of 40, and the blank gets none.
    draw([&] { EXPECT_EQ(drawing.DRUKUJTEKSTACALE(surface(), {0, 900, 1, 40}, "ab c", {.step = 40}), 120); });
}

/// Each line used to be measured against all the rest of the text: this one took four minutes, and a few seconds
/// more make no difference to a check of that.
TEST_F(Texts, AManyLinedTextInABoxWithoutAWidthIsMeasuredAtOnce) {
    constexpr int lines = 100'000;
    const Text text = Text("a\n").repeated(lines);
    const auto start = std::chrono::steady_clock::now();
    draw([&] {
        // The break after the last "a" opens no further line, so the height is exactly 100,000
        // steps.
        EXPECT_DOUBLE_EQ(drawing.DRUKUJTEKSTACALEW(surface(), {0, 900, 0, 40}, text, {.step = 40}), lines * 40.0);
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST_F(Texts, AFullWidthIndentsTheFirstLine) {
    const standin::Sheet sheet = draw([&] {
        drawing.DRUKUJTEKSTCALYWWIELULINIACH(surface(), twoWords, "11111 22222 33333 44444 55555",
                                             {.step = 45, .fullWidth = 300});
    });
    EXPECT_THAT(textsOf(sheet), ElementsAre("11111 22222", "33333 44444 55555"));
    // The first line has the box's own 200, pushed to the right end of the full width of 300, so
    // it starts at 200. Later lines use all 300 from x 100, and each lies one step, 45, lower.
    EXPECT_EQ(sheet.texts.at(0).field, (standin::Rect{200, 1000, 400, 1040}));
    EXPECT_EQ(sheet.texts.at(1).field, (standin::Rect{100, 955, 400, 995}));
}

TEST_F(Texts, ContinuesFromALineWhileItsTopIsAboveTheLimit) {
    // Lines end at 1000, 950 and 900; their tops are 1040, 990 and 940.
    const auto progress = [&](const Text& text, int linesDone, double lowestY) {
        const auto [lines, finished] =
            drawing.DRUKUJTEKSTCALYODLINII(surface(), twoWords, text, {.step = 50}, linesDone, lowestY);
        return std::pair(lines, finished);
    };
    const standin::Sheet sheet = draw([&] {
        // The limit is strict: a top of 1040 is not above 1040, so nothing is printed. With 960
        // the tops 1040 and 990 pass, and 940 does not.
        EXPECT_EQ(progress("a\nb\nc", 0, 1040), std::pair(0, false));
        EXPECT_EQ(progress("a\nb\nc", 0, 990), std::pair(1, false));
        EXPECT_EQ(progress("a\nb\nc", 0, 960), std::pair(2, false));
        // Two lines count as done, so the third is printed at the top of the box, where its top of
        // 1040 just clears 1039. The count that comes back includes the earlier two.
        EXPECT_EQ(progress("a\nb\nc", 2, 1039), std::pair(3, true));
        // A blank text is finished at once, even where the limit leaves no room for any line.
        EXPECT_EQ(progress("   ", 0, 2000), std::pair(0, true));
    });
    // The first call printed nothing, the second "a", the third "a" and "b", and the last one "c".
    EXPECT_THAT(textsOf(sheet), ElementsAre("a", "a", "b", "c"));
    EXPECT_EQ(sheet.texts.at(2).field.bottom, 950);
    EXPECT_EQ(sheet.texts.at(3).field.bottom, 1000);
}

TEST_F(Texts, AnEmphasisedTextIsMeasuredAndBrokenInTheFaceThatDrawsIt) {
    const Text title = "Faktura nr: FA/11/03/2026";
    const Wrapping regular{.step = 70};
    const Wrapping bold{.step = 70, .style = {.bold = true}};
    const standin::Sheet sheet = draw([&] {
        // As wide as the regular face needs: the bold one is wider, so the number takes a line of its own.
        const TextBox box{1400, 2000, drawing.DRUKUJTEKSTWIELKOSC(surface(), 80, title), 80};
        EXPECT_EQ(drawing.DRUKUJTEKSTCALYWWIELULINIACHW(surface(), box, title, regular), 70);
        EXPECT_EQ(drawing.DRUKUJTEKSTCALYWWIELULINIACHW(surface(), box, title, bold), 140);
        EXPECT_EQ(drawing.DRUKUJTEKSTCALYWWIELULINIACH(surface(), box, title, bold), 140);
    });
    EXPECT_THAT(textsOf(sheet), ElementsAre("Faktura nr:", "FA/11/03/2026"));
    for (const TextItem& line : sheet.texts) EXPECT_EQ(line.face, standin::Face::Bold);
}

TEST_F(Texts, ProseIsCondensedIntoItsLinesBeforeItIsShortened) {
    const auto inTwoLines = [&](const Text& text) {
        return textsOf(draw([&] { drawing.DRUKUJTEKSTAILES(surface(), twoWords, text, {.step = 40}, 2); }));
    };
    // Two words fit a line at natural width, which would need three lines; condensing puts a third
    // word into the first line.
    EXPECT_THAT(inTwoLines("11111 22222 33333 44444 55555"), ElementsAre("11111 22222 33333", "44444 55555"));
    // With only two lines allowed, the rest is joined to the last one and its break becomes a
    // blank.
    EXPECT_THAT(inTwoLines("1\r\n2\r\n3"), ElementsAre("1", "2 3"));
    // A hundred digits are too many even when condensed, so the second line ends in dots.
    EXPECT_TRUE(inTwoLines(Text("11111 ").repeated(20)).at(1).endsWith("..."));

    const standin::Sheet sheet = draw([&] { drawing.DRUKUJTEKSTA(surface(), twoWords, Text("1").repeated(99), {}); });
    EXPECT_THAT(textsOf(sheet), ElementsAre(Text("1").repeated(18) + "..."));
}

TEST_F(Texts, AValueMovesBelowItsLabelWhenTheyCollide) {
    const auto height = [&](const Text& value) {
        // Returns the height the pair took: 50 side by side, 100 when the value goes to a second
        // line.
        return drawing.DRUKUJTEKSTYDWA(surface(), {1400, 1000, 700, 50}, {"Nr dokumentu:", value, 55, -2, 50, true});
    };
    const standin::Sheet sheet = draw([&] {
        EXPECT_EQ(height("ZO 1/2026"), 50);
        EXPECT_EQ(height("ZO 1234567890/12345/2026"), 100);
    });
    // Items alternate between label and value, so 1 and 3 are the values. The offset of -2 puts
    // the first at 998, and the second lies another 50 lower.
    EXPECT_EQ(sheet.texts.at(1).field.bottom, 998);
    EXPECT_EQ(sheet.texts.at(3).field.bottom, 948);
}

TEST_F(Texts, RowsSetApartAreInItalics) {
    EXPECT_EQ(line(twoWords, "1", {.row = RowStyle::SetApart}).face, standin::Face::Italic);
}

TEST(Fonts, HoldTheWholeCodePageAndTakeNoSubstitute) {
    standin::Fonts fonts;
    // Glyph 0 is the one a font shows for a character it lacks, so none of the code page may map
    // to it.
    EXPECT_THAT(fonts.face(standin::Face::BoldItalic).glyphs, testing::Each(testing::Ne(0)));
    // Fontconfig answers an unknown family with the nearest font it has; that substitute must be
    // refused, or texts would be measured with other widths.
    EXPECT_THROW(standin::Fonts("No Such Sans").face(standin::Face::Regular), Error);
}

TEST(Fonts, FindWithoutFontconfigTheFilesThatFontconfigChooses) {
    // The default lookup may find its files without asking Fontconfig; the second object always
    // asks, and so serves as the reference.
    standin::Fonts quick;
    standin::Fonts listed("Liberation Sans", standin::FontLookup::FontconfigOnly);
    for (const auto face :
         {standin::Face::Regular, standin::Face::Bold, standin::Face::Italic, standin::Face::BoldItalic}) {
        SCOPED_TRACE(static_cast<int>(face));
        EXPECT_EQ(quick.face(face).path, listed.face(face).path);
        EXPECT_EQ(quick.face(face).advances, listed.face(face).advances);
    }
    EXPECT_EQ(quick.face(standin::Face::BoldItalic).path,
              "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf");
}

/// Sets a variable of the environment, or unsets it, and Fontconfig reads its configuration again; both are undone
/// at the end.
class FontEnvironment {
public:
    FontEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable is set anew.
        if (const char* before = std::getenv(name)) before_ = before;
        set(value);
    }
    // An unset variable is unset again rather than set to an empty text, since Fontconfig treats
    // the two differently.
    ~FontEnvironment() { set(before_ ? before_->c_str() : nullptr); }
    // A copy would restore the old value a second time, possibly in the middle of another test's
    // change.
    FontEnvironment(const FontEnvironment&) = delete;
    FontEnvironment& operator=(const FontEnvironment&) = delete;

private:
    void set(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
        // Fontconfig keeps the configuration it has loaded, so without this it would go on using
        // the folders of the old environment.
        FcInitReinitialize();
    }

    // Only the pointer is kept, so the name has to outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> before_;
};

/// A copy of Debian's regular face in `folder`, which is made.
std::filesystem::path copyOfTheRegularFace(const std::filesystem::path& folder) {
    const auto copy = folder / "LiberationSans-Regular.ttf";
    std::filesystem::create_directories(folder);
    // The copy keeps the file name and the family inside it, so only its place tells it from the
    // installed one. An existing target would make copy_file throw.
    std::filesystem::copy_file("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", copy);
    return copy;
}

/// Both ways of finding the regular face take `copy`.
void expectBothWaysTake(const std::filesystem::path& copy) {
    // Both objects are built here, after the caller has changed the environment, so that they
    // search under the new settings.
    EXPECT_EQ(standin::Fonts().face(standin::Face::Regular).path, copy.string());
    EXPECT_EQ(standin::Fonts("Liberation Sans", standin::FontLookup::FontconfigOnly).face(standin::Face::Regular).path,
              copy.string());
}

TEST(Fonts, ADamagedFaceIsNamedWithItsFileWhenItCannotBeCut) {
    const TemporaryFolder folder;
    // The first 100,000 bytes only: the start of the file is in order, but parts that the cutting
    // needs are missing.
    const std::filesystem::path cut =
        folder.write("LiberationSans-Bold.ttf",
                     readFile("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf").substr(0, 100'000));
    // The name comes from the intact installed face, since the message has to name the face as
    // well as the damaged file.
    const std::string face = standin::Fonts().face(standin::Face::Bold).name;
    EXPECT_EQ(face, "Liberation Sans Bold");
    EXPECT_THAT(
        [&] {
            standin::pdf::subsetOf(cut, face, {36, 37, 38});
        },
        testing::ThrowsMessage<Error>("cannot cut the face Liberation Sans Bold of the font file " + cut.string() +
                                      ": the file is damaged"));
}

TEST(Fonts, TakeTheCopyThatFontconfigWouldWhereTheUserHasOne) {
    const std::filesystem::path debian = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    for (const char* folder : {".fonts", ".local/share/fonts"}) {
        SCOPED_TRACE(folder);
        const TemporaryFolder home;
        const auto copy = copyOfTheRegularFace(home / folder);
        // Where two files hold the same face, the test relies on the lesser path being taken. A
        // temporary folder that sorts after /usr would prove nothing, so the test stops here.
        ASSERT_LT(copy.string(), debian.string()) << "a copy that Fontconfig would take first";
        // A value here would take the place of .local/share under the home folder, and the copy
        // would not be found.
        const FontEnvironment noData("XDG_DATA_HOME", nullptr);
        // Declared after the folder and so undone before it: Fontconfig has left the temporary
        // home by the time that is deleted.
        const FontEnvironment user("HOME", home.path().c_str());
        expectBothWaysTake(copy);
    }
}

TEST(Fonts, TakeTheCopyThatFontconfigWouldInAFolderOfDataThatTheEnvironmentNames) {
    // Fontconfig reads the fonts of every folder that XDG_DATA_DIRS lists, the system's among them.
    const TemporaryFolder shared;
    const auto copy = copyOfTheRegularFace(shared / "fonts");
    const TemporaryFolder home;
    const FontEnvironment noData("XDG_DATA_HOME", nullptr);
    const FontEnvironment user("HOME", home.path().c_str());
    // The variable replaces the default list, so the usual system folders are named again; the
    // installed face must stay a candidate for the choice to mean anything.
    const std::string folders = shared.path().string() + ":/usr/local/share/:/usr/share/";
    const FontEnvironment listed("XDG_DATA_DIRS", folders.c_str());
    expectBothWaysTake(copy);
}

TEST(Fonts, TakeTheCopyThatFontconfigWouldInTheCurrentFolderWhereTheUsersFolderOfDataIsBlank) {
    // A blank XDG_DATA_HOME is no folder of the home's: Fontconfig reads "fonts" in the current folder instead.
    const TemporaryFolder current;
    const auto copy = copyOfTheRegularFace(current / "fonts");
    const TemporaryFolder home;
    const std::filesystem::path before = std::filesystem::current_path();
    // The blank variable makes the search relative, so the test has to stand in the folder that
    // holds "fonts".
    std::filesystem::current_path(current.path());
    {
        // The inner scope restores the environment before the current folder changes back.
        const FontEnvironment blank("XDG_DATA_HOME", "");
        const FontEnvironment user("HOME", home.path().c_str());
        expectBothWaysTake(copy);
    }
    // Leaves the temporary folder before it is deleted at the end of the test, and gives later
    // tests their own current folder back.
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace selvane::test
