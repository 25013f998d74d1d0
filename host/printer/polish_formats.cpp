/*
 * Turns numbers and dates into the text that printouts show. Numbers go through one method, which
 * limits the decimals and answers zero from a table filled at construction. Dates are written over
 * the letters of a copy of the format.
 */
#include "host/printer/polish_formats.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace selvane::standin::lumbrant {
namespace {

/// Writes the last digits of a number over the first run of a letter.
void fillIn(std::string& picture, char letter, std::optional<int> number) {
    const std::size_t first = picture.find(letter);
    if (first == std::string::npos) return;
    const std::size_t end = std::min(picture.find_first_not_of(letter, first), picture.size());
    int rest = number.value_or(0);
    // Runs from the right, so a short run keeps the last digits: 2024 gives 24 for "yy", and day 5
    // gives 05 for "dd".
    for (std::size_t place = end; place > first; --place, rest /= 10) {
        picture[place - 1] = number ? static_cast<char>('0' + rest % 10) : ' ';
    }
}

}  // namespace

PolishFormats::PolishFormats(Host& host, const PrinterSetup& setup) : host_(host), setup_(setup) {
    for (int decimals = 0; decimals <= mostDecimals; ++decimals) {
        zeros_[static_cast<std::size_t>(decimals)] = groupedText(0, decimals, ',');
    }
}

Text PolishFormats::ZLOTYMPP(double number, int decimals) {
    decimals = std::clamp(decimals, 0, mostDecimals);
    // The clamp above keeps the index inside the table. Comparing bits lets only positive zero
    // take the shortcut; -0.0 is formatted like other numbers.
    if (std::bit_cast<std::uint64_t>(number) == 0) return zeros_[static_cast<std::size_t>(decimals)];
    return groupedText(number, decimals, ',');
}

Text PolishFormats::DTOCDRUK(Date date) {
    const auto unlessEmpty = [date](int part) { return date.empty() ? std::nullopt : std::optional(part); };
    if (setup_.dateFormat != keptFormat_) {
        keptFormat_ = setup_.dateFormat;
        keptPicture_ = keptFormat_.lower().bytes();
    }
    std::string picture = keptPicture_;
    fillIn(picture, 'd', unlessEmpty(date.day()));
    fillIn(picture, 'm', unlessEmpty(date.month()));
    fillIn(picture, 'y', unlessEmpty(date.year()));
    return Text::fromBytes(std::move(picture));
}

}  // namespace selvane::standin::lumbrant
