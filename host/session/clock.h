#pragma once

#include <optional>

#include "platform/runtime.h"

namespace selvane::standin {

/// The machine's local time, or noon of a fixed day.
class FixableClock : public Clock {
public:
    void fix(Date today) { fixed_ = today; }

    Date DATE() override;
    Text TIME() override;

private:
    std::optional<Date> fixed_;
};

}  // namespace selvane::standin
