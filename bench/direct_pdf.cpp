// The limit: a printout's items written straight into PDF content streams, with nothing a real writer could skip.
// It embeds no font and keeps only the low byte of each letter, so it writes less than a faithful writer must.
#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "page_items.h"

namespace selvane::bench {
namespace {

/// A number to two places, as short as it goes: whole hundredths, so that only integers need formatting.
void put(std::string& out, double value) {
    // -3.5 gives -350 hundredths and is written "-3.5 "; 0.05 gives 5 and is written "0.05 ". The
    // closing space parts it from the next operand.
    const long long hundredths = std::llround(value * 100);
    const long long whole = std::llabs(hundredths) / 100;
    const long long cents = std::llabs(hundredths) % 100;
    char digits[32];
    char* end = digits;
    // Written apart from the digits, since the whole part of -0.25 is 0 and would lose the sign.
    // Testing the rounded value also keeps "-0" out.
    if (hundredths < 0) *end++ = '-';
    end = std::to_chars(end, digits + sizeof digits, whole).ptr;
    if (cents != 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) *end++ = static_cast<char>('0' + cents % 10);
    }
    *end++ = ' ';
    out.append(digits, end);
}

/// The letters of UTF-8 text as a PDF string of one byte each.
void putString(std::string& out, const std::string& utf8) {
    out += '(';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned letter = static_cast<unsigned char>(utf8[i]);
        // Joins a two-byte sequence into its code point: C5 82 gives 0x142, of which the next line
        // keeps 0x42.
        if (letter >= 0xC0 && i + 1 < utf8.size()) letter = ((letter & 0x1F) << 6) | (utf8[++i] & 0x3F);
        const char byte = static_cast<char>(letter & 0xFF);
        // Tested after the cut to one byte, because a letter such as U+0128 turns into a
        // parenthesis only then, and would upset the string's end.
        if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
        out += byte;
    }
    out += ") Tj\n";
}

// Places go in unflipped, as PDF too measures upwards from the bottom left. Boxes come first so
// that rules and texts lie over them.
std::string content(const ItemSheet& sheet) {
    std::string out;
    const auto p = [](double units) { return units * pointsPerUnit; };
    if (!sheet.fills.empty()) {
        out += "0.9 g\n";
        for (const auto& [left, bottom, right, top] : sheet.fills) {
            for (const double number : {p(left), p(bottom), p(right - left), p(top - bottom)}) put(out, number);
            out += "re\n";
        }
        // Back to black for the texts; a page without boxes never leaves the default black.
        out += "f 0 g\n";
    }
    out += "0.5 w\n";
    for (const auto& [place, frame] : sheet.rules) {
        const auto& [fromX, fromY, toX, toY] = place;
        if (frame) {
            for (const double number : {p(fromX), p(fromY), p(toX - fromX), p(toY - fromY)}) put(out, number);
            out += "re\n";
        } else {
            // The comma operator runs left to right, which puts both operands before their
            // operator.
            put(out, p(fromX)), put(out, p(fromY)), out += "m ";
            put(out, p(toX)), put(out, p(toY)), out += "l\n";
        }
    }
    out += "S\nBT\n";
    // `Td` moves relative to the start of the previous text, and `BT` starts at the origin. Texts
    // at (100, 700) and (100, 688) points therefore give "100 700 Td" and "0 -12 Td".
    double x = 0;
    double y = 0;
    int font = 0;
    for (const ItemText& text : sheet.texts) {
        const int wanted = text.bold ? 2 : 1;
        // The names must match the font resources that `writeDirectly` gives each page. Starting
        // from font 0 makes the first text select one.
        if (wanted != font) out += "/F" + std::to_string(wanted) + " 9 Tf\n";
        font = wanted;
        put(out, p(text.x) - x), put(out, p(text.y) - y), out += "Td ";
        x = p(text.x);
        y = p(text.y);
        putString(out, text.utf8);
    }
    out += "ET\n";
    return out;
}

std::string deflated(const std::string& bytes) {
    // Room for the worst case; `compress2` then sets `size` to what it used, and the string is cut
    // to that.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), 6) != Z_OK) {
        throw std::runtime_error("cannot compress a page");
    }
    packed.resize(size);
    return packed;
}

/// The numbered objects of a file and where each begins.
class PdfFile {
public:
    explicit PdfFile(const std::filesystem::path& path) : file_(path, std::ios::binary), path_(path) {
        write("%PDF-1.5\n");
    }

    void object(int number, const std::string& body) {
        if (offsets_.size() < static_cast<std::size_t>(number)) offsets_.resize(static_cast<std::size_t>(number));
        // Noted before the body is written, so it is where the object begins. Numbers count from 1
        // and the list from 0.
        offsets_[static_cast<std::size_t>(number - 1)] = written_;
        write(std::to_string(number) + " 0 obj\n" + body + "\nendobj\n");
    }

    // Comes after the last object, as the table lists every offset. The trailer names object 1 as
    // the root, so the catalogue must have that number.
    void finish() {
        const std::size_t table = written_;
        std::string xref = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t offset : offsets_) {
            const std::string digits = std::to_string(offset);
            // Each entry has to be exactly 20 bytes, hence the padding and the space before the
            // line break. Object 1 follows the nine bytes of the first line, so its entry begins
            // with 0000000009.
            xref += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
        }
        write(xref + "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
              std::to_string(table) + "\n%%EOF\n");
        if (!file_.flush()) throw std::runtime_error("cannot write " + path_.string());
    }

private:
    // Everything goes through here: bytes sent to `file_` directly would not be counted, and all
    // later offsets would be wrong.
    void write(const std::string& bytes) {
        file_ << bytes;
        written_ += bytes.size();
    }

    std::ofstream file_;
    std::filesystem::path path_;
    std::size_t written_ = 0;
    std::vector<std::size_t> offsets_;
};

}  // namespace

void writeDirectly(const std::vector<ItemSheet>& sheets, const std::filesystem::path& pdf) {
    // 1 the catalogue, 2 the page tree, 3 and 4 the fonts, then each page and its contents.
    PdfFile file(pdf);
    const auto reference = [](std::size_t number) { return std::to_string(number) + " 0 R"; };
    std::string kids;
    // Fixed numbering lets the page tree name pages not yet written: two sheets have pages 5 and
    // 7, with contents 6 and 8.
    for (std::size_t i = 0; i < sheets.size(); ++i) kids += reference(5 + 2 * i) + ' ';
    file.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    file.object(2, "<< /Type /Pages /Count " + std::to_string(sheets.size()) + " /Kids [" + kids + "] >>");
    file.object(3, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    file.object(4, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const ItemSheet& sheet = sheets[i];
        std::string box;
        put(box, sheet.width * pointsPerUnit), put(box, sheet.height * pointsPerUnit);
        file.object(static_cast<int>(5 + 2 * i), "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + box +
                                                     "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                                                     reference(6 + 2 * i) + " >>");
        // Compressed before its object is begun, because the length stands ahead of the data.
        const std::string stream = deflated(content(sheet));
        file.object(static_cast<int>(6 + 2 * i), "<< /Length " + std::to_string(stream.size()) +
                                                     " /Filter /FlateDecode >>\nstream\n" + stream + "\nendstream");
    }
    file.finish();
}

}  // namespace selvane::bench
