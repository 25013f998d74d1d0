#pragma once

#include "platform/host.h"

namespace selvane {

/// Whether the pages of a register or of the tax book get the full header or the simplified one. The user is asked
/// once; the host keeps the answers in two variables, which hold no logical until then.
struct HeaderChoice {
    Variable<std::optional<bool>> simplified;
    Variable<std::optional<bool>> fullOnFirstPage;
    const char* fullOnFirstPageQuestion;

    /// Asks whatever has not been answered yet: for `RunOptions::beforeSetUp`.
    void settle(Host& host) const;
    /// `ordinal` is the page's place in its printout, from 1, whatever number the printout starts with.
    bool isSimplified(Host& host, int pageNumber, int ordinal) const;
};

}  // namespace selvane
