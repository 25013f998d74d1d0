#pragma once

#include "common/parties/block.h"

namespace selvane::parties {

/// "Caption: value", the value trimmed; "" when it is blank.
Text labelledValue(Host& host, Captions captions, const Text& caption, const Text& value);

/// A text that shares its line with others.
struct RowItem {
    double indent = 0;
    double width = 0;
    Text text;
};

/// Sets the lines of a party block one below another. Every text is trimmed.
class LineCursor {
public:
    enum class Mode { Print, Measure };

    LineCursor(Canvas canvas, BlockPlace area, Captions captions, Mode mode = Mode::Print)
        : canvas_(std::move(canvas)), area_(area), y_(area.y), captions_(captions), mode_(mode) {}

    const Canvas& canvas() const { return canvas_; }
    Host& host() const { return canvas_.host(); }
    /// The text area as it was given; its y is the top of the first line.
    const BlockPlace& area() const { return area_; }
    /// Below the last line.
    double y() const { return y_; }
    double height() const { return area_.y - y_; }

    /// A caption or title in the block's language.
    Text caption(const Text& text) const;
    /// `labelledValue` in the block's language.
    Text labelled(const Text& caption, const Text& value) const;

    void skip(double height) { y_ -= height; }
    /// Takes a line even when the text is blank.
    void line(const Text& text);
    void optionalLine(const Text& text);
    /// The items that are not blank, side by side; a row without any takes no room.
    void row(const std::vector<RowItem>& items);
    /// Wraps at the area's width and at line breaks.
    void paragraph(const Text& text);
    /// The same for a text that is nobody's stored name.
    void freeText(const Text& text);

private:
    TextBox nextBox() const { return {area_.x, y_ - area_.lineHeight, area_.width, area_.lineHeight}; }
    bool printing() const { return mode_ == Mode::Print; }

    Canvas canvas_;
    BlockPlace area_;
    double y_;
    Captions captions_;
    Mode mode_;
};

}  // namespace selvane::parties
