#pragma once

#include <vector>

#include "layout/page.h"
#include "platform/area.h"

namespace selvane {

enum class Progress { Done, NeedsPage };

/// Prints what fits and says whether it is done; if not, it is called again on the next page. It calls
/// `Page::markUsed` when it has placed something, which on a fresh page it must do.
using Section = std::function<Progress(Page&)>;

/// A section that is never divided: it waits for the next page unless `fits`.
Section keptWhole(std::function<bool(const Page&)> fits, Draw draw);
/// The same for a block that needs `height` of room.
Section keptWhole(double height, Draw draw);
/// The same for a block that moves only when it would end below the field. `draw` is run once more to measure it.
Section keptOnField(Draw draw);
/// A section without a room test.
Section always(Draw draw);

/// Remembers a state, and gives the function that brings it back.
using Bookmark = std::function<std::function<void()>()>;

/// A bookmark in areas, in objects that have a `bookmark()`, and in plain values, all held by reference.
template <class... States>
Bookmark bookmarkIn(States&... states) {
    const auto remember = []<class State>(State& state) -> std::function<void()> {
        if constexpr (std::is_base_of_v<Area, State>) {
            return [&state, position = state.position()] { state.goTo(position); };
        } else if constexpr (requires { state.bookmark(); }) {
            return state.bookmark();
        } else {
            return [&state, saved = state] { state = saved; };
        }
    };
    return [remember, &states...] {
        return [restorers = std::vector{remember(states)...}] {
            for (const auto& restore : restorers) restore();
        };
    };
}

struct PageFrame {
    /// The top of every page, and of each sheet of a split one.
    Draw head;
    /// Ends a page that another follows.
    Draw beforeBreak;
    /// Split pages only: all that the sections change outside themselves. It is put back before the second sheet,
    /// so both sheets show the same rows, and every amount is added once.
    Bookmark rewind;
};

/// Runs sections in order over as many pages as they need.
class PageFlow {
public:
    PageFlow(Page& page, PageFrame frame) : page_(page), frame_(std::move(frame)) {}

    /// Goes on where the last call ended; the first call draws the head of the present page.
    /// A printout whose pages may be split must give all its sections in one call.
    void print(std::vector<Section> sections);

private:
    std::size_t fillSheet(std::vector<Section>& sections, std::size_t first);
    std::size_t fillPage(std::vector<Section>& sections, std::size_t first);

    Page& page_;
    PageFrame frame_;
    bool headDrawn_ = false;
};

}  // namespace selvane
