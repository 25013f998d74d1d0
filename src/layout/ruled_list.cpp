/*
 * Lays rows out page by page with their rules, sums and foot. `printList` runs a `RuledList` as
 * the one section of a `PageFlow`, which calls `fillPage` for each page. `placeRow` tests and
 * places a row, and `finishRow` runs its tail and then moves the cursor. The cursor stays on a row
 * until its tail is done, so a tail can resume on the next page.
 */
#include "layout/ruled_list.h"

#include <utility>

namespace selvane {
namespace {

/// No foot is taller, so a row that ends higher needs no measuring.
constexpr double tallestFoot = 700;

void drawIfAny(const Draw& draw, Page& page) {
    if (draw) draw(page);
}

}  // namespace

Section RuledList::section() {
    return [this](Page& page) { return fillPage(page); };
}

std::function<void()> RuledList::bookmark() {
    return [this, rewindRows = rows_.bookmark(), state = state_, tail = tail_] {
        rewindRows();
        state_ = state;
        tail_ = tail;
    };
}

Progress RuledList::fillPage(Page& page) {
    // An unfinished tail keeps the cursor off the end, so nothing is lost by stopping here.
    if (rows_.atEnd() && layout_.whenEmpty == WhenEmpty::Nothing) return Progress::Done;

    state_.sums.turnPage();
    drawIfAny(layout_.ruling.top, page);
    bool room = !tail_ || finishRow(page);
    while (room && !rows_.atEnd()) room = page.isAbove(layout_.threshold) && placeRow(page);
    drawIfAny(layout_.ruling.bottom, page);

    // Set before the foot, which may print differently on the last page.
    state_.more = !rows_.atEnd();
    if (layout_.foot) layout_.foot(page, state_);
    return state_.more ? Progress::NeedsPage : Progress::Done;
}

/// False when the page is full.
bool RuledList::placeRow(Page& page) {
    std::optional<Row> row = rows_.row(state_.rowsPrinted + 1);
    if (!row) {
        rows_.advance();
        return true;
    }
    // The first row of a page is never refused, or one taller than the field would wait for ever.
    if (!page.fresh() && ((layout_.accepts && !layout_.accepts(page, *row)) || !staysOnField(page, *row))) return false;

    // Taken before drawing, which may move y. A counting pass skips the drawing but lowers y
    // alike, so its pages break in the same places.
    const double bottom = page.y - row->height;
    if (!page.counting) drawIfAny(row->draw, page);
    page.y = bottom;
    page.markUsed();
    state_.sums.page += row->amounts;
    ++state_.rowsPrinted;
    if (row->placed) row->placed();
    tail_ = std::move(row->tail);
    return finishRow(page);
}

/// An item is left only when its tail is complete.
bool RuledList::finishRow(Page& page) {
    const bool complete = !tail_ || tail_(page) == Progress::Done;
    drawIfAny(layout_.ruling.afterRow, page);
    if (complete) {
        tail_ = nullptr;
        rows_.advance();
    }
    return complete;
}

bool RuledList::staysOnField(const Page& page, const Row& row) const {
    const double needed = row.height - (layout_.overhangOf ? layout_.overhangOf(row) : layout_.overhang);
    // A row of 60 with an overhang of 10 needs 50; with room for 750 the foot is not measured.
    if (page.hasRoomFor(needed + tallestFoot)) return true;
    if (!layout_.foot) return page.hasRoomFor(needed);

    ListState after = state_;
    after.sums.page += row.amounts;
    ++after.rowsPrinted;
    const auto rewind = rows_.bookmark();
    // Steps ahead only to learn whether anything follows, then goes back, so the cursor is
    // unchanged for the caller.
    rows_.advance();
    after.more = !rows_.atEnd();
    rewind();
    return page.hasRoomFor(needed + page.heightOf([&](Page& trial) { layout_.foot(trial, after); }));
}

ListState printList(Page& page, PageFrame frame, RowSource rows, ListLayout layout) {
    // Without this, `PageFlow` would still draw the frame's head for an empty list.
    if (rows.atEnd() && layout.whenEmpty == WhenEmpty::Nothing) return {};

    RuledList list(std::move(rows), std::move(layout));
    frame.rewind = bookmarkIn(list);
    PageFlow(page, std::move(frame)).print({list.section()});
    return list.state();
}

}  // namespace selvane
