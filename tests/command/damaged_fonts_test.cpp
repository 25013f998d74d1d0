#include <gmock/gmock.h>

#include "support/font_files.h"
#include "support/paths.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// A copy of the regular face, damaged, where Fontconfig finds the user's own fonts, which come before the system's.
struct DamagedFont {
    std::string name;
    std::string bytes;
    std::string reason;
};

std::vector<DamagedFont> damagedFonts() {
    const std::string font = readFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    const std::size_t metrics = fontTable(font, "hmtx").length;
    return {
        {"hmtx_zeros", patchedFont(font, "hmtx", 0, std::string(metrics, '\0')),
         R"(its hmtx table gives "0" no advance)"},
        {"hmtx_ones", patchedFont(font, "hmtx", 0, std::string(metrics, '\xFF')),
         R"(its hmtx table gives " " an advance of 65535 units, beyond the widest of 2240 that its hhea table names)"},
        {"one_glyph", patchedFont(font, "maxp", 4, std::string("\0\1", 2)),
         R"(it has no glyph for "0" among the 1 that its maxp table names)"},
        {"no_metrics", patchedFont(font, "hhea", 34, std::string(2, '\0')),
         "its hhea table names no horizontal metrics"},
        // Fontconfig still lists a file cut within its last tables.
        {"cut", font.substr(0, 130'000), "its FFTM table runs past the end of the file, which is cut short or damaged"},
    };
}

TEST(DamagedFont, StopsTheJobWithItsFileNamedWhateverTheOutput) {
    const std::string job = sourcePath("demo/jobs/invoice/vat_invoice.json");
    for (const DamagedFont& damaged : damagedFonts()) {
        const TemporaryFolder home;
        const auto copy = home.write(".local/share/fonts/LiberationSans-Regular.ttf", damaged.bytes);
        const std::map<std::string, std::string> user{{"HOME", home.path()}, {"XDG_DATA_HOME", home / ".local/share"}};
        for (const char* output : {"pdf", "png", "dump"}) {
            SCOPED_TRACE(damaged.name + " to " + output);
            const TemporaryFolder folder;
            const ProcessResult run = runProgram({commandPath(), "print", job, "--to", output},
                                                 {.environment = user, .folder = folder.path()});
            EXPECT_EQ(run.status, 2);
            EXPECT_THAT(run.err, HasSubstr("font " + copy.string() + ": damaged: " + damaged.reason + "\n"));
            EXPECT_THAT(folder.files(), IsEmpty());
        }
    }
}

TEST(DamagedFont, PrintsWhereAWholeCopyLiesInItsPlace) {
    const TemporaryFolder home;
    home.write(".local/share/fonts/LiberationSans-Regular.ttf",
               readFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
    const TemporaryFolder folder;
    const ProcessResult run = runProgram(
        {commandPath(), "print", sourcePath("demo/jobs/invoice/vat_invoice.json")},
        {.environment = {{"HOME", home.path()}, {"XDG_DATA_HOME", home / ".local/share"}}, .folder = folder.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(outputOf({"pdftotext", folder / "out/Faktura FA-1-03-2026 - BUDREX.pdf", "-"}), HasSubstr("BUDREX"));
}

}  // namespace
}  // namespace selvane::test
