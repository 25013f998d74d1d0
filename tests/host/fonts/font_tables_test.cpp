/*
 * Runs `checkFontTables` over installed Liberation fonts, which have to pass, and over copies with
 * a few bytes changed, which have to be refused with a reason that names the table. The damaged
 * copies are made from one font held in memory, by cutting it, renaming a table or patching a
 * field. Wrapping a font as a collection checks that the same tests reach a face that does not
 * start at the beginning of the file.
 */
#include "host/fonts/font_tables.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "support/font_files.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;

// Read once, before the tests run, and constant: each damaged font below is a copy. The byte
// counts in the expected messages belong to this very font file.
const std::string regular = readFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");

// Gives the two bytes high one first, as font files store numbers: 700 is 0x02BC and becomes 02
// BC.
std::string uint16(std::size_t value) {
    return {static_cast<char>(value >> 8U), static_cast<char>(value & 0xFFU)};
}

/// The font as the only face of a collection, whose offsets count from the start of the collection's file.
std::string collectionOf(const std::string& font) {
    // The collection header is 12 bytes, with the tag, the version and the number of faces, and
    // one 4-byte offset follows for the single face. That offset is the 0x10 at the end of the
    // literal below and has to equal this constant.
    constexpr std::size_t header = 16;
    // The number of tables takes bytes 4 and 5, high byte first. Taking the low byte alone is
    // enough for a font of fewer than 256 tables.
    const std::size_t tables = static_cast<unsigned char>(font[5]);
    std::string face = font;
    // The table records start after 12 bytes and take 16 each: tag, checksum, offset, length. The
    // offset is therefore at 8 within the record.
    for (std::size_t record = 12; record < 12 + 16 * tables; record += 16) {
        // The old offset is looked up in the untouched `font`, so records already shifted in
        // `face` have no influence.
        const std::size_t offset = fontTable(font, font.substr(record, 4)).offset + header;
        face.replace(record + 8, 4, uint16(offset >> 16U) + uint16(offset & 0xFFFFU));
    }
    return "ttcf\0\1\0\0\0\0\0\1\0\0\0\x10"s + face;
}

TEST(FontTables, TakeEveryFaceOfTheFontsThatThePrintoutsUse) {
    for (const char* folder : {"liberation", "liberation2"}) {
        for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const std::string file = "/usr/share/fonts/truetype/"s + folder + "/LiberationSans-" + style + ".ttf";
            EXPECT_NO_THROW(standin::checkFontTables(readFile(file))) << file;
        }
    }
    EXPECT_NO_THROW(standin::checkFontTables(collectionOf(regular)));
    EXPECT_THAT([] { standin::checkFontTables(collectionOf(patchedFont(regular, "hhea", 34, uint16(0)))); },
                ThrowsMessage<Error>("its hhea table names no horizontal metrics"));
}

TEST(FontTables, NameTheTableThatCannotBeReadAsTheHeaderSays) {
    // The font has 681 metrics of 4 bytes, 2724 in all. Claiming one more needs 682 * 4 = 2728
    // bytes, and claiming 700 glyphs needs 2 more bytes for each of the 19 without a full metric,
    // 2724 + 38 = 2762.
    const FontTable metrics = fontTable(regular, "hmtx");
    std::string withoutMetrics = regular;
    // The first match is the tag in the table directory, which stands before the tables. The data
    // stays in place, but no record names it any longer.
    withoutMetrics.replace(withoutMetrics.find("hmtx"), 4, "xxxx");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"not a font at all", "it is not a TrueType or OpenType font"},
        {regular.substr(0, 100), "it is cut short within its table directory"},
        {regular.substr(0, fontTable(regular, "glyf").offset + 1000), "its FFTM table runs past the end of the file"},
        {withoutMetrics, "it has no hmtx table"},
        {patchedFont(regular, "hhea", 34, uint16(0)), "its hhea table names no horizontal metrics"},
        {patchedFont(regular, "hhea", 34, uint16(metrics.length / 4 + 1)),
         "its hmtx table holds 2724 bytes where its hhea and maxp tables name 2728"},
        {patchedFont(regular, "maxp", 4, uint16(0)), "its maxp table names no glyphs"},
        {patchedFont(regular, "maxp", 4, uint16(700)),
         "its hmtx table holds 2724 bytes where its hhea and maxp tables name 2762"},
        {patchedFont(regular, "head", 18, uint16(0)), "its head table names 0 units to the em"},
        {patchedFont(regular, "head", 50, uint16(1)),
         "its loca table holds 1364 bytes where its head and maxp tables name 2728"},
        // A PDF could not embed these: its subset of the face is cut from the same tables.
        {patchedFont(regular, "post", 0, uint16(2) + uint16(0x5000)),
         "its post table names version 0x00025000, which is neither 1, 2 nor 3"},
        {patchedFont(regular, "post", 32, uint16(0xFFFF)),
         "its post table holds 5289 bytes where its 65535 glyph names name 131104"},
        {patchedFont(regular, "OS/2", 0, uint16(5)), "its OS/2 table holds 96 bytes where its version 5 names 100"},
    };
    for (const auto& [font, reason] : cases) {
        EXPECT_THAT([&font = font] { standin::checkFontTables(font); },
                    ThrowsMessage<Error>(testing::StartsWith(reason)))
            << reason;
    }
}

}  // namespace
}  // namespace selvane::test
