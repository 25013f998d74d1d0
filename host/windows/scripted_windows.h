#pragma once

#include <memory>
#include <vector>

#include "host/session/script.h"
#include "host/windows/window_data.h"
#include "platform/host.h"

namespace selvane::standin {

class ScriptedWindow;

/// Windows without a screen. Each turn of an event loop takes the script's next answer, fills the fields and presses
/// the button; with no answer left, or no button named, it presses the first button.
class ScriptedWindows : public WindowKit {
public:
    ScriptedWindows(Host& host, Script& script) : host_(host), script_(script) {}
    ScriptedWindows(const ScriptedWindows&) = delete;
    ScriptedWindows& operator=(const ScriptedWindows&) = delete;
    ~ScriptedWindows() override;

    std::shared_ptr<OKNOMODALNE> newWindow(Size size, const Text& title) override;
    void STABLEEVENTS() override {}

    /// The host's event loop: serves the open windows, the topmost first, until none is left.
    void serveOpenWindows();

    /// How many windows were ever made, and how many of them are open.
    std::size_t count() const { return windows_.size(); }
    std::size_t openCount() const;
    /// The window made last, open or not. Throws Error when there is none.
    const WindowData& last() const;

private:
    std::shared_ptr<ScriptedWindow> topmost() const;

    Host& host_;
    Script& script_;
    std::vector<std::shared_ptr<ScriptedWindow>> windows_;
};

}  // namespace selvane::standin
