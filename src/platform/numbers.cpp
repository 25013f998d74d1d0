#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace selvane {
namespace {

constexpr int mostDecimals = 15;

/// 10 to the power of 0 to `mostDecimals`, each exact in a double; below 0 it is 1, above the most it is the most.
double powerOfTen(int exponent) {
    static constexpr std::array<double, mostDecimals + 1> powers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return powers[static_cast<std::size_t>(std::clamp(exponent, 0, mostDecimals))];
}

std::size_t missing(int width, const Text& text) {
    return static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size())));
}

}  // namespace

double ZAOKRAGLIJ(double number, int decimals) {
    const double scale = powerOfTen(decimals);
    const double scaled = std::abs(number) * scale;
    constexpr double noFractionLeft = 1e15;
    if (scaled >= noFractionLeft) return number;

    // The fixed part covers what a subtraction of larger amounts leaves behind, the other a few last bits.
    const double residue = 1e-7 + std::min(scaled * 2e-15, 0.01);
    const double rounded = std::floor(scaled + 0.5 + residue) / scale;
    return number < 0 && rounded != 0 ? -rounded : rounded;
}

Text decimalText(double number, int decimals) {
    if (!std::isfinite(number)) throw Error("a number to print is not finite");
    decimals = std::clamp(decimals, 0, mostDecimals);
    const double rounded = ZAOKRAGLIJ(number, decimals);
    std::array<char, 330> digits;  // the largest double has 309
    char* const end = digits.end();

    // Below 10^15 units of the last decimal the rounded number is the double nearest to a whole count of them, so
    // near that its digits at this precision are the count's own: written as a whole number, which is several times
    // quicker than the general way, they are the same.
    const double units = std::abs(rounded) * powerOfTen(decimals);
    if (units < 1e15) {
        char* at = std::to_chars(digits.begin() + 1, end, std::llround(units)).ptr;
        const auto written = static_cast<int>(at - (digits.begin() + 1));
        char* const first = digits.begin() + 1;
        if (written <= decimals) {  // "5" of 3 decimals is "0.005"
            const int zeros = decimals + 1 - written;
            std::copy_backward(first, at, at + zeros);
            std::fill(first, first + zeros, '0');
            at += zeros;
        }
        if (decimals > 0) {
            std::copy_backward(at - decimals, at, at + 1);
            *(at - decimals) = '.';
            ++at;
        }
        char* start = first;
        if (rounded < 0) *--start = '-';
        return Text::fromBytes({start, at});
    }
    const auto written = std::to_chars(digits.begin(), end, rounded, std::chars_format::fixed, decimals);
    return Text::fromBytes({digits.begin(), written.ptr});
}

Text STRTRIM(double number) {
    std::string digits = decimalText(number, 6).bytes();
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    return Text::fromBytes(std::move(digits));
}

Text STR(double number, int width, int decimals) {
    const Text digits = decimalText(number, decimals);
    return Text::blanks(missing(width, digits)) + digits;
}

Text STRZERO(double number, int width) {
    const Text digits = decimalText(number, 0);
    std::string padded = digits.bytes();
    padded.insert(digits.startsWith("-") ? 1 : 0, missing(width, digits), '0');
    return Text::fromBytes(std::move(padded));
}

Text groupedText(double number, int decimals, char decimalMark) {
    std::string digits = decimalText(number, decimals).bytes();
    const std::size_t first = digits.front() == '-' ? 1 : 0;
    std::size_t groupEnd = std::min(digits.find('.'), digits.size());
    if (groupEnd < digits.size()) digits[groupEnd] = decimalMark;
    while (groupEnd > first + 3) {
        groupEnd -= 3;
        digits.insert(groupEnd, 1, ' ');
    }
    return Text::fromBytes(std::move(digits));
}

double VAL(const Text& text) {
    const Text trimmed = text.trimmedLeft();
    std::string_view digits = trimmed.bytes();
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
    return std::isfinite(number) ? number : 0;
}

}  // namespace selvane
