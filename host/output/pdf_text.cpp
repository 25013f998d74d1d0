#include "host/output/pdf_content.h"

// The texts of a sheet: one text object for all of them but those that a clip cuts, each moved from the one before.
namespace selvane::standin::pdf {

void SheetContent::texts(std::span<const TextItem> texts, Objects& objects) {
    if (texts.empty()) return;
    out_ += "0 g\n";
    const std::optional<Rect>* clip = nullptr;
    for (const TextItem& item : texts) {
        if (item.fontSize <= 0 || item.stretch <= 0 || item.text.empty()) continue;
        if (clip == nullptr || item.clip != *clip) {
            startTextObject(clip, item.clip);
            clip = &item.clip;
        }
        text(item, objects);
    }
    if (clip == nullptr) return;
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

void SheetContent::text(const TextItem& item, Objects& objects) {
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
    out_ += " Td (";
    text_.x = x;
    text_.y = y;

    const FontFace& face = fonts_.face(item.face);
    const std::string& bytes = item.text.bytes();
    for (const char byte : bytes) appendGlyphCode(out_, face.glyph(byte));
    fonts_.use(item.face, bytes);
    out_ += ") Tj\n";
}

}  // namespace selvane::standin::pdf
