#pragma once

#include <map>
#include <string>
#include <tuple>

#include "support/passing_areas.h"
#include "support/trial.h"

namespace selvane::test {

/// Passes everything on, and counts the reads of each field of each record.
class CountedReads : public PassingAreas {
public:
    using PassingAreas::PassingAreas;

    /// Of the record with that physical number in that area.
    int of(AreaNumber area, int record, const std::string& field) const;
    /// Of a field in all areas and records, for a table that a printout opens itself.
    int ofField(const std::string& field) const;

    Value FIELDGET(AreaNumber area, Name field) override {
        ++reads_[{area, real().RECNO(area), field.str()}];
        return PassingAreas::FIELDGET(area, field);
    }

private:
    std::map<std::tuple<AreaNumber, int, std::string>, int> reads_;
};

/// Runs the trial's job with the host's areas reached through `reads`, and gives the number of passes.
int runCounted(Trial& trial, CountedReads& reads);

}  // namespace selvane::test
