/*
 * Turns the window's filter into a month, a range of dates or neither, and derives the kind of
 * book and the days to print from it.
 */
#include "accounting/taxbook/period.h"

namespace selvane::taxbook {

BookKind bookKind(Host& host, const Value& period) {
    switch (host.oFirma.PobierzRodzajPKPiR(period)) {
        case 1: return BookKind::WithAdvertising;
        case 3: return BookKind::WithResearch;
        default: return BookKind::Plain;
    }
}

Month Month::read(const Input& input) {
    const int number = input.integer();
    if (number < 1 || number > 12) input.reject("expected a month from 1 to 12");
    return {number};
}

Period Period::read(const Input& filter) {
    Period period;
    period.filter_ = filter.value();
    // An empty number sets no month, so it never reaches the check for 1 to 12.
    if (filter.is(Value::Kind::Number) && !filter.isEmpty()) period.month_ = Month::read(filter);
    if (filter.is(Value::Kind::Array)) period.range_ = DateRange{filter[1].date(), filter[2].date()};
    return period;
}

DateRange Period::days(Host& host) const {
    // A range is taken as it stands, with its own years, whereas a month is placed in the book
    // year.
    if (range_) return *range_;
    const int month = filter_.is(Value::Kind::Number) ? static_cast<int>(filter_.number()) : host[MiesiacKsiegowy];
    return {PIERWSZYDZIENMIESIACA(host[RokKsiegowy], month), OSTATNIDZIENMIESIACA(host[RokKsiegowy], month)};
}

}  // namespace selvane::taxbook
