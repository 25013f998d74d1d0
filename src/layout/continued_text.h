#pragma once

#include "layout/page_flow.h"

namespace selvane {

struct TextColumn {
    double x = 0;
    double width = 0;
    double height = 0;  ///< Of the font.
    double step = 0;    ///< From line to line; by default the font's height.
    TextStyle style;
};

/// A text that is printed line by line down to a limit, and goes on from there on the next page.
class ContinuedText {
public:
    ContinuedText(Text text, TextColumn column);

    /// Prints the lines that end at or above `lowestY` plus the page's reserve, and lowers y by them.
    /// A fresh page takes one line at least. A blank text has no lines.
    Progress print(Page& page, double lowestY);
    /// Prints lines while the y before each, where the line above it ended, is above `room` plus the page's reserve.
    /// The last line may end below it, so that y is at or below the room after a stop and the page can end there.
    /// A fresh page takes one line at least.
    Progress printWhileAbove(Page& page, double room);

    /// Some lines have been printed.
    bool started() const { return linesDone_ > 0; }
    bool finished() const { return finished_; }

private:
    Text piece(std::size_t index) const;
    /// Hands the limit to the printer library, which places a line while its top is above it.
    Progress printWhileTopAbove(Page& page, double limit);

    Text text_;
    TextColumn column_;
    /// No line runs across a line break, so the text is handed to the printer library in pieces that end at one:
    /// it then never passes over more than the lines of one piece, and a long text costs time in step with its length.
    std::vector<std::size_t> pieceStarts_;
    std::size_t piece_ = 0;
    int pieceLinesDone_ = 0;
    int linesDone_ = 0;
    bool finished_ = false;
};

/// A continued text as a section of its own.
Section continuedText(Text text, TextColumn column, double lowestY);

}  // namespace selvane
