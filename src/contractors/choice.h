#pragma once

#include "layout/print_run.h"
#include "platform/area.h"

namespace selvane::contractors {

/// The marked contractors of an area, or all of them when none is marked.
class Choice {
public:
    Choice() = default;
    /// Moves the area.
    explicit Choice(const Area& contractors);

    bool includes(const Record& contractor) const { return !byMarks_ || contractor[ZAZNACZONY]; }
    /// The marks have served their turn once the run is over, unless it was cancelled.
    void clearMarks(Host& host, RunResult result) const;

private:
    bool byMarks_ = false;
};

}  // namespace selvane::contractors
