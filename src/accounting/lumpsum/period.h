#pragma once

#include "platform/area.h"

namespace selvane::lumpsum {

/// The month or quarter that a record covers.
class RecordPeriod {
public:
    /// A month of a quarter that the firm settles quarterly stands for that quarter, and becomes its last month.
    static RecordPeriod of(Host& host, int month);

    int month() const { return month_; }
    bool quarterly() const { return quarterly_; }
    /// "Kwartał II", or the month's name.
    Text name(Host& host) const;
    /// The months whose shares and deductions count for the period.
    std::vector<int> months() const;

private:
    int month_ = 1;
    bool quarterly_ = false;
};

/// What a partner may deduct in the period for social insurance, if the partner has a share in it and the user
/// wants the deductions shown; nothing otherwise.
std::optional<double> partnerDeduction(const Record& partner, const RecordPeriod& period);

}  // namespace selvane::lumpsum
