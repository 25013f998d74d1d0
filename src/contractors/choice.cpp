/*
 * Settles whether marks count by a walk that ends at the first marked contractor, and clears them
 * only after a printed run.
 */
#include "contractors/choice.h"

namespace selvane::contractors {

Choice::Choice(const Area& contractors) {
    for (const Record& contractor : contractors.fromTop()) {
        byMarks_ = contractor[ZAZNACZONY];
        if (byMarks_) break;
    }
}

void Choice::clearMarks(Host& host, RunResult result) const {
    if (byMarks_ && result == RunResult::Printed) host.application.odznaczKontrahentow();
}

}  // namespace selvane::contractors
