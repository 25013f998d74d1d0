#pragma once

#include "platform/guards.h"

namespace selvane {

/// The host's window whose rows a list prints.
class ListWindow {
public:
    static ListWindow read(const Input& input) { return ListWindow(input); }

    /// The area that the window has filtered and sorted.
    Area area(Host& host, const char* member = "WorkSpace") const { return {host, window_[member].integer()}; }
    Input operator[](const char* member) const { return window_[member]; }

private:
    explicit ListWindow(Input window) : window_(std::move(window)) {}

    Input window_;
};

/// Selects the area of a list for good, and puts it back on its present record when the printout is done.
class ListedArea : public Area {
public:
    explicit ListedArea(const Area& area) : Area(area), record_(area) { select(); }

private:
    RecordGuard record_;
};

}  // namespace selvane
