#include "host/output/pdf_content.h"

#include <algorithm>
#include <cmath>

// The texts of a sheet: one text object for all of them but those that a clip cuts, each moved from the one before.
namespace selvane::standin::pdf {
namespace {

/// The part of the sheet that a text may show on.
Rect visibleArea(const TextItem& item, Size sheet) {
    Rect area{0, 0, sheet.width, sheet.height};
    if (!item.clip) return area;
    return {std::max(area.left, item.clip->left), std::max(area.bottom, item.clip->bottom),
            std::min(area.right, item.clip->right), std::min(area.top, item.clip->top)};
}

/// Where the last glyph of `item` ends, on the paper.
double rightOf(const FontFace& face, const TextItem& item) {
    double x = item.paper.left;
    for (const char byte : item.text.bytes()) x += face.advance(byte) * item.fontSize * item.stretch;
    return x;
}

/// Whether no glyph of `item`, which ends at `right`, reaches out of `area`, as far as the font's glyphs reach.
bool liesWithin(const FontFace& face, const TextItem& item, double right, const Rect& area) {
    const FontFace::Box& reach = face.reach;
    return item.paper.left + reach.left * item.fontSize * item.stretch > area.left &&
           right + reach.right * item.fontSize * item.stretch < area.right &&
           item.baseline + reach.bottom * item.fontSize > area.bottom &&
           item.baseline + reach.top * item.fontSize < area.top;
}

/// Whether a glyph of `item` with the outline's box `box`, which advances from `x` to `next`, shows in `area`.
bool isShown(const FontFace::Box& box, const TextItem& item, double x, double next, const Rect& area) {
    if (box.empty())
        return next > area.left && x < area.right && item.baseline >= area.bottom && item.baseline < area.top;
    return x + box.right * item.fontSize * item.stretch > area.left &&
           x + box.left * item.fontSize * item.stretch < area.right &&
           item.baseline + box.top * item.fontSize > area.bottom &&
           item.baseline + box.bottom * item.fontSize < area.top;
}

/// `size` in thousandths.
void appendFontOperator(std::string& out, int font, std::int64_t size) {
    out += "/F";
    appendInteger(out, font);
    out += ' ';
    appendThousandths(out, size);
    out += " Tf\n";
}

/// The codes are made up in a buffer and appended a stretch at a time, not glyph by glyph.
inline void appendCodes(std::string& out, const FontFace& face, std::string_view glyphs) {
    char codes[256];
    char* end = codes;
    for (const char byte : glyphs) {
        if (end > std::end(codes) - maxGlyphCode) {
            out.append(codes, end - codes);
            end = codes;
        }
        end = putGlyphCode(end, face.glyph(byte));
    }
    out.append(codes, end - codes);
}

}  // namespace

/// Glyphs that lie wholly off the sheet or outside the clip show nothing, but readers would still find them: a split
/// sheet's title, written whole on both sheets, would be read twice. A glyph is kept where its outline's box meets
/// the area that it may show on; a blank, which has none, where its advance does on the baseline.
SheetContent::GlyphRun SheetContent::visibleGlyphs(const TextItem& item, Size sheet) {
    if (item.fontSize <= 0 || item.stretch <= 0 || item.text.empty()) return {};
    const Rect area = visibleArea(item, sheet);
    const FontFace& face = fonts_.face(item.face);
    const double right = rightOf(face, item);
    // Most texts lie well within the sheet and have no clip.
    if (liesWithin(face, item, right, area)) return {.first = 0, .end = item.text.bytes().size(), .right = right};
    return glyphsWithin(face, item, area);
}

SheetContent::GlyphRun SheetContent::glyphsWithin(const FontFace& face, const TextItem& item, const Rect& area) {
    const std::string& bytes = item.text.bytes();
    GlyphRun run{.first = bytes.size()};
    double x = item.paper.left;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const double next = x + face.advance(bytes[i]) * item.fontSize * item.stretch;
        if (isShown(face.box(bytes[i]), item, x, next, area))
            run = {.first = std::min(run.first, i), .end = i + 1, .right = next};
        x = next;
    }
    return run;
}

void SheetContent::texts(const Sheet& sheet, Objects& objects) {
    shownTexts_.clear();
    for (const TextItem& item : sheet.texts) {
        const GlyphRun run = visibleGlyphs(item, sheet.size);
        if (!run.empty()) shownTexts_.push_back({&item, run});
    }
    if (shownTexts_.empty()) return;
    out_ += "0 g\n";
    const std::optional<Rect>* clip = nullptr;
    for (std::size_t i = 0; i < shownTexts_.size(); ++i) {
        const TextItem& item = *shownTexts_[i].item;
        if (clip == nullptr || item.clip != *clip) {
            startTextObject(clip, item.clip);
            clip = &item.clip;
        }
        text(shownTexts_[i], i + 1 < shownTexts_.size() ? shownTexts_[i + 1].item : nullptr, objects);
    }
    out_ += clip->has_value() ? "ET Q\n" : "ET\n";
}

/// `clip` is the one that the text object was started with.
void SheetContent::endTextObject(const std::optional<Rect>& clip) {
    out_ += "ET\n";
    if (!clip) return;
    out_ += "Q\n";
    // The font, its size and its scale are what they were before the clip, which may not be what was set last.
    text_ = {.scale = -1};
}

/// A clip cannot change within a text object, and only restoring the state that it was set in undoes it.
void SheetContent::startTextObject(const std::optional<Rect>* previous, const std::optional<Rect>& clip) {
    if (previous != nullptr) endTextObject(*previous);
    if (clip) {
        out_ += "q ";
        appendRectangle(*clip);
        out_ += " re W n\n";
    }
    out_ += "BT\n";
    text_.x = text_.y = 0;
}

void SheetContent::text(const ShownText& shown, const TextItem* next, Objects& objects) {
    const TextItem& item = *shown.item;
    setFont(item, objects);
    setScale(item);
    moveTo(item);
    const bool skips = shown.run.first > 0;
    if (skips) skipGlyphs(item, shown.run.first);
    out_ += '(';
    appendShown(shown, next);
    out_ += skips ? ")] TJ\n" : ") Tj\n";
}

// The steps of a text run for every text of every page: inline, they cost what one function did.
inline void SheetContent::setFont(const TextItem& item, Objects& objects) {
    const int font = fonts_.objectOf(item.face, objects);
    const std::int64_t size = thousandths(item.fontSize);
    if (font == text_.font && size == text_.size) return;
    addOnce(fontsUsed_, font);
    appendFontOperator(out_, font, size);
    text_.font = font;
    text_.size = size;
}

inline void SheetContent::setScale(const TextItem& item) {
    const std::int64_t scale = thousandths(item.stretch * 100);
    if (scale == text_.scale) return;
    appendThousandths(out_, scale);
    out_ += " Tz\n";
    text_.scale = scale;
}

inline void SheetContent::moveTo(const TextItem& item) {
    const std::int64_t x = hundredths(item.paper.left);
    const std::int64_t y = hundredths(item.baseline);
    appendHundredths(out_, x - text_.x);
    out_ += ' ';
    appendHundredths(out_, y - text_.y);
    out_ += " Td ";
    text_.x = x;
    text_.y = y;
}

/// The glyphs left out still move the rest by their widths, as the font's widths give them.
inline void SheetContent::skipGlyphs(const TextItem& item, std::size_t count) {
    out_ += "[-";
    appendThousandths(out_, fonts_.widthOf(item.face, std::string_view(item.text.bytes()).substr(0, count)));
}

inline void SheetContent::appendShown(const ShownText& shown, const TextItem* next) {
    const TextItem& item = *shown.item;
    const FontFace& face = fonts_.face(item.face);
    const std::string_view glyphs =
        std::string_view(item.text.bytes()).substr(shown.run.first, shown.run.end - shown.run.first);
    appendCodes(out_, face, glyphs);
    fonts_.use(item.face, glyphs);
    if (next != nullptr && endsWord(item, shown.run.right, *next)) {
        appendGlyphCode(out_, face.glyph(' '));
        fonts_.use(item.face, " ");
    }
}

/// Readers that take the texts in the order of their operators, not by where the glyphs land, join a text to the
/// next one unless a blank stands between them. A text ends a word where the next one does not go on with it on the
/// same line as a viewer sees it: where it starts further on than a word break, or anywhere but to its right; yet
/// not on a line below, where every reader starts a line anyway. `end` is where its last glyph ends.
bool SheetContent::endsWord(const TextItem& item, double end, const TextItem& next) {
    if (next.baseline <= item.baseline - std::max(item.fontSize, next.fontSize)) return false;
    const bool sameLine = std::abs(next.baseline - item.baseline) < 0.3 * item.fontSize;
    const double gap = next.paper.left - end;
    return !sameLine || gap < 0 || gap > wordBreak * item.fontSize;
}

}  // namespace selvane::standin::pdf
