#include "host/output/pdf_fonts.h"

#include <map>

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
    return thousandths(face.advance(code) * 1000);
}

Glyphs glyphsOf(const FontFace& face, const std::bitset<256>& bytes) {
    Glyphs glyphs;
    for (unsigned byte = 0; byte < bytes.size(); ++byte) {
        if (!bytes[byte]) continue;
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
    for (int letter = 0; letter < 6; ++letter, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag + '+' + postScriptName;
}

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

std::string unicodeMap(const Glyphs& glyphs) {
    std::string map =
        "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
        "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
    // A section may hold at most a hundred characters.
    constexpr std::size_t perSection = 100;
    std::size_t inSection = 0;
    for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph, ++inSection) {
        if (inSection % perSection == 0) {
            if (inSection > 0) map += "endbfchar\n";
            appendInteger(map, static_cast<std::int64_t>(std::min(perSection, glyphs.size() - inSection)));
            map += " beginbfchar\n";
        }
        map += '<';
        appendHex4(map, glyph->first);
        map += "> <";
        appendHex4(map, glyph->second.character);
        map += ">\n";
    }
    if (!glyphs.empty()) map += "endbfchar\n";
    return map + "endcmap CMapName currentdict /CMap defineresource pop end end\n";
}

void appendDescriptor(std::string& out, const FontFile& font, const std::string& name, int file) {
    // Non-symbolic: the glyphs are those of the standard Latin characters; italic where the face slants.
    const int flags = 32 | (font.italicAngle != 0 ? 64 : 0);
    out += "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
    appendInteger(out, flags);
    out += " /FontBBox [";
    for (const double edge : font.box) {
        appendNumber(out, edge, 0);
        out += ' ';
    }
    out += "] /ItalicAngle ";
    appendNumber(out, font.italicAngle);
    out += " /Ascent ";
    appendNumber(out, font.ascent, 0);
    out += " /Descent ";
    appendNumber(out, font.descent, 0);
    out += " /CapHeight ";
    appendNumber(out, font.capHeight, 0);
    out += " /StemV 80 /FontFile2 ";
    appendInteger(out, file);
    out += " 0 R >>";
}

void writeFont(std::string& out, Objects& objects, const FontFace& face, int type0, const Glyphs& glyphs) {
    std::vector<unsigned> kept;
    for (const auto& [glyph, _] : glyphs) kept.push_back(glyph);
    const FontFile font = subsetOf(face.path, face.name, kept);
    const std::string name = subsetName(glyphs, font.postScriptName);
    const int file = objects.reserve();
    const int descriptor = objects.reserve();
    const int cidFont = objects.reserve();
    const int unicode = objects.reserve();

    std::string length = " /Length1 ";
    appendInteger(length, std::ssize(font.bytes));
    objects.stream(out, file, font.bytes, length);
    objects.begin(out, descriptor);
    appendDescriptor(out, font, name, file);
    objects.end(out);

    objects.begin(out, cidFont);
    out += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
           " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
    appendInteger(out, descriptor);
    out += " 0 R /CIDToGIDMap /Identity /DW 0";
    appendWidths(out, glyphs);
    out += " >>";
    objects.end(out);
    objects.stream(out, unicode, unicodeMap(glyphs));

    objects.begin(out, type0);
    out += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [";
    appendInteger(out, cidFont);
    out += " 0 R] /ToUnicode ";
    appendInteger(out, unicode);
    out += " 0 R >>";
    objects.end(out);
}

}  // namespace

int FontSet::objectOf(Face face, Objects& objects) {
    int& object = usage_.at(static_cast<std::size_t>(face)).object;
    if (object == 0) object = objects.reserve();
    return object;
}

std::int64_t FontSet::widthOf(Face face, std::string_view codePage852) {
    const FontFace& faceFacts = fonts_.face(face);
    std::int64_t width = 0;
    for (const char byte : codePage852) width += writtenWidth(faceFacts, byte);
    return width;
}

void FontSet::use(Face face, std::string_view codePage852) {
    std::bitset<256>& bytes = usage_[static_cast<std::size_t>(face)].bytes;
    for (const char byte : codePage852) bytes.set(static_cast<unsigned char>(byte));
}

void FontSet::write(std::string& out, Objects& objects) {
    for (std::size_t face = 0; face < usage_.size(); ++face) {
        const Usage& usage = usage_[face];
        if (usage.object == 0) continue;
        const FontFace& faceFacts = fonts_.face(static_cast<Face>(face));
        writeFont(out, objects, faceFacts, usage.object, glyphsOf(faceFacts, usage.bytes));
    }
}

}  // namespace selvane::standin::pdf
