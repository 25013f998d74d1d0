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

    /// Some lines have been printed.
    bool started() const { return progress_.linesDone > 0; }
    bool finished() const { return progress_.finished; }

private:
    Text text_;
    TextColumn column_;
    TextProgress progress_;
};

/// A continued text as a section of its own.
Section continuedText(Text text, TextColumn column, double lowestY);

}  // namespace selvane
