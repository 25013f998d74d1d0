/*
 * Draws the frames of party blocks and the titles that interrupt a rule. Positions come from a
 * LineCursor that is only read: its area gives the top and sides, its current y the bottom, so
 * drawFrame must follow the last line of text. Larger y is higher on the page.
 */
#include "common/parties/frame.h"

#include <cmath>

namespace selvane::parties {
namespace {

constexpr double sidePadding = 15;
constexpr double frameTitleIndent = 75;
constexpr double ruleTitleIndent = 100;

struct Title {
    Text text;
    double x = 0;
    double middle = 0;  ///< The y of the rule that the title breaks.
};

double titleHeight(const LineCursor& lines) {
    // A title is a fifth higher than the text: 60 for lines of 50.
    return std::floor(lines.area().lineHeight * 12 / 10);
}

void drawTitleText(const LineCursor& lines, const Title& title) {
    lines.canvas().text({title.x, title.middle - lines.area().lineHeight / 2, 0, titleHeight(lines)}, title.text);
}

void drawBrokenRule(const LineCursor& lines, const Title& title, double left, double right) {
    const Canvas& canvas = lines.canvas();
    // Measured at the height that drawTitleText uses; with another one the right part of the rule
    // would run into the title or leave a gap.
    const double titleEnd = title.x + canvas.textWidth(titleHeight(lines), title.text);
    canvas.line({left, title.middle}, {title.x, title.middle});
    drawTitleText(lines, title);
    canvas.line({titleEnd, title.middle}, {right, title.middle});
}

}  // namespace

BlockPlace insetArea(BlockPlace place) {
    // The padding taken off y here is what drawFrame adds back for the top edge, so the two must
    // change together.
    return {place.x + 20, place.y - framePadding, place.width - 20, place.lineHeight};
}

bool breaksFrame(const Text& title) {
    return !title.blank() && title != noFrame;
}

void drawFrame(const LineCursor& lines, const Frame& frame) {
    const Canvas& canvas = lines.canvas();
    const BlockPlace& area = lines.area();
    const double contentLeft = frame.aroundLogo ? logoLeft : area.x;
    const double left = contentLeft - sidePadding;
    const double right = area.x + area.width + sidePadding;
    const double top = area.y + framePadding;
    const double bottom = lines.y() - framePadding;

    // A blank title gets its box here and then leaves at the next check, as does noFrame, which
    // gets nothing.
    if (frame.title.blank()) canvas.box({left, top}, {right, bottom});
    if (!breaksFrame(frame.title)) return;
    drawBrokenRule(lines, {lines.caption(frame.title), contentLeft + frameTitleIndent, top}, left, right);
    canvas.line({right, bottom}, {right, top});
    canvas.line({left, bottom}, {left, top});
    canvas.line({left, bottom}, {right, bottom});
}

void drawTitle(const LineCursor& lines, const Text& title, TitleRule rule) {
    const BlockPlace& area = lines.area();
    // The rule runs through the middle of the cursor's next line: with y at 1000 and lines of 50,
    // at 975.
    const Title placed{title, area.x + ruleTitleIndent, lines.y() - area.lineHeight / 2};
    if (rule == TitleRule::With) {
        drawBrokenRule(lines, placed, area.x, area.x + area.width);
    } else {
        drawTitleText(lines, placed);
    }
}

}  // namespace selvane::parties
