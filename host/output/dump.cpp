/*
 * Turns a sheet into text lines that can be compared between runs. dumpSheet writes the heading,
 * then goes through boxes, images, lines and texts in that fixed order, and an overload of
 * describe builds each item's line out of small pieces.
 */
#include "host/output/dump.h"

#include "platform/numbers.h"

namespace selvane::standin {
namespace {

// Every piece of a line brings the blank that goes before it.

std::string numbers(std::initializer_list<double> values) {
    std::string all;
    // Rounding comes first, so that noise in the last places of a double does not make equal
    // layouts differ.
    for (const double value : values) all += ' ' + STRTRIM(ZAOKRAGLIJ(value)).bytes();
    return all;
}

std::string place(const Rect& box) {
    return numbers({box.left, box.bottom, box.right, box.top});
}

// An unset flag adds nothing, not even its blank.
std::string flag(bool set, const std::string& word) {
    return set ? ' ' + word : "";
}

std::string escaped(char c) {
    constexpr std::string_view digits = "0123456789abcdef";
    // A plain char may be signed; bytes from 128 up would then be negative and pass for control
    // characters below.
    const auto byte = static_cast<unsigned char>(c);
    // A line break, byte 10, becomes \x0a, which keeps every item on one line.
    if (byte < ' ') return {'\\', 'x', digits[byte / 16], digits[byte % 16]};
    // Escaping the quote and the backslash itself keeps the end of the text unambiguous.
    if (c == '"' || c == '\\') return {'\\', c};
    return {c};
}

std::string inQuotes(const Text& text, int blanksBefore = 0, int blanksAfter = 0) {
    // Blanks that the item merely counts are written out again inside the quotes, where they can
    // be seen.
    std::string bytes(blanksBefore, ' ');
    for (const char c : text.bytes()) bytes += escaped(c);
    bytes.append(blanksAfter, ' ');
    return " \"" + Text::fromBytes(std::move(bytes)).utf8() + '"';
}

std::string describe(const BoxItem& box) {
    return " box" + place(box.field) + flag(box.framed, "frame") + flag(box.fill.has_value(), "fill");
}

std::string describe(const ImageItem& image) {
    return " image" + place(image.field) + inQuotes(image.label);
}

std::string describe(const LineItem& line) {
    const auto& [from, to] = line.field;
    return " line" + numbers({from.x, from.y, to.x, to.y}) + flag(line.stroke == Stroke::Thick, "thick") +
           flag(line.stroke == Stroke::Hairline, "hairline");
}

std::string describe(const TextItem& item) {
    const bool bold = item.face == Face::Bold || item.face == Face::BoldItalic;
    const bool italic = item.face == Face::Italic || item.face == Face::BoldItalic;
    return " text" + place(item.field) + flag(item.style.align == Align::Right, "right") +
           flag(item.style.align == Align::Centre, "centre") + flag(bold, "bold") + flag(italic, "italic") +
           flag(item.clip.has_value(), "clipped") + inQuotes(item.text, item.blanksBefore, item.blanksAfter);
}

}  // namespace

std::string dumpSheet(const Sheet& sheet, int sheetNumber) {
    const std::string number = std::to_string(sheetNumber);
    std::string lines = number + " sheet" + numbers({sheet.size.width, sheet.size.height}) + " page " +
                        std::to_string(sheet.pageNumber) + '\n';
    // The item's type picks the describe overload, so a new kind of item needs an overload and a
    // call below.
    const auto list = [&](const auto& items) {
        for (const auto& item : items) lines += number + describe(item) + '\n';
    };
    list(sheet.boxes);
    list(sheet.images);
    list(sheet.lines);
    list(sheet.texts);
    return lines;
}

}  // namespace selvane::standin
