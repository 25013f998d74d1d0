/*
 * Settles which months a record covers and what a partner may deduct over them. RecordPeriod::of
 * widens a month to its quarter where that quarter is settled quarterly, and partnerDeduction sums
 * over the months that the period lists.
 */
#include "accounting/lumpsum/period.h"

#include <numeric>

namespace selvane::lumpsum {
namespace {

int quarterOf(int month) {
    // Months 4 to 6 give 2. Month 0 would give 1 and month 13 would give 5, so the range is
    // checked before a quarter is looked up.
    return (month - 1) / 3 + 1;
}

/// Only an element that is exactly true makes a quarter quarterly.
bool settledQuarterly(Host& host, int quarter) {
    return host[Ryczalt_KW][quarter].isTrue();
}

double shareIn(const Record& partner, int month) {
    return partner[UDZIALY.at(static_cast<std::size_t>(month - 1))];
}

}  // namespace

RecordPeriod RecordPeriod::of(Host& host, int month) {
    RecordPeriod period;
    period.month_ = month;
    if (month >= 1 && month <= 12 && settledQuarterly(host, quarterOf(month))) {
        // May becomes 6, from which months() counts back to 4, 5 and 6.
        period.month_ = quarterOf(month) * 3;
        period.quarterly_ = true;
    }
    return period;
}

Text RecordPeriod::name(Host& host) const {
    static const char* const quarters[] = {"Kwartał I", "Kwartał II", "Kwartał III", "Kwartał IV"};
    if (quarterly_) return quarters[quarterOf(month_) - 1];
    return host[Miesiace][month_].text();
}

std::vector<int> RecordPeriod::months() const {
    if (!quarterly_) return {month_};
    return {month_ - 2, month_ - 1, month_};
}

std::optional<double> partnerDeduction(const Record& partner, const RecordPeriod& period) {
    Host& host = partner.host();
    const std::vector<int> months = period.months();
    // Must come before shareIn, which makes an index of the month by taking 1 off.
    if (months.front() < 1 || months.back() > 12) return {};
    const double shares = std::accumulate(months.begin(), months.end(), 0.0,
                                          [&](double sum, int month) { return sum + shareIn(partner, month); });
    if (shares == 0 || !host[DrukarkaZUSwRyczalcie]) return {};

    const std::array<double, 12> deductible = host.application.ubezpieczenieSpoleczneDoOdliczenia(
        {partner[NAZWISKO], partner[PESEL], host[RokKsiegowy], partner[ZUS_WSP]});
    double deduction = 0;
    // Each month of the period counts, even one without a share: shares of 0, 50 and 50 still add
    // up three deductions.
    for (const int month : months) deduction += deductible.at(static_cast<std::size_t>(month - 1));
    return deduction;
}

}  // namespace selvane::lumpsum
