/*
 * Makes the scripted windows, runs their event loops and keeps them all, closed ones too, so that
 * the counts and the last window can still be asked for.
 */
#include "host/windows/scripted_windows.h"

#include <algorithm>

#include "host/windows/scripted_window.h"

namespace selvane::standin {
namespace {

bool isOpen(const std::shared_ptr<ScriptedWindow>& window) {
    return window->data().isOpen();
}

}  // namespace

ScriptedWindows::~ScriptedWindows() {
    // The actions of a window that was left open may own that window.
    for (const auto& window : windows_) window->destroy();
}

std::shared_ptr<OKNOMODALNE> ScriptedWindows::newWindow(Size size, const Text& title) {
    return windows_.emplace_back(std::make_shared<ScriptedWindow>(host_, script_, size, title));
}

// Every EVENTLOOP() leaves its window destroyed, so the loop advances. The topmost window is
// sought anew each time, since an action may have opened more.
void ScriptedWindows::serveOpenWindows() {
    while (const auto window = topmost()) window->EVENTLOOP();
}

std::size_t ScriptedWindows::openCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(windows_, isOpen));
}

const WindowData& ScriptedWindows::last() const {
    if (windows_.empty()) throw Error("no window was made");
    return windows_.back()->data();
}

// Searches from the newest back, so the open window made last counts as the topmost; null when
// none is open.
std::shared_ptr<ScriptedWindow> ScriptedWindows::topmost() const {
    const auto open = std::find_if(windows_.rbegin(), windows_.rend(), isOpen);
    return open == windows_.rend() ? nullptr : *open;
}

}  // namespace selvane::standin
