#include <gmock/gmock.h>

#include "host/output/pdf_syntax.h"

namespace selvane::test {
namespace {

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

}  // namespace
}  // namespace selvane::test
