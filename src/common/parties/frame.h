#pragma once

#include "common/parties/line_cursor.h"

// The frames and title rules of the party blocks.
namespace selvane::parties {

/// Between a frame's top or bottom edge and the text.
inline constexpr double framePadding = 20;
/// The x at which a logo beside a framed block begins.
inline constexpr double logoLeft = 20;

/// The text area of every framed block but the seller's, whose insets differ.
BlockPlace insetArea(BlockPlace place);

/// The title stands in the frame's top edge: it asks neither for a plain box nor for no frame.
bool breaksFrame(const Text& title);

struct Frame {
    Text title;
    bool aroundLogo = false;
};

/// Frames the lines that the cursor has set.
void drawFrame(const LineCursor& lines, const Frame& frame);

enum class TitleRule { Without, With };

/// Draws the title of an unframed block on the cursor's next line, and leaves it to the caller to take that line.
void drawTitle(const LineCursor& lines, const Text& title, TitleRule rule);

}  // namespace selvane::parties
