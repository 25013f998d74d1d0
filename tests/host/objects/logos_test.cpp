/*
 * Draws PNG logos through Logos on the surface of a Trial and checks what reaches the page or
 * which error comes out. LogosTest gives each test a folder and a small black PNG. Its tests cover
 * fitting into a box, sharing one reading, and refusing or taking PNG files that are built or
 * spoiled byte by byte. LogoOnAPage paints a six-coloured logo instead and follows it on into PDF
 * and PNG files, comparing the colours that come back. The file has to be in place before a logo
 * is first measured or drawn, since that is when a bad one is reported.
 */
#include "host/objects/logos.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "host/output/cairo_support.h"
#include "host/output/pdf_images.h"
#include "host/stand_in.h"
#include "support/handmade_sheets.h"
#include "support/png_files.h"
#include "support/process.h"
#include "support/trial.h"

namespace selvane::test {
namespace {

using namespace std::string_literals;
using standin::Logos;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class LogosTest : public testing::Test {
protected:
    /// Black, 40 × 10, and without an alpha channel.
    LogosTest() {
        const standin::CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 10));
        cairo_surface_write_to_png(image.get(), png.c_str());
    }

    // The tests call this inside the function given to trial.draw, as the surface is looked up in
    // the host anew at each call.
    Surface& surface() { return *trial.host()[PrzestrzenDruku]; }

    // The order of these members matters: the initialiser of png uses folder, and the
    // constructor's body writes to png once both exist.
    TemporaryFolder folder;
    std::filesystem::path png = folder / "logo.png";
    Trial trial;
};

// The logo is 40 × 10, so a box of 1000 × 50 allows a factor of min(1000 / 40, 50 / 10) = 5, hence
// 200 × 50. No bottom logo is named, so its size is empty and drawing it adds no image.
TEST_F(LogosTest, FitsALogoIntoItsBoxAndReadsItOnce) {
    Logos logos(trial.standIn().printerLibrary(), {.top = png});
    trial.draw([&] {
        EXPECT_EQ(logos.drukujRozmiar(surface(), {}, {1000, 50}), (Size{200, 50}));
        EXPECT_EQ(logos.drukujRozmiar(surface(), {}, {1000, 50}, Logo::Bottom), Size{});
        // With the file gone, the drawing below can succeed only from what the measuring above has
        // already read.
        std::filesystem::remove(png);
        logos.drukuj(surface(), {100, 2000}, {400, 400});
        logos.drukuj(surface(), {100, 200}, {400, 400}, Logo::Bottom);
    });

    const Page page = trial.page();
    ASSERT_EQ(page.sheet().images.size(), 1U);
    // The box of 400 × 400 allows a factor of 10, hence 400 × 100. The logo keeps to the left and
    // top of the box: its top is at 2000 + 400 = 2400 and its bottom at 2300.
    EXPECT_EQ(page.sheet().images.front().paper, (Rect{100, 2300, 500, 2400}));
    EXPECT_THAT(page.sheet().images.front().bitmap->argb(), testing::Each(0xFF000000));
}

TEST_F(LogosTest, ReadsAFileThatIsBothLogosOnce) {
    // The extra "." makes the two paths differ as text while they name the same file, so comparing
    // the strings would not be enough to read it once.
    const std::filesystem::path samePng = folder / "." / "logo.png";
    Logos logos(trial.standIn().printerLibrary(), {.top = png, .bottom = samePng});
    trial.draw([&] {
        logos.drukuj(surface(), {100, 2000}, {400, 400});
        logos.drukuj(surface(), {100, 200}, {400, 400}, Logo::Bottom);
    });

    const Page page = trial.page();
    ASSERT_EQ(page.sheet().images.size(), 2U);
    // Compares the pointers and not the pixels: both images must share one bitmap.
    EXPECT_EQ(page.sheet().images[0].bitmap, page.sheet().images[1].bitmap);
}

TEST_F(LogosTest, NamesAFileThatCannotBeRead) {
    std::string damaged = readFile(png);
    // Four letters of the type and two bytes of zlib header come before this byte, so the change
    // hits the compressed data itself. The chunk's checksum no longer matches either.
    damaged[damaged.find("IDAT") + 6] ^= 0x55;
    // The 50 bytes of "cut.png" are the signature (8), the whole header chunk (25) and 17 bytes of
    // what follows, so that file starts as a proper PNG and breaks off later.
    for (const auto& file : {folder / "missing.png", folder.write("cut.png", readFile(png).substr(0, 50)),
                             folder.write("text.png", "not a picture"), folder.write("damaged.png", damaged)}) {
        // Built outside the lambda, so that a bad file must be reported on its first use, through
        // trial.draw, and not by the constructor.
        Logos logos(trial.standIn().printerLibrary(), {.top = file});
        const auto measure = [&] { trial.draw([&] { logos.drukujRozmiar(surface(), {}, {100, 100}); }); };
        EXPECT_THAT(measure, ThrowsMessage<Error>(HasSubstr(file.string())));
    }
}

/// A file named for what is wrong with it, and the end of the line that refuses it.
struct SpoiledPng {
    std::string name;
    std::string bytes;
    std::string line;
};

// Each case spoils one thing in an otherwise regular file, so that the message can be tied to its
// cause. The image is 240 rows of 41 bytes, 9,840 in all.
TEST_F(LogosTest, RefusesImageDataThatAReaderCouldNotShowAsTheHeaderSays) {
    const PngLayout grey{.width = 40, .height = 240};
    const std::string rows = blackRows(grey);  // 41 bytes a row
    std::string unknownFilter = rows;
    // The first byte of a row names its filter, and PNG defines 0 to 4. Offset 82 is the start of
    // the third row, which the message counts from one as row 3.
    unknownFilter[2 * 41] = 5;
    std::string badChecksum = deflated(rows);
    // A zlib stream ends with the checksum of its inflated data, so all the rows still inflate
    // before the fault shows.
    badChecksum.back() ^= 0x01;
    const PngLayout interlaced{.width = 30, .height = 20, .bitDepth = 16, .colourType = 6, .interlace = 1};
    // Chunks that a reader refuses, after the header or before the end.
    const PngLayout palette{.width = 40, .height = 240, .colourType = 3};
    // Puts the chunk after the signature (8 bytes) and the header chunk (25: length 4, type 4,
    // data 13, checksum 4), or before the closing IEND chunk, which is 12 bytes as it has no data.
    // The rows suit both grey and palette, since each has one byte a pixel.
    const auto withChunk = [&](const PngLayout& layout, const std::string& chunk, bool atEnd = false) {
        std::string bytes = pngFile(layout, deflated(rows));
        return bytes.insert(atEnd ? bytes.size() - 12 : 8 + 25, chunk);
    };
    // A second header is cut out of another file by the same offsets. "ABCD" must be known to a
    // reader because its first letter is a capital. Without one byte, 9,839 bytes hold 239 whole
    // rows of 41, and the remaining 40 bytes do not count as a row. The interlaced image is cut at
    // 500 bytes, where its pixels alone need 30 × 20 × 8 = 4,800; its message gives no count of
    // rows.
    const std::vector<SpoiledPng> cases{
        {"two_headers", withChunk(grey, pngFile(grey, "").substr(8, 25)), "damaged: it has a second IHDR chunk"},
        {"no_palette", pngFile(palette, deflated(rows)), "damaged: it has no PLTE chunk before its image data"},
        {"palette_after_data", withChunk(palette, pngChunk("PLTE", std::string(6, '\0')), true),
         "damaged: its PLTE chunk comes after its image data"},
        {"palette_length", withChunk(palette, pngChunk("PLTE", std::string(4, '\0'))),
         "damaged: its PLTE chunk holds 4 bytes, not 1 to 256 colours of 3"},
        {"critical_chunk", withChunk(grey, pngChunk("ABCD", "")),
         "damaged: it has a chunk ABCD that a reader must know, and none does"},
        {"not_zlib", pngFile(grey, "not a zlib stream at all"), "damaged: its image data cannot be inflated"},
        // Whole rows, but the stream's checksum, after them, is wrong.
        {"checksum", pngFile(grey, badChecksum), "damaged: its image data cannot be inflated"},
        {"ten_rows", pngFile(grey, deflated(rows.substr(0, 10 * 41))),
         "cut short: its image data hold 10 of the 240 rows that its header names"},
        {"one_byte_short", pngFile(grey, deflated(rows.substr(1))),
         "cut short: its image data hold 239 of the 240 rows that its header names"},
        {"interlaced_short", pngFile(interlaced, deflated(blackRows(interlaced).substr(0, 500))),
         "cut short: its image data end before its last row"},
        {"methods", pngFile({.width = 40, .height = 240, .compression = 7, .filter = 9}, deflated(rows)),
         "damaged: its header names the unknown compression method 7, filter method 9"},
        {"interlace", pngFile({.width = 40, .height = 240, .interlace = 2}, deflated(rows)),
         "damaged: its header names the unknown interlace method 2"},
        {"filter_type", pngFile(grey, deflated(unknownFilter)), "damaged: row 3 has an unknown filter"},
        {"depth", pngFile({.width = 40, .height = 240, .bitDepth = 16, .colourType = 3}, deflated(rows)),
         "damaged: its header names colour type 3 at 16 bits"},
    };
    for (const SpoiledPng& spoiled : cases) {
        const std::filesystem::path file = folder.write(spoiled.name + ".png", spoiled.bytes);
        Logos logos(trial.standIn().printerLibrary(), {.top = file});
        const auto measure = [&] { trial.draw([&] { logos.drukujRozmiar(surface(), {}, {100, 100}); }); };
        EXPECT_THAT(measure, ThrowsMessage<Error>(HasSubstr("logo " + file.string() + ": " + spoiled.line)))
            << spoiled.name;
    }
}

/// The chunk with the last byte of its checksum changed.
std::string withBadChecksum(std::string chunk) {
    // The checksum is the last four bytes of a chunk, so its length, type and data stay as they
    // were.
    chunk.back() ^= 0x01;
    return chunk;
}

TEST_F(LogosTest, RefusesACriticalChunkThatFailsItsChecksumNamingIt) {
    const PngLayout grey{.width = 40, .height = 240};
    const PngLayout palette{.width = 40, .height = 240, .colourType = 3};
    const std::string file = pngFile(grey, deflated(blackRows(grey)));
    // Takes the offset just past a chunk and changes the byte before it, the last of that chunk's
    // checksum. Offset 33 ends the header, 12 bytes before the end of the file ends the image
    // data, and the file's size ends IEND.
    const auto spoiledAt = [&](std::size_t end) {
        std::string bytes = file;
        bytes[end - 1] ^= 0x01;
        return bytes;
    };
    const auto afterHeader = [&](const PngLayout& layout, const std::string& chunk) {
        return pngFile(layout, deflated(blackRows(grey))).insert(8 + 25, chunk);
    };
    // In the last case the checksum is left alone, so the type itself must be what is refused. The
    // message shows its unprintable byte as an escape, which keeps the line readable.
    const std::vector<SpoiledPng> cases{
        {"header", spoiledAt(8 + 25), "damaged: its IHDR chunk fails its checksum"},
        {"palette", afterHeader(palette, withBadChecksum(pngChunk("PLTE", std::string(6, '\0')))),
         "damaged: its PLTE chunk fails its checksum"},
        {"data", spoiledAt(file.size() - 12), "damaged: its IDAT chunk fails its checksum"},
        {"end", spoiledAt(file.size()), "damaged: its IEND chunk fails its checksum"},
        // Whatever its checksum, since no reader takes it.
        {"type", afterHeader(grey, pngChunk("tE\x7Ft", "")),
         "damaged: it has a chunk whose type tE\\u007ft is not four letters"},
    };
    for (const SpoiledPng& spoiled : cases) {
        const std::filesystem::path path = folder.write(spoiled.name + ".png", spoiled.bytes);
        Logos logos(trial.standIn().printerLibrary(), {.top = path});
        const auto measure = [&] { trial.draw([&] { logos.drukujRozmiar(surface(), {}, {100, 100}); }); };
        EXPECT_THAT(measure, ThrowsMessage<Error>(HasSubstr("logo " + path.string() + ": " + spoiled.line)))
            << spoiled.name;
    }
}

TEST_F(LogosTest, TakesWholeImageDataOfEveryDepthAndInterlacing) {
    // The sizes are chosen for their edges: 13 pixels of one bit fill a byte and part of another,
    // and an interlaced image 3 rows high has no rows at all in the third pass, which starts at
    // the fifth row.
    for (const PngLayout& layout :
         {PngLayout{.width = 13, .height = 5, .bitDepth = 1},
          PngLayout{.width = 30, .height = 20, .bitDepth = 16, .colourType = 6},
          PngLayout{.width = 30, .height = 20, .bitDepth = 16, .colourType = 6, .interlace = 1},
          PngLayout{.width = 9, .height = 3, .colourType = 2, .interlace = 1}}) {
        const std::filesystem::path file = folder.write("whole.png", pngFile(layout, deflated(blackRows(layout))));
        Logos logos(trial.standIn().printerLibrary(), {.top = file});
        trial.draw([&] {
            // The box is ten times as wide as the image and 1000 high, which is more than ten
            // times each height here, so the width sets the factor of 10.
            EXPECT_EQ(logos.drukujRozmiar(surface(), {}, {layout.width * 10.0, 1000}).height, layout.height * 10.0);
        });
    }
}

TEST_F(LogosTest, TakesImageDataThatGoOnPastTheEndOfTheirStream) {
    // A reader stops at the stream's checksum, which is where the stream ends and not where its chunks do.
    const PngLayout grey{.width = 40, .height = 240};
    // The extra bytes are inside the image data chunk, under its valid checksum, but after the end
    // of the zlib stream.
    const std::string bytes = pngFile(grey, deflated(blackRows(grey)) + "more");
    Logos logos(trial.standIn().printerLibrary(), {.top = folder.write("longer.png", bytes)});
    trial.draw([&] { EXPECT_EQ(logos.drukujRozmiar(surface(), {}, {400, 2400}).height, 2400); });
}

TEST_F(LogosTest, TakesAPaletteImageWithItsPalette) {
    const PngLayout layout{.width = 8, .height = 2, .bitDepth = 2, .colourType = 3};
    std::string bytes = pngFile(layout, deflated(blackRows(layout)));
    // Two bits a pixel can name four colours, so 4 × 3 = 12 bytes cover each index. The palette
    // has to stand before the image data.
    bytes.insert(8 + 25, pngChunk("PLTE", std::string(12, '\0')));  // four colours, all black
    Logos logos(trial.standIn().printerLibrary(), {.top = folder.write("palette.png", bytes)});
    trial.draw([&] { logos.drukuj(surface(), {100, 2000}, {80, 20}); });
    EXPECT_THAT(trial.page().sheet().images.at(0).bitmap->argb(), testing::Each(0xFF000000));
}

TEST_F(LogosTest, RefusesALogoLargerThanAPageCouldShowNamingItsSize) {
    const std::string limits = " pixels is more than a page can show (at most 10,000 a side and 25 million in all)";
    // The first two break the limit on a side only. 5,001 × 5,000 is 25,005,000 pixels, so it
    // breaks the limit on the whole while both sides are allowed.
    for (const auto& [width, height] : {std::pair{10'001U, 1U}, {1U, 10'001U}, {5'001U, 5'000U}, {30'000U, 30'000U}}) {
        // Refused before its rows are inflated: there are none.
        const std::filesystem::path file = folder.write("large.png", pngFile({.width = width, .height = height}, "x"));
        Logos logos(trial.standIn().printerLibrary(), {.top = file});
        const auto measure = [&] { trial.draw([&] { logos.drukujRozmiar(surface(), {}, {100, 100}); }); };
        EXPECT_THAT(measure, ThrowsMessage<Error>(HasSubstr(file.string() + ": " + std::to_string(width) + " × " +
                                                            std::to_string(height) + limits)));
    }
    // Exactly at both limits, 10,000 a side and 25 million in all, and still taken.
    const PngLayout largest{.width = 10'000, .height = 2'500};
    const std::filesystem::path file = folder.write("largest.png", pngFile(largest, deflated(blackRows(largest))));
    Logos logos(trial.standIn().printerLibrary(), {.top = file});
    trial.draw([&] { EXPECT_EQ(logos.drukujRozmiar(surface(), {}, {1000, 1000}), (Size{1000, 250})); });
}

TEST_F(LogosTest, SaysThatAFifoOrADeviceIsNotARegularFile) {
    const std::filesystem::path fifo = folder / "logo.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, and there is none here; /dev/zero
    // has no end. The kind of file therefore has to be found out before reading, or the test would
    // hang.
    for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/zero"), folder.path()}) {
        Logos logos(trial.standIn().printerLibrary(), {.top = file});
        const auto measure = [&] { trial.draw([&] { logos.drukujRozmiar(surface(), {}, {100, 100}); }); };
        EXPECT_THAT(measure, ThrowsMessage<Error>(HasSubstr(file.string() + ": not a regular file")));
    }
}

/// Six blocks of 20 × 12 pixels, each of a colour of its own: the rows of the top half, then of the bottom one.
constexpr std::array<std::uint32_t, 6> blocks{0xFF0000, 0x0080FF, 0x646464, 0xFFFF00, 0x000000, 0xFFFFFF};

/// A page with one logo of 60 × 24 pixels, 600 × 240 of the paper's units, its lower-left corner at (100, 2000).
class LogoOnAPage : public LogosTest {
protected:
    // Replaces the black logo at png, so the tests call it before they build their Logos. Cairo
    // counts rows downwards: block 4, for example, starts at column 20, row 12, in the middle of
    // the lower half.
    void paint(cairo_format_t format, double alpha) {
        const standin::CairoSurface image(cairo_image_surface_create(format, 60, 24));
        const standin::CairoContext painter(cairo_create(image.get()));
        for (int i = 0; i < 6; ++i) {
            const std::uint32_t colour = blocks[i];
            cairo_set_source_rgba(painter.get(), (colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                                  (colour & 0xFF) / 255.0, alpha);
            cairo_rectangle(painter.get(), i % 3 * 20, i / 3 * 12, 20, 12);
            cairo_fill(painter.get());
        }
        cairo_surface_write_to_png(image.get(), png.c_str());
    }

    standin::Sheet sheet(Logos& logos) {
        // The box has the logo's own proportions, ten units a pixel, so it is filled exactly and
        // blocksOf can work out where each block lies.
        trial.draw([&] { logos.drukuj(surface(), {100, 2000}, {600, 240}); });
        return trial.page().sheet();
    }

    // Prints the sheets as one document and gives the first file written. The name keeps the
    // documents of one test apart, as they share the folder.
    std::filesystem::path written(standin::OutputFormat format, const std::vector<standin::Sheet>& sheets,
                                  const std::string& name) {
        standin::FileOutput output({.folder = folder.path(), .format = format});
        print(output, Text::fromUtf8(name), sheets);
        return output.written().at(0);
    }

    /// The middle of each block as RGB, at 110 dots an inch.
    static std::vector<std::uint32_t> blocksOf(const std::filesystem::path& picture, const standin::Sheet& sheet) {
        const standin::CairoSurface image(cairo_image_surface_create_from_png(picture.c_str()));
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.get()));
        // A row in memory may be longer than the picture is wide, so rows are stepped by the
        // stride, at four bytes a pixel.
        const int width = cairo_image_surface_get_stride(image.get()) / 4;
        std::vector<std::uint32_t> colours;
        for (int i = 0; i < 6; ++i) {
            // The paper has 254 units an inch and its y grows upwards, while the picture's rows
            // grow downwards. Block 4 has its middle at x = 100 + 30 × 10 = 400 and y = 2240 - 18
            // × 10 = 2060; its column is 400 × 110 / 254 = 173.
            const double x = 100 + (i % 3 * 20 + 10) * 10;
            const double y = 2240 - (i / 3 * 12 + 6) * 10;
            const auto column = static_cast<int>(x * 110 / 254);
            const auto row = static_cast<int>((sheet.size.height - y) * 110 / 254);
            colours.push_back(pixels[row * width + column] & 0xFFFFFFU);
        }
        return colours;
    }

    /// Our own picture of the sheet, and the PDF as Poppler shows it.
    std::vector<std::vector<std::uint32_t>> bothPictures(const standin::Sheet& sheet) {
        const std::filesystem::path pdf = written(standin::OutputFormat::Pdf, {sheet}, "pdf");
        outputOf({"qpdf", "--check", pdf});
        // The resolution must agree with the 110 in blocksOf. With -singlefile the page number is
        // left out of the name, which gives the "poppler.png" read below.
        outputOf({"pdftoppm", "-png", "-r", "110", "-singlefile", pdf, folder / "poppler"});
        return {blocksOf(written(standin::OutputFormat::Png, {sheet}, "png"), sheet),
                blocksOf(folder / "poppler.png", sheet)};
    }
};

TEST_F(LogoOnAPage, APdfTakesAPlainRgbPngUndecodedAndShowsItAsOurPictureDoes) {
    paint(CAIRO_FORMAT_RGB24, 1);
    Logos logos(trial.standIn().printerLibrary(), {.top = png});
    const standin::Sheet page = sheet(logos);
    // The same sheet twice in one PDF, before any picture is made, so that the count of decodes
    // below speaks for the PDF alone.
    const std::string pdf = readFile(written(standin::OutputFormat::Pdf, {page, page}, "twice"));
    // Predictor 15 tells a PDF reader that each row starts with its PNG filter byte, which is what
    // lets the PNG's compressed rows be used as they are. Colours, bits and columns have to match
    // the header of the image.
    EXPECT_THAT(pdf, HasSubstr("/DecodeParms << /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 60 >>"));
    EXPECT_EQ(logos.decodes(), 0);

    for (const auto& colours : bothPictures(page)) EXPECT_THAT(colours, testing::ElementsAreArray(blocks));
    EXPECT_EQ(logos.decodes(), 1) << "for our own picture only";
}

TEST_F(LogoOnAPage, APngWithAlphaIsDecodedOnceForBothPictures) {
    // At half alpha the PDF needs the transparency as a separate mask, so the colours and the
    // alpha have to be taken apart.
    paint(CAIRO_FORMAT_ARGB32, 0.5);
    Logos logos(trial.standIn().printerLibrary(), {.top = png});
    const standin::Sheet page = sheet(logos);
    EXPECT_THAT(readFile(written(standin::OutputFormat::Pdf, {page}, "masked")), HasSubstr("/SMask"));

    // Half of each colour over white paper.
    const std::array<std::uint32_t, 6> halfOver{0xFF8080, 0x80C0FF, 0xB2B2B2, 0xFFFF80, 0x808080, 0xFFFFFF};
    // Over white, 0x0080FF becomes (0 + 255) / 2, (128 + 255) / 2 and 255, about 0x80C0FF. The
    // channels are compared one by one, with 2 to spare for the rounding of alpha and colours on
    // the way.
    for (const auto& colours : bothPictures(page)) {
        for (int i = 0; i < 6; ++i) {
            for (const int shift : {16, 8, 0}) {
                EXPECT_NEAR(colours[i] >> shift & 0xFFU, halfOver[i] >> shift & 0xFFU, 2) << i;
            }
        }
    }
    // One decoding serves three files: the two PDFs and our own picture.
    EXPECT_EQ(logos.decodes(), 1);
}

TEST_F(LogoOnAPage, SkipsAChunkThatMayBeSkippedWhenItFailsItsChecksumAsEveryWriterDoes) {
    paint(CAIRO_FORMAT_RGB24, 1);
    // Had the transparency been taken, the red block would be the paper's white in the pictures.
    std::string bytes = readFile(png);
    // The small first letter of each type marks it as one that a reader may skip. The s suffix
    // keeps the zero bytes inside the literals. The tRNS data are three values of two bytes, 255,
    // 0 and 0, which name the red of the first block as transparent.
    for (const auto& [type, data] : std::vector<std::pair<std::string, std::string>>{
             {"tEXt", "Comment\0logo"s}, {"pHYs", std::string(9, '\x01')}, {"tRNS", "\0\xFF\0\0\0\0"s}}) {
        bytes.insert(8 + 25, withBadChecksum(pngChunk(type, data)));
    }
    folder.write("logo.png", bytes);
    Logos logos(trial.standIn().printerLibrary(), {.top = png});
    const standin::Sheet page = sheet(logos);
    EXPECT_THAT(readFile(written(standin::OutputFormat::Pdf, {page}, "plain")), Not(HasSubstr("/SMask")));
    for (const auto& colours : bothPictures(page)) EXPECT_THAT(colours, testing::ElementsAreArray(blocks));
}

TEST_F(LogoOnAPage, EachDocumentOfARunTakesTheImageDeflatedOnce) {
    paint(CAIRO_FORMAT_ARGB32, 0.5);
    Logos logos(trial.standIn().printerLibrary(), {.top = png});
    // The sheet is a temporary, so the shared pointer is what keeps the bitmap for the two sets
    // below.
    const std::shared_ptr<const standin::Bitmap> bitmap = sheet(logos).images.at(0).bitmap;
    // Each set stands for one document. The second must still write the whole image, hence twice
    // the bytes, but take the deflated data from the first time, hence no compressions of its own.
    standin::pdf::ImageSet first;
    standin::pdf::ImageSet second;
    std::string out;
    standin::pdf::Objects objects;
    first.objectOf(bitmap, out, objects);
    EXPECT_EQ(first.compressions(), 2) << "colours and their mask";
    const std::size_t once = out.size();
    second.objectOf(bitmap, out, objects);
    EXPECT_EQ(second.compressions(), 0);
    EXPECT_EQ(out.size(), 2 * once);
}

}  // namespace
}  // namespace selvane::test
