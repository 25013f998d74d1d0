/*
 * Gives the date and time from the system's local time, or from a fixed day when one is set.
 */
#include "host/session/clock.h"

#include <ctime>

#include "platform/numbers.h"

namespace selvane::standin {
namespace {

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

Date FixableClock::DATE() {
    if (fixed_) return *fixed_;
    const std::tm now = localNow();
    // `tm` counts years from 1900 and months from 0, so 100 and 0 become January 2000.
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

Text FixableClock::TIME() {
    if (fixed_) return "12:00:00";
    const std::tm now = localNow();
    return AJOIN({STRZERO(now.tm_hour, 2), STRZERO(now.tm_min, 2), STRZERO(now.tm_sec, 2)}, ":");
}

}  // namespace selvane::standin
