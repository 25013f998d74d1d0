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

}  // namespace

/// Glyphs that lie wholly off the sheet or outside the clip show nothing, but readers would still find them: a split
/// sheet's title, written whole on both sheets, would be read twice. A glyph is kept where its outline's box meets
/// the area that it may show on; a blank, which has none, where its advance does on the baseline.
SheetContent::GlyphRun SheetContent::visibleGlyphs(const TextItem& item, Size sheet) {
    GlyphRun run;
    if (item.fontSize <= 0 || item.stretch <= 0 || item.text.empty()) return run;
    const Rect area = visibleArea(item, sheet);
    const FontFace& face = fonts_.face(item.face);
    const std::string& bytes = item.text.bytes();
    double x = item.paper.left;
    for (const char byte : bytes) x += face.advance(byte) * item.fontSize * item.stretch;
    // Most texts lie well within the sheet and have no clip.
    const FontFace::Box& reach = face.reach;
    if (item.paper.left + reach.left * item.fontSize * item.stretch > area.left &&
        x + reach.right * item.fontSize * item.stretch < area.right &&
        item.baseline + reach.bottom * item.fontSize > area.bottom &&
        item.baseline + reach.top * item.fontSize < area.top) {
        return {.first = 0, .end = bytes.size(), .right = x};
    }
    x = item.paper.left;
    run.first = bytes.size();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const double next = x + face.advance(bytes[i]) * item.fontSize * item.stretch;
        const FontFace::Box& box = face.box(bytes[i]);
        const bool shown =
            box.empty() ? next > area.left && x < area.right && item.baseline >= area.bottom && item.baseline < area.top
                        : x + box.right * item.fontSize * item.stretch > area.left &&
                              x + box.left * item.fontSize * item.stretch < area.right &&
                              item.baseline + box.top * item.fontSize > area.bottom &&
                              item.baseline + box.bottom * item.fontSize < area.top;
        if (shown) {
            run.first = std::min(run.first, i);
            run.end = i + 1;
            run.right = next;
        }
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

/// A clip cannot change within a text object, and only restoring the state that it was set in undoes it.
void SheetContent::startTextObject(const std::optional<Rect>* previous, const std::optional<Rect>& clip) {
    if (previous != nullptr) out_ += "ET\n";
    if (previous != nullptr && previous->has_value()) {
        out_ += "Q\n";
        // The font, its size and its scale are what they were before the clip, which may not be what was set last.
        text_ = {.scale = -1};
    }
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
    const int font = fonts_.objectOf(item.face, objects);
    const std::int64_t size = thousandths(item.fontSize);
    if (font != text_.font || size != text_.size) {
        addOnce(fontsUsed_, font);
        out_ += "/F";
        appendInteger(out_, font);
        out_ += ' ';
        appendThousandths(out_, size);
        out_ += " Tf\n";
        text_.font = font;
        text_.size = size;
    }
    const std::int64_t scale = thousandths(item.stretch * 100);
    if (scale != text_.scale) {
        appendThousandths(out_, scale);
        out_ += " Tz\n";
        text_.scale = scale;
    }
    const std::int64_t x = hundredths(item.paper.left);
    const std::int64_t y = hundredths(item.baseline);
    appendHundredths(out_, x - text_.x);
    out_ += ' ';
    appendHundredths(out_, y - text_.y);
    out_ += " Td ";
    text_.x = x;
    text_.y = y;

    const FontFace& face = fonts_.face(item.face);
    const std::string_view glyphs = std::string_view(item.text.bytes()).substr(0, shown.run.end);
    const bool skips = shown.run.first > 0;
    if (skips) {
        // The glyphs left out still move the rest by their widths, as the font's widths give them.
        out_ += "[-";
        appendThousandths(out_, fonts_.widthOf(item.face, glyphs.substr(0, shown.run.first)));
    }
    out_ += '(';
    // The codes are made up in a buffer and appended a stretch at a time, not glyph by glyph.
    char codes[256];
    char* end = codes;
    for (const char byte : glyphs.substr(shown.run.first)) {
        if (end > std::end(codes) - maxGlyphCode) {
            out_.append(codes, end - codes);
            end = codes;
        }
        end = putGlyphCode(end, face.glyph(byte));
    }
    out_.append(codes, end - codes);
    fonts_.use(item.face, glyphs.substr(shown.run.first));
    if (next != nullptr && endsWord(item, shown.run.right, *next)) {
        appendGlyphCode(out_, face.glyph(' '));
        fonts_.use(item.face, " ");
    }
    out_ += skips ? ")] TJ\n" : ") Tj\n";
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
