/*
 * Converts between calendar days and the serial number that a `Date` holds. `ifValid` makes the
 * serial, `calendarDay` takes it apart again, and 0 is kept for the empty date.
 */
#include "platform/date.h"

#include <chrono>

#include "platform/error.h"
#include "platform/numbers.h"

namespace selvane {
namespace {

// The Julian day number of 1 January 1970, day 0 of `sys_days`; 2 January 1970 is thus 2440589.
constexpr int julianDayOfEpoch = 2440588;

std::chrono::year_month_day calendarDay(int serial) {
    return std::chrono::sys_days(std::chrono::days(serial - julianDayOfEpoch));
}

}  // namespace

Date::Date(int year, int month, int day) {
    const auto date = ifValid(year, month, day);
    if (!date) {
        throw Error("there is no day " + std::to_string(day) + " in month " + std::to_string(month) + " of " +
                    std::to_string(year));
    }
    *this = *date;
}

std::optional<Date> Date::ifValid(int year, int month, int day) {
    // Tested first because chrono's month and day hold only small numbers, and one too large could
    // turn into a valid one. `ok` then refuses days such as 31 April.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const auto calendar = std::chrono::year(year) / month / day;
    if (!calendar.ok()) return std::nullopt;
    Date date;
    date.serial_ = static_cast<int>(std::chrono::sys_days(calendar).time_since_epoch().count()) + julianDayOfEpoch;
    return date;
}

int Date::year() const {
    return empty() ? 0 : static_cast<int>(calendarDay(serial_).year());
}

int Date::month() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(serial_).month()));
}

int Date::day() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(serial_).day()));
}

Text DTOC(Date date) {
    std::string shown = "  -  -    ";
    if (date.empty()) return Text::fromBytes(std::move(shown));
    // Adding days has no upper or lower limit, so a year outside 1 to 9999 can arrive here.
    const std::chrono::year_month_day calendar = calendarDay(date.serial_);
    // A day reckoned beyond the years of four digits shows its year whole.
    if (const int year = static_cast<int>(calendar.year()); year < 1 || year > 9999) {
        return STRZERO(date.day(), 2) + "-" + STRZERO(date.month(), 2) + "-" + STRZERO(year, 4);
    }
    // Two digits for the day, two for the month and four for the year, zero-padded.
    const auto writeDigits = [&shown](std::size_t end, unsigned value, std::size_t count) {
        // Writes from the last digit backwards: 987 with a count of 4 becomes 0987.
        for (; count > 0; --count, value /= 10) shown[--end] = static_cast<char>('0' + value % 10);
    };
    writeDigits(2, static_cast<unsigned>(calendar.day()), 2);
    writeDigits(5, static_cast<unsigned>(calendar.month()), 2);
    writeDigits(10, static_cast<unsigned>(static_cast<int>(calendar.year())), 4);
    return Text::fromBytes(std::move(shown));
}

Date PIERWSZYDZIENMIESIACA(int year, int month) {
    // Only 0 and 13 wrap round; month 14 reaches the constructor, which throws.
    if (month == 0) return {year - 1, 12, 1};
    if (month == 13) return {year + 1, 1, 1};
    return {year, month, 1};
}

Date OSTATNIDZIENMIESIACA(int year, int month) {
    // 31 days from the first of a month end in the next one: 1 February 2024 gives 3 March, and 3
    // days less is 29 February.
    const Date inNextMonth = PIERWSZYDZIENMIESIACA(year, month) + 31;
    return inNextMonth - inNextMonth.day();
}

std::ostream& operator<<(std::ostream& out, Date date) {
    return out << DTOC(date);
}

}  // namespace selvane
