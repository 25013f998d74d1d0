#include <gmock/gmock.h>

#include "host/output/pdf_content.h"
#include "host/output/pdf_syntax.h"
#include "platform/text.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace standin::pdf;

TEST(PdfSyntax, NumbersAreShortAndPlain) {
    const std::pair<double, std::string> cases[] = {{12, "12"},    {0.5, "0.5"}, {-3.25, "-3.25"},  {2.004, "2"},
                                                    {-0.004, "0"}, {1e300, "0"}, {0.1 + 0.2, "0.3"}};
    for (const auto& [value, written] : cases) {
        std::string out;
        appendNumber(out, value);
        EXPECT_EQ(out, written) << value;
    }
}

TEST(PdfSyntax, MovesAreKeptInHundredths) {
    const std::pair<double, std::string> cases[] = {{-0.05, "-0.05"}, {1.05, "1.05"}, {100, "100"},
                                                    {-12.5, "-12.5"}, {0.004, "0"},   {3.999, "4"}};
    for (const auto& [value, written] : cases) {
        std::string out;
        appendHundredths(out, hundredths(value));
        EXPECT_EQ(out, written) << value;
    }
}

TEST(PdfSyntax, GlyphCodesEscapeWhatAStringWouldReadOtherwise) {
    std::string out;
    for (const unsigned glyph : {0x0028U, 0x0D29U, 0x5C41U, 0x0A0BU}) appendGlyphCode(out, glyph);
    EXPECT_EQ(out, std::string("\0\\(", 3) + "\\r\\)" + "\\\\A" + "\n\v");
}

TEST(PdfSyntax, ATitleIsUtf16WithItsMark) {
    std::string out;
    appendTextString(out, U"Ł€😀");
    EXPECT_EQ(out, "<FEFF014120ACD83DDE00>");
}

/// A stroke ends the path that the lines just before it draw; one that ends no path is not allowed.
TEST(PdfContent, EveryStrokeEndsAPath) {
    const BoxItem frame{.paper = {10, 10, 20, 20}};
    const BoxItem fill{.paper = {30, 10, 40, 20}, .framed = false, .fill = Colour{255, 0, 0}};
    const LineItem rule{.paper = {{0, 5}, {100, 5}}};
    const LineItem hairline{.paper = {{0, 3}, {100, 3}}, .stroke = Stroke::Hairline};
    const std::pair<Sheet, std::size_t> cases[] = {{Sheet{}, 0},
                                                   {Sheet{.boxes = {fill}}, 0},
                                                   {Sheet{.boxes = {frame, fill}}, 1},
                                                   {Sheet{.lines = {rule}}, 1},
                                                   {Sheet{.boxes = {fill, frame}, .lines = {rule, hairline, rule}}, 4}};
    Fonts fonts;
    FontSet fontSet(fonts);
    SheetContent content(fontSet);
    Objects objects;
    for (const auto& [sheet, strokes] : cases) {
        content.draw(sheet, {}, objects);
        const std::vector<Text> lines = Text::fromBytes(content.operators()).split("\n");
        std::size_t found = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i] != Text("S")) continue;
            ++found;
            EXPECT_TRUE(lines[i - 1].endsWith(" re") || lines[i - 1].endsWith(" l")) << content.operators();
        }
        EXPECT_EQ(found, strokes) << content.operators();
    }
}

}  // namespace
}  // namespace selvane::test
