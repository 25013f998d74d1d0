#pragma once

#include "platform/host.h"

namespace selvane::taxbook {

enum class BookKind {
    WithAdvertising,  ///< Has a column for the limited costs of representation and advertising.
    Plain,
    WithResearch,  ///< Has a column for research and development costs.
};

/// The kind of book kept in a period, given in any form that the host knows. An unknown kind is the plain one.
BookKind bookKind(Host& host, const Value& period);

/// A month of the book year.
struct Month {
    int number = 1;

    /// Refuses any number but 1 to 12.
    static Month read(const Input& input);
    Text name(Host& host) const { return host[Miesiace][number].text(); }
};

struct DateRange {
    Date first;
    Date last;
};

/// What the window of the tax book is filtered by: a month, a range of dates, or neither.
class Period {
public:
    static Period read(const Input& filter);

    const std::optional<Month>& month() const { return month_; }
    const std::optional<DateRange>& range() const { return range_; }

    BookKind kind(Host& host) const { return bookKind(host, filter_); }
    /// The days whose entries are printed; without any filter, those of the accounting month.
    DateRange days(Host& host) const;

private:
    Value filter_;
    std::optional<Month> month_;
    std::optional<DateRange> range_;
};

}  // namespace selvane::taxbook
