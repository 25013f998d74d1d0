#pragma once

#include <gmock/gmock.h>

#include "platform/guards.h"
#include "support/trial.h"

namespace selvane::test {

/// Selects the host's area of a table, on one of its records.
inline Area standOn(Trial& trial, Name table, int record = 1) {
    const Area area = trial.area(table);
    area.select();
    area.goTo(record);
    return area;
}

inline auto throwsNaming(const std::string& part) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

}  // namespace selvane::test
