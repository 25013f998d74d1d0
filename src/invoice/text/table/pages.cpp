/*
 * Decides whether a block still fits on the last page, and adds it there.
 */
#include "invoice/text/table/pages.h"

namespace selvane::textmode {

TextPaper TextPaper::of(const Host& host) {
    const int width = host[IglowaSzerokoscZMarginesem];
    if (width < 1) throw Error("IglowaSzerokoscZMarginesem: a line must hold at least one character");
    // Continuity comes from IglowaWysokosc and the height from another setting, so the two can
    // differ.
    return {.width = width, .height = host[IglowaWysokoscZMarginesem], .continuous = host[IglowaWysokosc] < 0};
}

void TextPages::beginPage() {
    pages_.emplace_back();
    fresh_ = true;
}

void TextPages::addHeading(const Lines& lines) {
    if (pages_.empty()) throw Error("no text page has been begun");
    append(pages_.back(), lines);
}

void TextPages::place(const Lines& lines) {
    addHeading(lines);
    fresh_ = false;
}

bool TextPages::takesRow(int height) const {
    // With 55 of 60 lines used, five more pass here but not in takesBlock, which wants one left
    // over.
    return used() + height <= paper_.height || fresh_ || paper_.continuous;
}

bool TextPages::takesBlock(int height) const {
    return used() + height < paper_.height || fresh_ || paper_.height < 0;
}

bool TextPages::placeAtRight(const Lines& block, Gap gap) {
    // The 2 is the gap and the free line: on 60 lines, a block of three fits after at most 55.
    if (!takesRow(heightOf(block) + 2)) return false;

    Lines lines;
    if (gap == Gap::BlankLine) lines.emplace_back();
    for (const Text& line : block) lines.push_back(blanks(paper_.width - widthOf(line)) + line);
    place(lines);
    return true;
}

}  // namespace selvane::textmode
