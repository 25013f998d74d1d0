/*
 * Places texts one below another and keeps the y below the last one. In Measure mode the same
 * calls move the cursor by the same rules but draw nothing, so a block can learn its height before
 * it is printed.
 */
#include "common/parties/line_cursor.h"

namespace selvane::parties {
namespace {

Text captionText(Host& host, Captions captions, const Text& text) {
    return captions == Captions::Translated ? host.TXTTRANSLATE(text) : text;
}

}  // namespace

Text labelledValue(Host& host, Captions captions, const Text& caption, const Text& value) {
    return value.blank() ? Text() : captionText(host, captions, caption) + ": " + value.trimmed();
}

Text LineCursor::caption(const Text& text) const {
    return captionText(host(), captions_, text);
}

Text LineCursor::labelled(const Text& caption, const Text& value) const {
    return labelledValue(host(), captions_, caption, value);
}

void LineCursor::line(const Text& text) {
    if (printing()) canvas_.text(nextBox(), text.trimmed());
    // The move does not depend on the mode; otherwise a measured block would come out shorter than
    // the printed one.
    skip(area_.lineHeight);
}

void LineCursor::optionalLine(const Text& text) {
    if (!text.blank()) line(text);
}

void LineCursor::row(const std::vector<RowItem>& items) {
    // Fixed before the loop, so that all items stand on the same line; the cursor moves once,
    // after the last.
    const TextBox box = nextBox();
    bool placed = false;
    for (const RowItem& item : items) {
        if (item.text.blank()) continue;
        if (printing()) canvas_.text({box.x + item.indent, box.y, item.width, box.height}, item.text.trimmed());
        placed = true;
    }
    if (placed) skip(area_.lineHeight);
}

void LineCursor::paragraph(const Text& text) {
    const Text trimmed = text.trimmed();
    // The text decides how far the cursor moves: printing reports the height used, and measuring
    // asks for it with the same box and text.
    skip(printing() ? canvas_.paragraph(nextBox(), trimmed) : canvas_.paragraphHeight(nextBox(), trimmed));
}

void LineCursor::freeText(const Text& text) {
    const Text trimmed = text.trimmed();
    skip(printing() ? canvas_.wrapped(nextBox(), trimmed) : canvas_.wrappedHeight(nextBox(), trimmed));
}

}  // namespace selvane::parties
