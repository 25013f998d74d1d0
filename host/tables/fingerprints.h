#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/tables/storage.h"

namespace selvane::standin::db {

/// A small sum of `bytes` that a change of any few of them alters: CRC-32C, by the processor's own instruction where
/// it has one.
std::uint32_t sumOf(std::string_view bytes);

/// The sums of what a job has read of a file, so that reading a part of it again shows whether another program has
/// changed it meanwhile: a printout never mixes two states of a table. The file is seen as blocks, each of a number of
/// places for its parts: the records of a block of records, or the texts that start in a stretch of a memo file. The
/// parts of a block are summed together, 8 bytes for each block read, so that the memory of a walk stays the same
/// however many parts it reads. A block read whole is used whole; of a block whose parts are read alone, only those
/// that the job has used are summed, with a bit for each place, so that another program's change to a part that the
/// job never used does not stop it. Safe from several threads at once.
class Fingerprints {
public:
    /// The `count` parts of block `index` have been read, `part(place)` giving the bytes of each: throws TableChanged
    /// when one that the job has used differs from what it was. A block read `whole` is used whole from now on; of
    /// one that is not, only the parts that `use` names. `part` is asked only for the parts that are summed.
    template <class Parts>
    void note(std::size_t index, std::size_t count, const Parts& part, bool whole) {
        // Summed before the lock, so that the parts of a file that is read side by side are summed side by side.
        const std::uint64_t all = whole ? sumOfUsed(Seen{}, count, part) : 0;
        const std::lock_guard guard(mutex_);
        Seen& seen = seenOf(index);
        if (seen.read) {
            const std::uint64_t now = !seen.used.empty() ? sumOfUsed(seen, count, part)
                                      : whole            ? all
                                                         : sumOfUsed(Seen{}, count, part);
            if (now != seen.sum) throw TableChanged("changed while it was printed; print again");
            if (seen.used.empty()) return;
        }
        if (whole) {
            seen.sum = all;
            seen.used.clear();
        } else if (seen.used.empty()) {
            seen.used.assign(count, false);
        }
        seen.read = true;
    }

    /// The part at `place` of block `index`, of `count` places, is used from now on as `bytes` hold it. A block used
    /// whole stays as it is; one that has not been read is read in parts from now on.
    void use(std::size_t index, std::size_t count, std::size_t place, std::string_view bytes);
    bool isUsed(std::size_t index, std::size_t place) const;

    /// What the job itself writes to the part at `place` in block `index` is no change; what another program wrote
    /// before it is.
    void rewrite(std::size_t index, std::size_t place, std::string_view before, std::string_view after);

private:
    static constexpr std::size_t perPage = 4096;

    struct Seen {
        std::uint64_t sum = 0;
        bool read = false;
        std::vector<bool> used;  ///< The parts summed, of a block read in parts; empty for all of them
    };

    /// A part's sum by its place in the block, so that parts that trade places change the block's sum too.
    static std::uint64_t weighed(std::size_t place, std::string_view part) {
        return sumOf(part) * (2 * std::uint64_t{place} + 1);
    }

    template <class Parts>
    static std::uint64_t sumOfUsed(const Seen& seen, std::size_t count, const Parts& part) {
        std::uint64_t sum = 0;
        for (std::size_t place = 0; place < count; ++place) {
            if (seen.used.empty() || (place < seen.used.size() && seen.used[place])) sum += weighed(place, part(place));
        }
        return sum;
    }

    /// The pages are made as blocks are first read, so that a huge file costs only what is read of it.
    Seen& seenOf(std::size_t index) const;

    mutable std::mutex mutex_;
    mutable std::unordered_map<std::size_t, std::unique_ptr<Seen[]>> pages_;
};

}  // namespace selvane::standin::db
