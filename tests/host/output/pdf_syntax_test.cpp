#include <gmock/gmock.h>

#include <limits>
#include <span>

#include "host/output/pdf_content.h"
#include "host/output/pdf_syntax.h"
#include "platform/error.h"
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

/// Rounded half away from zero, a half that a double only nearly reaches kept below it, and what cannot be placed
/// on a page at 0.
TEST(PdfSyntax, FixedPointRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        std::int64_t count;
    };
    const Case cases[] = {{2.5, 0, 3},
                          {-2.5, 0, -3},
                          {0.49999999999999994, 0, 0},
                          {-0.49999999999999994, 0, 0},
                          {1.5, 0, 2},
                          {0.125, 2, 13},
                          {-0.125, 2, -13},
                          {0.0625, 3, 63},
                          {-0.0004, 3, 0},
                          {999999999.75, 1, 9999999998},
                          {-999999999.5, 0, -1000000000},
                          {1e9, 2, 0},
                          {-1e9, 2, 0},
                          {std::numeric_limits<double>::infinity(), 2, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 2, 0}};
    for (const Case& c : cases) EXPECT_EQ(fixedPoint(c.value, c.decimals), c.count) << c.value << " " << c.decimals;
}

/// Objects are not written in the order of their numbers, and a file may grow beyond what four bytes count.
TEST(PdfSyntax, TheTableGivesEveryObjectsPlaceBelowAndBeyondFourGibibytes) {
    Objects objects;
    std::string out = "%PDF-1.7\n";
    const int late = objects.reserve();
    const int early = objects.reserve();
    for (const int number : {early, Objects::pageTree}) {
        objects.begin(out, number);
        objects.end(out);
    }
    objects.handOut(std::uint64_t{5} << 30);
    out.clear();
    objects.begin(out, late);
    objects.end(out);
    out.clear();
    std::string table;
    objects.writeTable(out, early, late, [&](std::string_view piece) { table += piece; });
    EXPECT_EQ(out, "");
    EXPECT_EQ(table,
              "xref\n0 4\n0000000000 65535 f \n0000000025 00000 n \n5368709120 00000 n \n0000000009 00000 n \n"
              "trailer\n<< /Size 4 /Root 3 0 R /Info 2 0 R >>\nstartxref\n5368709120\n%%EOF\n");
}

/// The table of a long document leaves a piece at a time, and the pieces make it whole.
TEST(PdfSyntax, TheTableOfManyObjectsLeavesInPieces) {
    Objects objects;
    std::string out = "%PDF-1.7\n";
    constexpr int count = 3000;
    for (int number = Objects::pageTree; number <= count; ++number) {
        if (number > Objects::pageTree) objects.reserve();
        objects.begin(out, number);
        objects.end(out);
    }
    const std::string body = out;
    std::vector<std::string> pieces;
    objects.writeTable(out, 1, 2, [&](std::string_view piece) { pieces.emplace_back(piece); });
    ASSERT_GE(pieces.size(), 3U) << "a table of " << count << " places is " << count * 20 << " bytes";
    // The first holds what was not yet handed out, and the table's start.
    std::string file = pieces.front();
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        EXPECT_LE(piece.size(), Objects::pieceBytes + 20);
        file += piece;
    }
    std::string expected = "xref\n0 " + std::to_string(count + 1) + "\n0000000000 65535 f \n";
    std::size_t place = 9;
    for (int number = 1; number <= count; ++number) {
        const std::string digits = std::to_string(place);
        expected += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
        place += std::to_string(number).size() + std::string_view(" 0 obj\n\nendobj\n").size();
    }
    expected += "trailer\n<< /Size " + std::to_string(count + 1) + " /Root 1 0 R /Info 2 0 R >>\nstartxref\n" +
                std::to_string(place) + "\n%%EOF\n";
    EXPECT_TRUE(file == body + expected) << "the pieces make the objects and their table";
}

/// Each place in the table has ten digits: an object that would start beyond them stops the file rather than
/// leave a table that no reader can follow.
TEST(PdfSyntax, NoObjectStartsBeyondWhatTheTableCounts) {
    // The header, an object after it, and one that starts at the farthest place.
    const auto upToTheLimit = [](Objects& objects, std::string& out) {
        out = "%PDF-1.7\n";
        objects.begin(out, Objects::pageTree);
        objects.end(out);
        objects.handOut(Objects::farthestPlace);
        out.clear();
        objects.begin(out, objects.reserve());
        objects.end(out);
    };
    {
        Objects objects;
        std::string out;
        upToTheLimit(objects, out);
        std::string table;
        objects.writeTable(out, 1, 1, [&](std::string_view piece) { table += piece; });
        EXPECT_THAT(table, testing::HasSubstr("\n0000000009 00000 n \n9999999999 00000 n \ntrailer"));
    }
    Objects objects;
    std::string out;
    upToTheLimit(objects, out);
    EXPECT_THROW(objects.begin(out, objects.reserve()), Error);
}

TEST(PdfSyntax, ATitleIsUtf16WithItsMark) {
    std::string out;
    appendTextString(out, U"Ł€😀");
    EXPECT_EQ(out, "<FEFF014120ACD83DDE00>");
}

class PdfContent : public testing::Test {
protected:
    /// What the sheet's drawing writes after the scale that every page starts with.
    std::string drawn(const Sheet& sheet) {
        content.draw(sheet, {}, objects);
        const std::string& all = content.operators();
        return all.substr(all.find(" cm\n") + 4);
    }

    Fonts fonts;
    FontSet fontSet{fonts};
    SheetContent content{fontSet};
    Objects objects;
};

/// A stroke ends the path that the lines just before it draw; one that ends no path is not allowed.
TEST_F(PdfContent, EveryStrokeEndsAPath) {
    const BoxItem frame{.paper = {10, 10, 20, 20}};
    const BoxItem fill{.paper = {30, 10, 40, 20}, .framed = false, .fill = Colour{255, 0, 0}};
    const BoxItem filledFrame{.paper = {50, 10, 60, 20}, .fill = Colour{255, 0, 0}};
    const LineItem rule{.paper = {{0, 5}, {100, 5}}};
    const LineItem hairline{.paper = {{0, 3}, {100, 3}}, .stroke = Stroke::Hairline};
    // The frame and the black rules before the grey one are drawn by one path.
    const std::pair<Sheet, std::size_t> cases[] = {{Sheet{}, 0},
                                                   {Sheet{.boxes = {fill}}, 0},
                                                   {Sheet{.boxes = {filledFrame}}, 0},
                                                   {Sheet{.boxes = {frame, fill}}, 1},
                                                   {Sheet{.lines = {rule}}, 1},
                                                   {Sheet{.boxes = {fill, frame}, .lines = {rule, hairline, rule}}, 3}};
    for (const auto& [sheet, strokes] : cases) {
        const std::vector<Text> lines = Text::fromBytes(drawn(sheet)).split("\n");
        std::size_t found = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i] != Text("S")) continue;
            ++found;
            EXPECT_TRUE(lines[i - 1].endsWith(" re") || lines[i - 1].endsWith(" l")) << content.operators();
        }
        EXPECT_EQ(found, strokes) << content.operators();
    }
}

LineItem rule(Point from, Point to, Stroke stroke = Stroke::Thin) {
    return {.paper = {from, to}, .stroke = stroke};
}

/// A list rules each entry on its own: a column's rule down the list, cut at every entry, is drawn as one. Black
/// rules of either width cover one another alike in any order; a grey one between them keeps its place.
TEST_F(PdfContent, RulesThatMeetEndToEndOnOneLineAreOne) {
    const std::pair<std::vector<LineItem>, std::string> cases[] = {
        {{rule({100, 500}, {100, 400}), rule({0, 300}, {50, 300}, Stroke::Thick), rule({100, 400}, {100, 300}),
          rule({100, 100}, {100, 300}), rule({50, 300}, {100.004, 300}, Stroke::Thick), rule({200, 500}, {200, 400})},
         "2 J\n1.5 w\n0 0 0 RG\n100 500 m 100 100 l\n200 500 m 200 400 l\nS\n4 w\n0 300 m 100 300 l\nS\n"},
        {{rule({0, 10}, {50, 10}), rule({50.01, 10}, {80, 10}), rule({20, 10}, {30, 10}), rule({0, 20}, {80, 20})},
         "2 J\n1.5 w\n0 0 0 RG\n0 10 m 50 10 l\n50.01 10 m 80 10 l\n0 20 m 80 20 l\nS\n"},
        {{rule({100, 500}, {100, 400}), rule({0, 450}, {200, 450}, Stroke::Hairline), rule({100, 400}, {100, 300})},
         "2 J\n1.5 w\n0 0 0 RG\n100 500 m 100 400 l\nS\n1 w\n0.4314 0.4314 0.4314 RG\n0 450 m 200 450 l\nS\n"
         "1.5 w\n0 0 0 RG\n100 400 m 100 300 l\nS\n"},
        // A slanted rule would keep a viewer from placing the others of its path on whole pixels: its run stays
        // as it came, and nothing is joined across it.
        {{rule({0, 10}, {80, 10}), rule({80, 10}, {90, 10}, Stroke::Thick), rule({0, 0}, {100, 10}),
          rule({100, 10}, {100, 10}), rule({90, 10}, {95, 10}, Stroke::Thick)},
         "2 J\n1.5 w\n0 0 0 RG\n0 10 m 80 10 l\nS\n4 w\n80 10 m 90 10 l\nS\n1.5 w\n0 0 m 100 10 l\n100 10 m 100 10 "
         "l\nS\n"
         "4 w\n90 10 m 95 10 l\nS\n"},
    };
    for (const auto& [lines, written] : cases) EXPECT_EQ(drawn(Sheet{.lines = lines}), written);
}

/// A text longer than what the writer makes up at once is written whole, each glyph's code in its place.
TEST_F(PdfContent, ALongTextKeepsEveryGlyph) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += static_cast<char>('!' + i % 90);
    const TextItem text{.text = Text::fromBytes(bytes), .paper = {10, 10, 5000, 20}, .baseline = 12, .fontSize = 1};
    std::string codes = "(";
    for (const char byte : bytes) appendGlyphCode(codes, fonts.face(Face::Regular).glyph(byte));
    codes += ") Tj\n";
    const std::string written = drawn(Sheet{.size = {6000, 100}, .texts = {text}});
    EXPECT_THAT(written, testing::EndsWith(codes + "ET\n")) << written;
}

/// Filled and framed boxes that tile the paper are each filled and stroked at once, which looks the same as all the
/// fills first and the frames after them; where a later fill would cover an earlier frame, or an image would, the
/// frames wait for their turn.
TEST_F(PdfContent, ABoxFilledAndFramedIsWrittenOnceWhereThatLooksTheSame) {
    const Colour yellow{255, 255, 0};
    const BoxItem left{.paper = {10, 10, 20, 20}, .fill = yellow};
    const BoxItem right{.paper = {20, 10, 30, 20}, .fill = yellow};
    const BoxItem around{.paper = {0, 0, 40, 40}, .fill = yellow};
    const BoxItem red{.paper = {15, 15, 40, 40}, .framed = false, .fill = Colour{255, 0, 0}};
    const std::string separately =
        "1 1 0 rg\n10 10 10 10 re f\n0 0 40 40 re f\n2 J\n1.5 w\n0 0 0 RG\n10 10 10 10 re\n"
        "0 0 40 40 re\nS\n";
    const std::pair<Sheet, std::string> cases[] = {
        {Sheet{.boxes = {left, right}}, "1.5 w\n0 0 0 RG\n1 1 0 rg\n10 10 10 10 re B\n20 10 10 10 re B\n"},
        {Sheet{.boxes = {left, around}}, separately},
        {Sheet{.boxes = {around, left}}, "1.5 w\n0 0 0 RG\n1 1 0 rg\n0 0 40 40 re B\n10 10 10 10 re B\n"},
        {Sheet{.boxes = {left, red}},
         "1 1 0 rg\n10 10 10 10 re f\n1 0 0 rg\n15 15 25 25 re f\n2 J\n1.5 w\n"
         "0 0 0 RG\n10 10 10 10 re\nS\n"},
        {Sheet{.boxes = {red, left}}, "1 0 0 rg\n15 15 25 25 re f\n1.5 w\n0 0 0 RG\n1 1 0 rg\n10 10 10 10 re B\n"},
        {Sheet{.boxes = {left, {.paper = right.paper, .fill = Colour{255, 0, 0}}}},
         "1 1 0 rg\n10 10 10 10 re f\n1 0 0 rg\n20 10 10 10 re f\n2 J\n1.5 w\n0 0 0 RG\n10 10 10 10 re\n"
         "20 10 10 10 re\nS\n"},
    };
    for (const auto& [sheet, written] : cases) EXPECT_EQ(drawn(sheet), written);
}

}  // namespace
}  // namespace selvane::test
