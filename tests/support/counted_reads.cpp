/*
 * Looks up and sums the reads that CountedReads has gathered, and runs a trial with that counter
 * in place of the host's areas.
 */
#include "support/counted_reads.h"

namespace selvane::test {

int CountedReads::of(AreaNumber area, int record, const std::string& field) const {
    const auto found = reads_.find({area, record, field});
    return found == reads_.end() ? 0 : found->second;
}

int CountedReads::ofField(const std::string& field) const {
    int reads = 0;
    for (const auto& [read, count] : reads_) reads += std::get<2>(read) == field ? count : 0;
    return reads;
}

int runCounted(Trial& trial, CountedReads& reads) {
    Host& real = trial.host();
    // Only the areas are exchanged; variables, clock and surfaces stay the real host's, so the
    // trial's own settings still apply.
    Runtime runtime{reads, real.variables, real.clock, real.surfaces};
    Host gateway{runtime, real, real, real, real, real, real};
    trial.runThrough(gateway);
    return static_cast<int>(trial.printerLog().passes.size());
}

}  // namespace selvane::test
