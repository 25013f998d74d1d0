#include <gmock/gmock.h>
#include <sched.h>

#include <filesystem>
#include <fstream>

#include "host/fonts/fonts.h"
#include "host/output/pdf_writer.h"
#include "support/handmade_sheets.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;
namespace fs = std::filesystem;

/// Sheets of a list, one of them with an image shown for the first time, whose objects come between two pages.
std::vector<Sheet> listOfSheets() {
    std::vector<Sheet> sheets;
    const auto image = std::make_shared<Bitmap>(Bitmap{.width = 2, .height = 1, .pixels = {0xFF000000, 0xFFFFFFFF}});
    for (int number = 1; number <= 9; ++number) {
        Sheet& sheet = sheets.emplace_back(sheetSaying(Text::fromUtf8("strona " + std::to_string(number))));
        for (double y = 300; y < 2500; y += 50) sheet.lines.push_back({.paper = {{100, y}, {2000, y}}});
        if (number == 4) sheet.images.push_back({.paper = {100, 100, 300, 200}, .bitmap = image});
    }
    return sheets;
}

std::string written(Fonts& fonts, const std::vector<Sheet>& sheets) {
    PdfWriter pdf(fonts, "Lista", "D:20260331120000");
    std::string bytes;
    for (const Sheet& sheet : sheets) bytes += pdf.add(sheet);
    pdf.finish([&](std::string_view piece) { bytes += piece; });
    return bytes;
}

/// The threads of this process, as the kernel lists them.
std::ptrdiff_t threads() {
    return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
}

/// Runs `body` on the first processor that this thread may use, alone.
template <class Body>
void onOneProcessor(Body body) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    body();
    ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
}

/// Deflated beside the drawing or in turn, the pages come out in their order and make the same bytes.
TEST(PdfWriter, ADocumentIsTheSameOnOneProcessorAsOnMany) {
    if (pdf::DeflateWorker::processors() < 2) GTEST_SKIP() << "this machine lets the tests use one processor";
    Fonts fonts;
    const std::string many = written(fonts, listOfSheets());
    std::string one;
    onOneProcessor([&] { one = written(fonts, listOfSheets()); });
    EXPECT_EQ(one, many);

    TemporaryFolder folder;
    const fs::path pdf = folder.write("lista.pdf", many);
    outputOf({"qpdf", "--check", pdf});
    std::string expected;
    for (int number = 1; number <= 9; ++number) expected += "strona " + std::to_string(number) + "\n\f";
    EXPECT_EQ(outputOf({"pdftotext", "-raw", pdf, "-"}), expected);
}

/// A long document's pages come in groups below the root of its page tree, in their order.
TEST(PdfWriter, EveryPageOfALongDocumentIsFoundInItsPlace) {
    Fonts fonts;
    std::vector<Sheet> sheets;
    for (int number = 1; number <= 600; ++number) {
        sheets.push_back(sheetSaying(Text::fromUtf8("strona " + std::to_string(number)), {1000, 1000}));
        sheets.back().texts.back().paper = {100, 500, 900, 550};
        sheets.back().texts.back().baseline = 500;
    }
    TemporaryFolder folder;
    const fs::path pdf = folder.write("długi.pdf", written(fonts, sheets));
    outputOf({"qpdf", "--check", pdf});
    EXPECT_THAT(outputOf({"pdfinfo", pdf}), ContainsRegex("Pages: +600\n"));
    for (const int page : {1, 256, 257, 512, 513, 600}) {
        const std::string number = std::to_string(page);
        EXPECT_EQ(outputOf({"pdftotext", "-raw", "-f", number, "-l", number, pdf, "-"}), "strona " + number + "\n\f");
    }
    const std::string program =
        "import sys, pypdf\n"
        "pages = pypdf.PdfReader(sys.argv[1], strict=True).pages\n"
        "print(len(pages), pages[299].extract_text(), pages[599].extract_text())\n";
    EXPECT_EQ(outputOf({"/usr/bin/python3", "-c", program, pdf}), "600 strona 300 strona 600\n");
}

/// One thread deflates beside the drawing, and none is left once the document is finished, nor when it is given up
/// half written, as a cancelled run or a failed one gives it up.
TEST(PdfWriter, ItsThreadEndsWithTheDocument) {
    if (pdf::DeflateWorker::processors() < 2) GTEST_SKIP() << "this machine lets the tests use one processor";
    Fonts fonts;
    const std::vector<Sheet> sheets = listOfSheets();
    const std::ptrdiff_t before = threads();
    for (const bool finished : {true, false}) {
        auto pdf = std::make_unique<PdfWriter>(fonts, "Lista");
        EXPECT_FALSE(pdf->add(sheets[0]).empty()) << "the file's header";
        EXPECT_EQ(threads(), before) << "a document of one page needs no thread";
        for (const Sheet& sheet : std::span(sheets).subspan(1)) EXPECT_THAT(pdf->add(sheet), HasSubstr(" obj\n"));
        EXPECT_EQ(threads(), before + 1);
        if (finished) {
            std::string end;
            pdf->finish([&](std::string_view piece) { end += piece; });
            EXPECT_THAT(end, EndsWith("%%EOF\n"));
            EXPECT_EQ(threads(), before);
        }
        pdf.reset();
        EXPECT_EQ(threads(), before);
    }
}

}  // namespace
}  // namespace selvane::test
