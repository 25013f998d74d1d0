#include <gmock/gmock.h>
#include <qrencode.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <pugixml.hpp>

#include "host/fonts/fonts.h"
#include "host/output/cairo_support.h"
#include "support/handmade_sheets.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;
namespace fs = std::filesystem;

constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;

/// A sheet at 110 dpi, looked at in the paper's units.
class Picture {
public:
    explicit Picture(const fs::path& png) : image_(cairo_image_surface_create_from_png(png.c_str())) {
        checkCairo(cairo_surface_status(image_.get()), "read the picture");
    }

    int width() const { return cairo_image_surface_get_width(image_.get()); }
    int height() const { return cairo_image_surface_get_height(image_.get()); }

    std::uint32_t at(Point point) const {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image_.get()));
        const auto pixel = [](double units) { return static_cast<int>(units * 110 / 254); };
        return pixels[(height() - 1 - pixel(point.y)) * width() + pixel(point.x)] | black;
    }

    bool hasInk(const Rect& area) const {
        for (double y = area.bottom; y < area.top; ++y) {
            for (double x = area.left; x < area.right; ++x) {
                if ((at({x, y}) & 0xFFFFFFU) < 0x800000U) return true;
            }
        }
        return false;
    }

    /// How dark the pixels of a square of `side` pixels are on average, from 0 (white) to 1 (black).
    double darkness(int column, int row, int side) const {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image_.get()));
        double sum = 0;
        for (int y = row * side; y < (row + 1) * side; ++y) {
            for (int x = column * side; x < (column + 1) * side; ++x) {
                const std::uint32_t pixel = pixels[y * width() + x];
                sum += 3 * 255 - ((pixel >> 16) & 0xFFU) - ((pixel >> 8) & 0xFFU) - (pixel & 0xFFU);
            }
        }
        return sum / (3 * 255 * side * side);
    }

private:
    CairoSurface image_;
};

/// The largest difference in darkness between squares of about 1 mm of two pictures of the same size: anti-aliasing
/// and a rule moved to whole pixels stay below it (a thick rule differs by a row of pixels: 0.25), a text 0.5 mm
/// out of place does not (0.37).
double largestDifference(const Picture& a, const Picture& b) {
    constexpr int side = 4;
    double largest = 0;
    for (int row = 0; row < a.height() / side; ++row) {
        for (int column = 0; column < a.width() / side; ++column) {
            largest = std::max(largest, std::abs(a.darkness(column, row, side) - b.darkness(column, row, side)));
        }
    }
    return largest;
}

std::shared_ptr<Bitmap> qrCode(const std::string& payload) {
    const Owned<QRcode, QRcode_free> code(QRcode_encodeString8bit(payload.c_str(), 0, QR_ECLEVEL_M));
    auto bitmap = std::make_shared<Bitmap>(Bitmap{.width = code->width, .height = code->width, .smooth = false});
    for (int i = 0; i < code->width * code->width; ++i) bitmap->pixels.push_back(code->data[i] & 1U ? black : white);
    return bitmap;
}

/// The words of a PDF as pypdf or pdfminer.six reads them, one page after another.
std::vector<std::string> wordsReadBy(const std::string& reader, const fs::path& pdf) {
    const std::string program = reader == "pypdf" ? "import sys, pypdf\n"
                                                    "for page in pypdf.PdfReader(sys.argv[1], strict=True).pages:\n"
                                                    "    print(page.extract_text())\n"
                                                  : "import sys\nfrom pdfminer.high_level import extract_text\n"
                                                    "print(extract_text(sys.argv[1]))\n";
    std::istringstream text(outputOf({"/usr/bin/python3", "-X", "utf8", "-c", program, pdf}));
    return {std::istream_iterator<std::string>(text), std::istream_iterator<std::string>()};
}

class Painting : public Test {
protected:
    fs::path written(OutputFormat format, const std::vector<Sheet>& sheets) const {
        FileOutput output({.folder = folder.path(), .format = format});
        print(output, "Zażółć", sheets);
        return output.written().at(0);
    }

    fs::path pdfOf(const std::vector<Sheet>& sheets) const {
        const fs::path pdf = written(OutputFormat::Pdf, sheets);
        outputOf({"qpdf", "--check", pdf});
        return pdf;
    }

    /// Our own PNG, and the PDF as Poppler shows it.
    std::vector<fs::path> picturesOf(const Sheet& sheet) const {
        outputOf({"pdftoppm", "-png", "-r", "110", "-singlefile", pdfOf({sheet}), folder / "poppler"});
        return {written(OutputFormat::Png, {sheet}), folder / "poppler.png"};
    }

    TemporaryFolder folder;
    Fonts fonts;
};

/// Something of everything that a page may hold.
Sheet everything() {
    // Whole pixels at 110 dpi, which Poppler would round up.
    Sheet sheet{.size = {1016, 762}};
    const Face faces[] = {Face::Regular, Face::Bold, Face::Italic, Face::BoldItalic};
    for (int i = 0; i < 4; ++i)
        sheet.texts.push_back(textAt({60, 620 - 60.0 * i}, "Zażółć gęślą jaźń 12,50", faces[i]));
    sheet.texts.push_back(textAt({60, 340}, "ŚCIŚNIĘTY TEKST 1 234,50"));
    sheet.texts.back().stretch = 0.6;
    sheet.texts.push_back(textAt({500, 340}, "mały druk 0,5"));
    sheet.texts.back().fontSize = 25;
    sheet.texts.push_back(textAt({40, 150}, "przycięte przycięte"));
    sheet.texts.back().clip = Rect{0, 0, 200, 700};
    sheet.boxes = {{.paper = {50, 50, 450, 300}, .framed = false, .fill = Colour{255, 255, 0}},
                   {.paper = {500, 50, 950, 300}}};
    sheet.lines = {{.paper = {{50, 320}, {950, 320}}, .stroke = Stroke::Thick},
                   {.paper = {{50, 310}, {950, 310}}, .stroke = Stroke::Hairline},
                   {.paper = {{700, 50}, {700, 300}}},
                   {.paper = {{800, 50}, {800, 300}}, .stroke = Stroke::Hairline}};
    // Half-transparent red above opaque blue, over the yellow fill.
    const Bitmap halfRedAboveBlue{.width = 1, .height = 2, .pixels = {0x80800000, blue}, .smooth = false};
    sheet.images = {{.paper = {300, 100, 400, 250}, .bitmap = std::make_shared<Bitmap>(halfRedAboveBlue)},
                    {.paper = {550, 80, 650, 180}, .bitmap = qrCode("everything")}};
    return sheet;
}

TEST_F(Painting, APdfAsPopplerShowsItLooksLikeOurPicture) {
    const std::vector<fs::path> files = picturesOf(everything());
    const Picture ours(files[0]);
    const Picture poppler(files[1]);
    ASSERT_EQ(poppler.width(), ours.width());
    ASSERT_EQ(poppler.height(), ours.height());
    EXPECT_LT(largestDifference(ours, poppler), 0.3);
    for (const Picture* picture : {&ours, &poppler}) {
        const std::uint32_t blend = picture->at({350, 220});
        EXPECT_EQ(blend & 0xFFFF00FFU, 0xFFFF0000U) << "red at half strength over yellow";
        EXPECT_NEAR((blend >> 8) & 0xFFU, 127, 2);
        EXPECT_EQ(picture->at({350, 130}), blue);
    }
}

/// Each reader has its own parser and its own inflater: none may find fault with the file.
TEST_F(Painting, EveryReaderTakesTheFileWithoutComplaint) {
    Sheet clipped = sheetSaying("Zażółć gęślą jaźń");
    clipped.texts.back().clip = Rect{300, 0, 500, 2970};
    const fs::path pdf = pdfOf({everything(), clipped});
    EXPECT_THAT(wordsReadBy("pypdf", pdf), Contains("gęślą"));
    const ProcessResult mupdf = runProgram({"mutool", "draw", "-q", "-o", folder / "mupdf-%d.png", pdf});
    EXPECT_EQ(mupdf.status, 0);
    EXPECT_THAT(mupdf.err, Not(HasSubstr("error"))) << mupdf.err;
    EXPECT_EQ(outputOf({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dPDFSTOPONERROR", "-sDEVICE=nullpage", pdf}), "");
}

TEST_F(Painting, TheSameSheetsMakeTheSameBytes) {
    const std::vector<Sheet> sheets{everything(), sheetSaying("druga", {2970, 2100})};
    const std::string first = readFile(pdfOf(sheets));
    EXPECT_EQ(readFile(pdfOf(sheets)), first);
}

TEST_F(Painting, PolishTextIsSearchableInEmbeddedSubsetsOfAllFaces) {
    Sheet sheet = sheetSaying("Zażółć gęślą jaźń");
    sheet.texts.push_back(textAt({200, 900}, "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", Face::Bold));
    sheet.texts.push_back(textAt({200, 800}, "-1 234,50 zł", Face::Italic));
    sheet.texts.push_back(textAt({200, 700}, "§ 5 (a\\b)", Face::BoldItalic));
    const fs::path pdf = pdfOf({sheet});

    EXPECT_THAT(outputOf({"pdftotext", "-raw", pdf, "-"}),
                StartsWith("Zażółć gęślą jaźń\nZAŻÓŁĆ GĘŚLĄ JAŹŃ\n-1 234,50 zł\n§ 5 (a\\b)"));
    const std::string fonts = outputOf({"pdffonts", pdf});
    for (const std::string face : {"", "-Bold", "-Italic", "-BoldItalic"}) {
        EXPECT_THAT(fonts, ContainsRegex("\\+LiberationSans" + face + " [^\n]* yes yes yes "));
    }
    EXPECT_THAT(fonts, Not(HasSubstr(" no ")));
}

TEST_F(Painting, EachSheetKeepsItsOwnSize) {
    const fs::path pdf = pdfOf({sheetSaying("pion"), sheetSaying("poziom", {2970, 2100})});
    const std::string info = outputOf({"pdfinfo", "-l", "9", pdf});
    EXPECT_THAT(info, ContainsRegex("Title: +Zażółć\n.*Pages: +2\n"));
    EXPECT_THAT(info, ContainsRegex("1 size: +595.2[0-9]* x 841.8.*2 size: +841.8[0-9]* x 595.2"));
    EXPECT_THAT(outputOf({"pdftotext", "-f", "2", pdf, "-"}), StartsWith("poziom"));

    const Picture picture(written(OutputFormat::Png, {sheetSaying("poziom", {2540, 1270})}));
    EXPECT_EQ(picture.width(), 1100);
    EXPECT_EQ(picture.height(), 550);
}

TEST_F(Painting, TextsOfOneRunKeepTheirPlacesAndACondensedOneNarrows) {
    Sheet sheet{.size = {2100, 2970}};
    for (const double x : {254, 762, 1270}) sheet.texts.push_back(textAt({x, 1000}, "0000000000"));
    sheet.texts.back().stretch = 0.5;

    pugi::xml_document words;
    ASSERT_TRUE(words.load_string(outputOf({"pdftotext", "-bbox", pdfOf({sheet}), "-"}).c_str()));
    std::vector<double> edges;
    for (const auto& word : words.select_nodes("//word")) {
        for (const char* edge : {"xMin", "xMax"}) edges.push_back(word.node().attribute(edge).as_double() * 254 / 72);
    }
    // A digit is 0.556 em wide.
    const std::vector<double> expected{254, 254 + 278, 762, 762 + 278, 1270, 1270 + 139};
    EXPECT_THAT(edges, Pointwise(DoubleNear(1), expected));
}

TEST_F(Painting, AClipCutsItsOwnTextOnly) {
    Sheet sheet{.size = {2100, 2970},
                .texts = {textAt({200, 1000}, "HHHHHHHHHHHH"), textAt({200, 800}, "HHHHHHHHHHHH")}};
    sheet.texts.front().clip = Rect{0, 0, 400, 2970};
    for (const auto& file : picturesOf(sheet)) {
        SCOPED_TRACE(file);
        const Picture picture(file);
        EXPECT_TRUE(picture.hasInk({300, 1005, 400, 1030}));
        EXPECT_FALSE(picture.hasInk({405, 1005, 700, 1030}));
        EXPECT_TRUE(picture.hasInk({405, 805, 700, 830}));
        EXPECT_FALSE(picture.hasInk({200, 750, 700, 794})) << "capitals stand on the baseline";
    }
}

TEST_F(Painting, FillsLieBeneathImagesRulesAndTexts) {
    Sheet sheet = sheetSaying("HHH");
    sheet.boxes = {{.paper = {1000, 600, 1200, 800}},
                   {.paper = {100, 500, 2000, 1500}, .framed = false, .fill = Colour{255, 255, 0}}};
    sheet.lines = {{.paper = {{100, 1400}, {600, 1400}}, .stroke = Stroke::Thick}};
    const Bitmap redAboveBlue{.width = 1, .height = 2, .pixels = {red, blue}, .smooth = false};
    sheet.images = {{.paper = {1500, 1000, 1700, 1400}, .bitmap = std::make_shared<Bitmap>(redAboveBlue)}};
    for (const auto& file : picturesOf(sheet)) {
        SCOPED_TRACE(file);
        const Picture picture(file);
        EXPECT_EQ(picture.at({50, 50}), white);
        EXPECT_EQ(picture.at({1100, 700}), 0xFFFFFF00);
        EXPECT_EQ(picture.at({1600, 1350}), red);
        EXPECT_EQ(picture.at({1600, 1050}), blue);
        EXPECT_TRUE(picture.hasInk({990, 690, 1010, 710})) << "the frame";
        EXPECT_FALSE(picture.hasInk({90, 690, 110, 710})) << "a fill has no frame";
        EXPECT_TRUE(picture.hasInk({300, 1390, 320, 1410})) << "the line";
        EXPECT_TRUE(picture.hasInk({200, 1005, 300, 1030})) << "the text";
    }
}

TEST_F(Painting, AQrCodeReadsBack) {
    const std::string payload = "https://example.com/faktura/1234563218/05-03-2026/FV-12";
    const Sheet sheet{.size = {1000, 1000}, .images = {{.paper = {300, 300, 600, 600}, .bitmap = qrCode(payload)}}};
    for (const auto& file : picturesOf(sheet)) {
        EXPECT_EQ(outputOf({"zbarimg", "--quiet", "--raw", "--nodbus", file}), payload + '\n') << file;
    }
}

TEST_F(Painting, ALogoOnEverySheetIsStoredOnce) {
    const Sheet sheet{.size = {1000, 1000}, .images = {{.paper = {300, 300, 600, 600}, .bitmap = qrCode("logo")}}};
    const std::string pdf = readFile(pdfOf({sheet, sheet, sheet}));
    EXPECT_THAT(Text::fromBytes(pdf).split("/Subtype /Image"), SizeIs(2));
}

/// pypdf goes by the text operators in their order, pdfminer.six by where the glyphs land: each must see the gaps
/// between the cells of a table that a viewer shows, and join none of them, even where the next cell is written
/// after a wrapped one's lower line, or in another text object.
TEST_F(Painting, ReadersOfEveryKindSeeTheCellsOfATableApart) {
    Sheet sheet{.size = {2970, 2100}};
    const auto cell = [&](double x, double baseline, const Text& text, Face face = Face::Regular) -> TextItem& {
        return sheet.texts.emplace_back(textAt({x, baseline}, text, face));
    };
    cell(100, 1500, "L.p.", Face::Bold);
    cell(220, 1500, "Mag", Face::Bold);
    cell(100, 1400, "1");
    cell(160, 1400, "GŁÓWNY");
    cell(480, 1400, "BLOK-24");
    cell(760, 1400, "Bloczek z betonu");
    cell(760, 1350, "komórkowego 24 cm");
    cell(1300, 1400, "2 600,000");
    // A part of the same word: on the same line, where the one before ends.
    const double amount = 1600 + fonts.face(Face::Regular).width("12") * 50;
    cell(1600, 1400, "12");
    cell(amount, 1400, ",50");
    cell(1800, 1400, "żółć").clip = Rect{1700, 0, 2970, 2100};
    cell(2000, 1400, "Łódź", Face::BoldItalic);
    const std::vector<std::string> words{"L.p.",        "Mag", "1",  "GŁÓWNY", "BLOK-24", "Bloczek", "z",    "betonu",
                                         "komórkowego", "24",  "cm", "2",      "600,000", "12,50",   "żółć", "Łódź"};
    const fs::path pdf = pdfOf({sheet});
    EXPECT_THAT(wordsReadBy("pypdf", pdf), ElementsAreArray(words));
    EXPECT_THAT(wordsReadBy("pdfminer", pdf), UnorderedElementsAreArray(words));
}

/// Glyphs that no viewer shows are not in the file, and so not found by a search either; the glyphs that are kept
/// stand exactly where the whole text would have put them.
TEST_F(Painting, GlyphsOffTheSheetOrOutsideTheClipAreLeftOut) {
    const Text alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const Rect clip{500, 0, 750, 1000};
    Sheet whole{.size = {2100, 1000}, .texts = {textAt({100, 600}, alphabet)}};
    Sheet clipped = whole;
    clipped.texts.back().clip = clip;
    clipped.texts.push_back(textAt({2500, 300}, "ukryty", Face::Bold));
    clipped.texts.push_back(textAt({100, 300}, "poza", Face::Italic));
    clipped.texts.back().clip = Rect{1000, 0, 2000, 1000};

    const fs::path pdf = pdfOf({clipped});
    const std::vector<std::string> words = wordsReadBy("pypdf", pdf);
    ASSERT_THAT(words, SizeIs(1));
    // An em is 50: from 100, L ends at 477.85 and M at 519.5, T starts at 736.2 and U at 766.75.
    EXPECT_EQ(words[0], "MNOPQRST");
    EXPECT_THAT(outputOf({"pdffonts", pdf}), AllOf(Not(HasSubstr("Bold")), Not(HasSubstr("Italic"))));

    outputOf({"pdftoppm", "-png", "-r", "110", "-singlefile", pdf, folder / "clipped"});
    outputOf({"pdftoppm", "-png", "-r", "110", "-singlefile", pdfOf({whole}), folder / "whole"});
    const Picture shown(folder / "clipped.png");
    const Picture all(folder / "whole.png");
    for (double y = 560; y < 680; y += 2) {
        for (double x = clip.left + 3; x < clip.right - 3; x += 2) {
            ASSERT_EQ(shown.at({x, y}), all.at({x, y})) << x << ' ' << y;
        }
    }
}

/// A glyph whose advance reaches the clip but whose outline stays short of it shows nothing, and is left out; one
/// whose outline crosses the clip by a little is kept.
TEST_F(Painting, AGlyphIsKeptWhereItsOutlineMeetsTheClip) {
    // From 100, "o" is 0.556 em wide and its outline ends at 0.514 em: at 127.8 and 125.71 at a size of 50.
    const std::pair<double, std::string> cases[] = {{127, "k"}, {126.5, "k"}, {125.5, "ok"}, {101, "ok"}};
    for (const auto& [left, read] : cases) {
        Sheet sheet{.size = {2100, 1000}, .texts = {textAt({100, 600}, "ok")}};
        sheet.texts.back().clip = Rect{left, 0, 2100, 1000};
        EXPECT_THAT(wordsReadBy("pypdf", pdfOf({sheet})), ElementsAre(read)) << left;
    }
}

/// The drawable bytes of code page 852 in rows of 16, and the same rows as another converter reads them.
struct EveryCharacter {
    std::vector<Text> rows;
    std::string utf8;
};

EveryCharacter everyDrawableCharacter() {
    EveryCharacter all;
    for (int first = 0x20; first < 0x100; first += 16) {
        std::string row;
        for (int byte = first; byte < first + 16; ++byte) {
            // The blanks would split a row into words that a reader may space as it likes; 7F is a control.
            if (byte != 0x20 && byte != 0x7F && byte != 0xFF) row += static_cast<char>(byte);
        }
        all.rows.push_back(Text::fromBytes(row));
    }
    TemporaryFolder scratch;
    std::string bytes;
    for (const Text& row : all.rows) bytes += row.bytes() + '\n';
    std::ofstream(scratch / "cp852", std::ios::binary) << bytes;
    all.utf8 = outputOf({"iconv", "-f", "CP852", "-t", "UTF-8", scratch / "cp852"});
    // The faces draw a soft hyphen with the glyph of the hyphen, so it reads back as the one that is seen.
    const std::string softHyphen = "\u00AD";
    all.utf8.replace(all.utf8.find(softHyphen), softHyphen.size(), "-");
    return all;
}

TEST_F(Painting, EveryDrawableCharacterOfCodePage852ReadsBackAsItself) {
    const EveryCharacter all = everyDrawableCharacter();
    ASSERT_EQ(all.rows.size(), 14U);
    for (const Face face : {Face::Regular, Face::BoldItalic}) {
        Sheet sheet{.size = {2100, 2970}};
        for (std::size_t row = 0; row < all.rows.size(); ++row) {
            sheet.texts.push_back(textAt({200, 2800 - 100.0 * static_cast<double>(row)}, all.rows[row], face));
        }
        EXPECT_EQ(outputOf({"pdftotext", "-raw", "-nopgbrk", pdfOf({sheet}), "-"}), all.utf8);
    }
}

/// What a printout may hand over at its edges: each still makes a file that readers take whole.
TEST_F(Painting, OddSheetsStillMakeAFileThatReadsBack) {
    const Sheet empty{.size = {2100, 2970}};
    const Sheet onlyAnImage{.size = {2970, 2100}, .images = {{.paper = {300, 300, 600, 600}, .bitmap = qrCode("sam")}}};
    Sheet unseen = sheetSaying("widać");
    unseen.texts.push_back(textAt({200, 900}, "zero"));
    unseen.texts.back().fontSize = 0;
    unseen.texts.push_back(textAt({200, 800}, "płasko"));
    unseen.texts.back().stretch = 0;
    unseen.texts.push_back(textAt({200, 700}, ""));
    unseen.images.push_back({.paper = {300, 300, 300, 600}, .bitmap = qrCode("płaski")});
    std::string longText;
    for (int i = 0; i < 2000; ++i) longText += "(\\)";
    // 1,888 ems: at a size of 1 it stays on the sheet and within its clip, where readers look for text.
    Sheet brackets{.size = {2100, 2970}, .texts = {textAt({100, 1000}, Text::fromUtf8(longText))}};
    brackets.texts.back().fontSize = 1;
    brackets.texts.back().clip = Rect{0, 0, 2100, 2970};
    brackets.texts.push_back(textAt({200, 800}, "koniec)"));

    const fs::path pdf = pdfOf({empty, onlyAnImage, unseen, brackets});
    EXPECT_THAT(outputOf({"pdfinfo", pdf}), ContainsRegex("Pages: +4\n"));
    EXPECT_EQ(outputOf({"pdftotext", "-f", "1", "-l", "2", pdf, "-"}), "\f\f");
    EXPECT_EQ(outputOf({"pdftotext", "-raw", "-f", "3", "-l", "3", pdf, "-"}), "widać\n\f");
    EXPECT_EQ(outputOf({"pdftotext", "-raw", "-f", "4", "-l", "4", pdf, "-"}), longText + "\nkoniec)\n\f");
    EXPECT_THAT(Text::fromBytes(readFile(pdf)).split("/Subtype /Image"), SizeIs(2)) << "the flat image is left out";
    outputOf({"pdftoppm", "-png", "-r", "100", "-f", "2", "-l", "2", "-singlefile", pdf, folder / "image"});
    EXPECT_EQ(outputOf({"zbarimg", "--quiet", "--raw", "--nodbus", folder / "image.png"}), "sam\n");
}

TEST_F(Painting, APdfGrowsOnDiskSheetBySheet) {
    FileOutput output({.folder = folder.path()});
    const auto sink = output.open("a", Destination::PdfFile);
    std::uintmax_t size = 0;
    for (int sheet = 0; sheet < 3; ++sheet) {
        sink->add(sheetSaying("x"));
        const std::uintmax_t before = std::exchange(size, fs::file_size(folder / folder.files().at(0)));
        EXPECT_GT(size, before);
    }
}

}  // namespace
}  // namespace selvane::test
