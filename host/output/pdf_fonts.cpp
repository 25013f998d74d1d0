/*
 * Collects which characters of each face the pages show and writes the faces as embedded PDF fonts
 * cut down to them. Pages get a font's object number from objectOf() before the font exists, and
 * use() records the bytes they show. write() then turns the bytes into glyphs, cuts the font file
 * and writes the objects that describe it, the last under the number the pages already name. It
 * has to follow the last use(), since a glyph recorded later would be in neither the file nor its
 * tables.
 */
#include "host/output/pdf_fonts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

#include "host/output/font_subset.h"

namespace selvane::standin::pdf {
namespace {

/// What the font objects say of each glyph that was used.
struct Glyph {
    std::int64_t width;  ///< In thousandths of the font's units, which are thousandths of an em.
    char32_t character;
};

using Glyphs = std::map<unsigned, Glyph>;

/// As the font object writes it, in thousandths of its units.
std::int64_t writtenWidth(const FontFace& face, char code) {
    // An advance of 0.5 em is 500 font units and is kept as 500000. Whole numbers let widthOf()
    // add up widths without drift.
    return thousandths(face.advance(code) * 1000);
}

// The map holds a glyph once and in ascending order, whatever the order of the texts, so the same
// characters lead to the same subset name and tables.
Glyphs glyphsOf(const FontFace& face, const std::bitset<256>& bytes) {
    Glyphs glyphs;
    for (unsigned byte = 0; byte < bytes.size(); ++byte) {
        if (!bytes[byte]) continue;
        // Bytes come in ascending order and try_emplace keeps the first entry, so the lowest byte
        // decides for a shared glyph. A tab (0x09) is met before the blank (0x20), and would
        // otherwise make the blank's glyph read as a tab.
        const char code = static_cast<char>(byte);
        // A control character shows a blank: the glyph of the blank says what it stands for.
        glyphs.try_emplace(face.glyph(code),
                           Glyph{writtenWidth(face, code), codePoint(byte < 0x20 || byte == 0x7F ? ' ' : code)});
    }
    return glyphs;
}

/// Six capitals before a subset's name tell readers that it is one; these come from the glyphs, never by chance.
std::string subsetName(const Glyphs& glyphs, const std::string& postScriptName) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const auto& [glyph, _] : glyphs) hash = (hash ^ glyph) * 1099511628211ULL;
    std::string tag;
    // Takes base-26 digits, the lowest first: a hash of 27 would give B, B and then four times A,
    // "BBAAAA".
    for (int letter = 0; letter < 6; ++letter, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag + '+' + postScriptName;
}

// Writes one "glyph [width]" pair per glyph, so gaps in the numbering need no filling.
void appendWidths(std::string& out, const Glyphs& glyphs) {
    out += " /W [";
    for (const auto& [glyph, facts] : glyphs) {
        appendInteger(out, glyph);
        out += " [";
        appendThousandths(out, facts.width);
        out += "] ";
    }
    out += ']';
}

// The code space declares two-byte codes, matching the Identity-H encoding of the Type0 font;
// hence the four hex digits for a glyph in appendSection().
constexpr std::string_view unicodeMapStart =
    "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
    "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
    "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";

/// The characters of the glyphs from `first` to `end`, as one section of the map.
void appendSection(std::string& map, Glyphs::const_iterator first, Glyphs::const_iterator end) {
    // The count has to equal the number of entries that follow.
    appendInteger(map, std::distance(first, end));
    map += " beginbfchar\n";
    for (auto glyph = first; glyph != end; ++glyph) {
        map += '<';
        appendHex4(map, glyph->first);
        map += "> <";
        appendHex4(map, glyph->second.character);
        map += ">\n";
    }
    map += "endbfchar\n";
}

std::string unicodeMap(const Glyphs& glyphs) {
    std::string map(unicodeMapStart);
    // A section may hold at most a hundred characters.
    constexpr std::ptrdiff_t perSection = 100;
    for (auto first = glyphs.begin(); first != glyphs.end();) {
        // The smaller of the two keeps std::next from running past the end: 250 glyphs make
        // sections of 100, 100 and 50.
        const auto end = std::next(first, std::min(perSection, std::distance(first, glyphs.end())));
        appendSection(map, first, end);
        first = end;
    }
    return map + "endcmap CMapName currentdict /CMap defineresource pop end end\n";
}

void appendFontBox(std::string& out, const FontFile& font) {
    out += " /FontBBox [";
    for (const double edge : font.box) {
        appendNumber(out, edge, 0);
        out += ' ';
    }
    out += ']';
}

/// The metrics that readers place the font's lines by.
void appendMetrics(std::string& out, const FontFile& font) {
    out += " /ItalicAngle ";
    appendNumber(out, font.italicAngle);
    out += " /Ascent ";
    appendNumber(out, font.ascent, 0);
    out += " /Descent ";
    appendNumber(out, font.descent, 0);
    out += " /CapHeight ";
    appendNumber(out, font.capHeight, 0);
}

void appendDescriptor(std::string& out, const FontFile& font, const std::string& name, int file) {
    // Non-symbolic: the glyphs are those of the standard Latin characters; italic where the face slants.
    const int flags = 32 | (font.italicAngle != 0 ? 64 : 0);
    out += "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
    appendInteger(out, flags);
    appendFontBox(out, font);
    appendMetrics(out, font);
    out += " /StemV 80 /FontFile2 ";
    appendInteger(out, file);
    out += " 0 R >>";
}

/// The objects of a font besides the one that pages name.
struct FontObjects {
    int file;
    int descriptor;
    int cidFont;
    int unicode;
};

std::vector<unsigned> glyphNumbers(const Glyphs& glyphs) {
    std::vector<unsigned> numbers;
    for (const auto& [glyph, _] : glyphs) numbers.push_back(glyph);
    return numbers;
}

void writeFontFile(std::string& out, Objects& objects, int file, const FontFile& font) {
    // /Length1 is the size of the font program itself, before any compression of the stream.
    std::string length = " /Length1 ";
    appendInteger(length, std::ssize(font.bytes));
    objects.stream(out, file, font.bytes, length);
}

void writeCidFont(std::string& out, Objects& objects, const FontObjects& numbers, const std::string& name,
                  const Glyphs& glyphs) {
    objects.begin(out, numbers.cidFont);
    out += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
           " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
    appendInteger(out, numbers.descriptor);
    // /Identity takes a code as the glyph's number in the font file, which works only because the
    // subset keeps the numbers of the whole face. /DW 0 gives a glyph missing from /W no width at
    // all.
    out += " 0 R /CIDToGIDMap /Identity /DW 0";
    appendWidths(out, glyphs);
    out += " >>";
    objects.end(out);
}

void writeType0(std::string& out, Objects& objects, int type0, const FontObjects& numbers, const std::string& name) {
    objects.begin(out, type0);
    out += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [";
    appendInteger(out, numbers.cidFont);
    out += " 0 R] /ToUnicode ";
    appendInteger(out, numbers.unicode);
    out += " 0 R >>";
    objects.end(out);
}

void writeFont(std::string& out, Objects& objects, const FontFace& face, int type0, const Glyphs& glyphs) {
    const FontFile font = subsetOf(face.path, face.name, glyphNumbers(glyphs));
    // The descriptor and both font objects carry this one name.
    const std::string name = subsetName(glyphs, font.postScriptName);
    // All four numbers are reserved before anything is written, because the objects refer to each
    // other by number. Braces evaluate from left to right, so they follow the order of the fields.
    const FontObjects numbers{objects.reserve(), objects.reserve(), objects.reserve(), objects.reserve()};
    writeFontFile(out, objects, numbers.file, font);
    objects.begin(out, numbers.descriptor);
    appendDescriptor(out, font, name, numbers.file);
    objects.end(out);
    writeCidFont(out, objects, numbers, name, glyphs);
    objects.stream(out, numbers.unicode, unicodeMap(glyphs));
    writeType0(out, objects, type0, numbers, name);
}

}  // namespace

int FontSet::objectOf(Face face, Objects& objects) {
    int& object = usage_.at(static_cast<std::size_t>(face)).object;
    // Zero means that no number has been given out yet; later calls return the same one.
    if (object == 0) object = objects.reserve();
    return object;
}

// Adds the widths as the font object states them, not the exact advances, so that the sum agrees
// with how far a reader moves.
std::int64_t FontSet::widthOf(Face face, std::string_view codePage852) {
    const FontFace& faceFacts = fonts_.face(face);
    std::int64_t width = 0;
    for (const char byte : codePage852) width += writtenWidth(faceFacts, byte);
    return width;
}

void FontSet::use(Face face, std::string_view codePage852) {
    std::bitset<256>& bytes = usage_[static_cast<std::size_t>(face)].bytes;
    // Where char is signed, a byte from 0x80 up is negative and without the cast would become a
    // huge index, for which set() throws.
    for (const char byte : codePage852) bytes.set(static_cast<unsigned char>(byte));
}

void FontSet::write(std::string& out, Objects& objects) {
    for (std::size_t face = 0; face < usage_.size(); ++face) {
        const Usage& usage = usage_[face];
        // A face without a number is named by no page, so its font file is not even opened.
        if (usage.object == 0) continue;
        const FontFace& faceFacts = fonts_.face(static_cast<Face>(face));
        writeFont(out, objects, faceFacts, usage.object, glyphsOf(faceFacts, usage.bytes));
    }
}

}  // namespace selvane::standin::pdf
