/*
 * Works out from dated company facts what held on a given day.
 */
#include "host/services/own_company.h"

#include <algorithm>

namespace selvane::standin::business {
namespace {

Date firstDayOf(Host& host, const Input& period) {
    // An array gives its first date and a number is a month of the accounting year; anything else
    // means the current accounting month. Clamping turns month 0 into 1 and 13 into 12.
    if (period.is(Value::Kind::Array) && period[1].is(Value::Kind::Date)) return period[1].date();
    const int month = period.is(Value::Kind::Number) ? period.integer() : host[MiesiacKsiegowy];
    return PIERWSZYDZIENMIESIACA(host[RokKsiegowy], std::clamp(month, 1, 12));
}

}  // namespace

bool OwnCompany::CzyWVAT(Date date) {
    const Date day = date.empty() ? host_.DATE() : date;
    return std::ranges::any_of(facts_.vatPayer, [day](const Period& period) { return period.holds(day); });
}

int OwnCompany::PobierzRodzajPKPiR(const Value& period) {
    const Date day = firstDayOf(host_, Input(period, "the book's period"));
    BookLayout inForce{.layout = 0};
    for (const BookLayout& candidate : facts_.bookLayouts) {
        // The latest start not after the day wins, whatever the list's order; of two equal starts,
        // the later entry does. Layout 0 means none was found.
        if (inForce.from <= candidate.from && candidate.from <= day) inForce = candidate;
    }
    return inForce.layout;
}

}  // namespace selvane::standin::business
