#pragma once

#include <array>

#include "platform/gendrith.h"

namespace selvane::standin::business {

/// A number that is no month has quarter 0, and no word.
class Quarters : public RozliczenieKwartalne {
public:
    int Kwartal(int month) override { return month < 1 || month > 12 ? 0 : (month + 2) / 3; }

    Text KwartalSlownie(int month) override {
        constexpr std::array words{"", "pierwszy", "drugi", "trzeci", "czwarty"};
        return words.at(Kwartal(month));
    }
};

}  // namespace selvane::standin::business
