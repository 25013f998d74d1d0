#pragma once

#include <compare>
#include <iosfwd>
#include <optional>

#include "platform/text.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// A calendar day, or the empty date of an unfilled field. The empty date is earlier than every day,
/// and its year, month and day are 0.
class Date {
public:
    constexpr Date() = default;
    /// Throws Error when there is no such day.
    Date(int year, int month, int day);
    static std::optional<Date> ifValid(int year, int month, int day);

    constexpr bool empty() const { return serial_ == 0; }
    int year() const;
    int month() const;
    int day() const;

    /// The empty date stays empty.
    friend constexpr Date operator+(Date date, int days) {
        if (!date.empty()) date.serial_ += days;
        return date;
    }
    friend constexpr Date operator-(Date date, int days) { return date + -days; }
    /// Days from `b` to `a`. Means nothing when either is empty.
    friend constexpr int operator-(Date a, Date b) { return a.serial_ - b.serial_; }
    friend constexpr std::strong_ordering operator<=>(Date, Date) = default;

private:
    friend Text DTOC(Date date);

    int serial_ = 0;  // the Julian day number
};

/// The host's date format, dd-mm-yyyy; the empty date gives blanks between the dashes.
Text DTOC(Date date);

/// The first and the last day of a month. Month 0 is the December before, month 13 the January after.
Date PIERWSZYDZIENMIESIACA(int year, int month);
Date OSTATNIDZIENMIESIACA(int year, int month);

std::ostream& operator<<(std::ostream& out, Date date);

}  // namespace selvane

#pragma GCC visibility pop
