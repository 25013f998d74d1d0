#pragma once

#include "layout/row.h"

namespace selvane {

/// How far a list has come.
struct ListState {
    RunningSums sums;
    int rowsPrinted = 0;
    bool more = false;  ///< Another page of the list follows this one.
};

enum class WhenEmpty {
    Nothing,     ///< No head, no rules, no foot.
    EmptyTable,  ///< One page with all of them.
};

struct ListLayout {
    /// A row starts only while y is above this, unless it is the first of its page.
    double threshold = 0;
    /// A printout's own further test of a measured row; false sends it to the next page.
    std::function<bool(const Page&, const Row&)> accepts;
    Ruling ruling;
    /// Under the table on every page: its sum rows. Near the bottom it is also run to be measured, since a row waits
    /// for the next page when it or the foot would end below the field; so it must do nothing but draw. It is measured
    /// with the state that the candidate row would leave, while the area still stands on that row: a foot must read
    /// the list's state and the page alone, never the area.
    std::function<void(Page&, const ListState&)> foot;
    WhenEmpty whenEmpty = WhenEmpty::Nothing;
    /// How far the last row of a page, or the foot, may reach below the field into the margin.
    double overhang = 0;
    /// The same for each row by itself, in `overhang`'s place: for a list whose short rows may go further.
    std::function<double(const Row&)> overhangOf;
};

/// Rows, their rules and their sums, page by page: a section for a `PageFlow`.
class RuledList {
public:
    RuledList(RowSource rows, ListLayout layout) : rows_(std::move(rows)), layout_(std::move(layout)) {}

    /// It refers to the list.
    Section section();
    const ListState& state() const { return state_; }
    /// For `bookmarkIn`.
    std::function<void()> bookmark();

private:
    Progress fillPage(Page& page);
    bool placeRow(Page& page);
    bool finishRow(Page& page);
    bool staysOnField(const Page& page, const Row& row) const;

    RowSource rows_;
    ListLayout layout_;
    ListState state_;
    Section tail_;
};

/// Prints a list from the top of the present page, split or not, and gives its final state. The page is left under
/// the last foot.
ListState printList(Page& page, PageFrame frame, RowSource rows, ListLayout layout);

}  // namespace selvane
