/*
 * Serves the lump-sum tax rates from the company facts and translates between positions in the
 * list, counted from 1, and stored codes.
 */
#pragma once

#include "host/services/company_facts.h"
#include "platform/numbers.h"

namespace selvane::standin::business {

class LumpSum : public LumpSumRates {
public:
    explicit LumpSum(const CompanyFacts& facts) : facts_(facts) {}

    std::vector<double> POBIERZSTAWKI() override { return facts_.lumpSumRates; }
    std::vector<LumpSumColumn> POBIERZSTRUKTURERYCZALTU() override { return facts_.lumpSumColumns; }

    int STAWKARYCZALTUCOMBODOBAZA(int position) override {
        const std::vector<int>& codes = facts_.lumpSumCodes;
        // With codes 7 and 4, position 2 gives 4; position 3 lies outside the list and comes back
        // unchanged.
        return position >= 1 && position <= std::ssize(codes) ? codes.at(position - 1) : position;
    }

    Text STAWKARYCZALTUFORMATUJ(int code, const std::vector<double>& rates) override {
        for (int position = 1; position <= std::ssize(rates); ++position) {
            // `rates` goes by position, so the code is matched to a position first. A rate of 8.5
            // is shown as "8,5%", and a code without a position gives an empty text.
            if (STAWKARYCZALTUCOMBODOBAZA(position) == code)
                return STRTRIM(rates.at(position - 1)).replaced(".", ",") + "%";
        }
        return {};
    }

private:
    const CompanyFacts& facts_;
};

}  // namespace selvane::standin::business
