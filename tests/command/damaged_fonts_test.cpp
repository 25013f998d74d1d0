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

std::string uint16(std::size_t value) {
    return {static_cast<char>(value >> 8U), static_cast<char>(value & 0xFFU)};
}

std::size_t uint16At(const std::string& font, std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(font.at(at))) << 8U |
           static_cast<unsigned char>(font.at(at + 1));
}

/// `font` with its soft hyphen drawn as its space, through the glyph array of each segment of the cmap's Unicode
/// subtables (of format 4) that holds it.
std::string withSoftHyphenAsSpace(std::string font) {
    constexpr std::size_t softHyphen = 0xAD;
    constexpr std::size_t space = 3;
    const std::size_t cmap = fontTable(font, "cmap").offset;
    for (std::size_t record = 0; record < uint16At(font, cmap + 2); ++record) {
        const std::size_t subtable =
            cmap + (uint16At(font, cmap + 8 + 8 * record) << 16U | uint16At(font, cmap + 10 + 8 * record));
        if (uint16At(font, subtable) != 4) continue;
        const std::size_t segments = uint16At(font, subtable + 6) / 2;
        const std::size_t ends = subtable + 14;
        const std::size_t starts = ends + 2 * segments + 2;
        const std::size_t deltas = starts + 2 * segments;
        const std::size_t ranges = deltas + 2 * segments;
        std::size_t segment = 0;
        while (uint16At(font, ends + 2 * segment) < softHyphen) ++segment;
        const std::size_t start = uint16At(font, starts + 2 * segment);
        const std::size_t range = uint16At(font, ranges + 2 * segment);
        if (start > softHyphen || range == 0) throw std::runtime_error("the soft hyphen is not in a glyph array");
        const std::size_t entry = ranges + 2 * segment + range + 2 * (softHyphen - start);
        const std::size_t glyph = (space - uint16At(font, deltas + 2 * segment)) & 0xFFFFU;
        font.replace(entry, 2, uint16(glyph));
    }
    return font;
}

/// Where the outline of a glyph starts within the glyf table, of a font whose loca table is of the short form, which
/// counts in words.
std::size_t outlineAt(const std::string& font, std::size_t glyph) {
    const std::size_t entry = fontTable(font, "loca").offset + 2 * glyph;
    return 2 * (static_cast<std::size_t>(static_cast<unsigned char>(font.at(entry))) << 8U |
                static_cast<unsigned char>(font.at(entry + 1)));
}

std::vector<DamagedFont> damagedFonts() {
    const std::string font = readFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    const std::size_t metrics = fontTable(font, "hmtx").length;
    const std::size_t outlines = fontTable(font, "glyf").length;
    const std::size_t locations = fontTable(font, "loca").length;
    // Its glyphs start as TrueType's standard order does: .notdef, .null, nonmarkingreturn, space and exclam. An
    // outline starts with its count of contours and its box; the end point of each contour follows, at byte 10.
    constexpr std::size_t space = 3;
    constexpr std::size_t exclam = 4;
    // The space's outline, empty, ends where that of the exclam starts: ended where that of the exclam ends, it takes
    // it.
    const std::string spaceOverExclam =
        patchedFont(font, "loca", 2 * (space + 1), uint16(outlineAt(font, exclam + 1) / 2));
    return {
        // Each of these printed its texts blank, or boxes for its spaces.
        {"glyf_zeros", patchedFont(font, "glyf", 0, std::string(outlines, '\0')),
         R"("!" has no outline in its loca and glyf tables)"},
        {"glyf_ones", patchedFont(font, "glyf", 0, std::string(outlines, '\xFF')),
         R"(the outline of "!" in its loca and glyf tables cannot be read)"},
        {"loca_beyond_glyf", patchedFont(font, "loca", 0, std::string(locations, '\xFF')),
         R"("!" has no outline in its loca and glyf tables)"},
        {"space_over_exclam", spaceOverExclam, R"(the blank " " has an outline in its loca and glyf tables)"},
        {"contour_ends_beyond_its_points", patchedFont(font, "glyf", outlineAt(font, exclam) + 10, uint16(0xFFFF)),
         R"(the outline of "!" in its loca and glyf tables cannot be read)"},
        // This one a PDF refused, but a PNG printed.
        {"post_ones", patchedFont(font, "post", 0, std::string(fontTable(font, "post").length, '\xFF')),
         "its post table names version 0xFFFFFFFF, which is neither 1, 2 nor 3"},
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

/// The faces of both packages, whose blanks draw nothing and whose other characters all draw something.
TEST(DamagedFont, PrintsWhereAWholeCopyLiesInItsPlace) {
    for (const char* folder : {"liberation", "liberation2"}) {
        SCOPED_TRACE(folder);
        const TemporaryFolder home;
        for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const std::string file = std::string("LiberationSans-") + style + ".ttf";
            home.write(".local/share/fonts/" + file,
                       readFile(std::string("/usr/share/fonts/truetype/") + folder + "/" + file));
        }
        const TemporaryFolder out;
        const ProcessResult run = runProgram(
            {commandPath(), "print", sourcePath("demo/jobs/invoice/vat_invoice.json")},
            {.environment = {{"HOME", home.path()}, {"XDG_DATA_HOME", home / ".local/share"}}, .folder = out.path()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(outputOf({"pdftotext", out / "out/Faktura FA-1-03-2026 - BUDREX.pdf", "-"}), HasSubstr("BUDREX"));
    }
}

/// A soft hyphen shows only where a line is broken at it, and a face may draw it as nothing: such a copy is whole.
TEST(DamagedFont, PrintsWhereItsSoftHyphenDrawsNothing) {
    const TemporaryFolder home;
    home.write(".local/share/fonts/LiberationSans-Regular.ttf",
               withSoftHyphenAsSpace(readFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf")));
    const TemporaryFolder out;
    for (const char* output : {"pdf", "png", "dump"}) {
        SCOPED_TRACE(output);
        const ProcessResult run = runProgram(
            {commandPath(), "print", sourcePath("demo/jobs/statements/orders.json"), "--to", output},
            {.environment = {{"HOME", home.path()}, {"XDG_DATA_HOME", home / ".local/share"}}, .folder = out.path()});
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

}  // namespace
}  // namespace selvane::test
