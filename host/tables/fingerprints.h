#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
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
/// parts of a block read whole are summed together, 8 bytes for each block, so that the memory of a walk stays the
/// same however many parts it reads. Of a block whose parts are read alone, only those that the job has used are
/// summed, with a bit for each place, so that another program's change to a part that the job never used does not stop
/// it; their sums are kept for each run of `perRun` places, so that a run can be read again and compared on its own.
/// Safe from several threads at once. The states of a block, and how it moves between them, are written in
/// record_blocks.h beside those of RecordBlocks.
class Fingerprints {
public:
    /// Runs as long as a block, of whatever size, unless `perRun` is given.
    explicit Fingerprints(std::size_t perRun = std::numeric_limits<std::size_t>::max()) : perRun_(perRun) {}

    /// The `count` parts of block `index` have been read, `part(place)` giving the bytes of each: throws TableChanged
    /// when one that the job has used differs from what it was. A block read `whole` is used whole from now on; of
    /// one that is not, only the parts that `use` names. `part` is asked only for the parts that are summed.
    template <class Parts>
    void note(std::size_t index, std::size_t count, const Parts& part, bool whole) {
        if (whole) {
            noteWhole(index, count, part);
        } else {
            noteParts(index, count, part);
        }
    }

    /// The parts of block `index`, of `count` places, from place `from` to `to` have been read alone, whole runs or
    /// the block's last: compared as `note` compares them, and true; false, with nothing compared, when the block is
    /// summed whole, which only a reading of the whole block can be compared with (see `refine`).
    template <class Parts>
    bool noteRun(std::size_t index, std::size_t count, std::size_t from, std::size_t to, const Parts& part) {
        const std::lock_guard guard(mutex_);
        Seen& seen = seenOf(index);
        if (!seen.read) {
            startRuns(seen, count);
        } else if (!seen.runs) {
            return false;
        } else {
            compareRuns(*seen.runs, from, to, part);
        }
        return true;
    }

    /// The `count` parts of block `index` have been read whole, to be read again in runs from now on: compared as a
    /// whole reading is, and then summed run by run, every part used.
    template <class Parts>
    void refine(std::size_t index, std::size_t count, const Parts& part) {
        const std::uint64_t all = sumOfAll(count, part);
        Runs runs = usedWhole(count, part);
        const std::lock_guard guard(mutex_);
        Seen& seen = seenOf(index);
        if (seen.read) compare(seen, count, part, all);
        seen.runs = std::make_unique<Runs>(std::move(runs));
        seen.read = true;
    }

    /// Whether block `index` is summed whole, so that a run of it cannot be compared on its own.
    bool isSummedWhole(std::size_t index) const;

    /// The part at `place` of block `index`, of `count` places, is used from now on as `bytes` hold it. A block used
    /// whole stays as it is; one that has not been read is read in parts from now on.
    void use(std::size_t index, std::size_t count, std::size_t place, std::string_view bytes);
    bool isUsed(std::size_t index, std::size_t place) const;

    /// What the job itself writes to the part at `place` in block `index` is no change; what another program wrote
    /// before it is.
    void rewrite(std::size_t index, std::size_t place, std::string_view before, std::string_view after);

private:
    static constexpr std::size_t perPage = 4096;

    /// The parts of a block read in parts: those that the job has used, and the sum of those of each run.
    struct Runs {
        std::vector<bool> used;
        std::vector<std::uint64_t> sums;
    };

    struct Seen {
        std::uint64_t sum = 0;  ///< Of all the parts, of a block summed whole
        bool read = false;
        std::unique_ptr<Runs> runs;  ///< Of a block read in parts; none for one summed whole
    };

    /// A part's sum by its place in the block, so that parts that trade places change the block's sum too.
    static std::uint64_t weighed(std::size_t place, std::string_view part) {
        return sumOf(part) * (2 * std::uint64_t{place} + 1);
    }

    template <class Parts>
    static std::uint64_t sumOfAll(std::size_t count, const Parts& part) {
        std::uint64_t sum = 0;
        for (std::size_t place = 0; place < count; ++place) sum += weighed(place, part(place));
        return sum;
    }

    std::size_t runOf(std::size_t place) const { return place / perRun_; }
    /// Where the run that holds `place` ends, within `count` places.
    std::size_t runEnd(std::size_t place, std::size_t count) const {
        return std::min(count, place + (perRun_ - place % perRun_));
    }

    Runs noneUsed(std::size_t count) const {
        return {std::vector<bool>(count, false), std::vector(runOf(count - 1) + 1, std::uint64_t{0})};
    }

    template <class Parts>
    Runs usedWhole(std::size_t count, const Parts& part) const {
        Runs runs{std::vector<bool>(count, true), std::vector(runOf(count - 1) + 1, std::uint64_t{0})};
        for (std::size_t place = 0; place < count; ++place) runs.sums[runOf(place)] += weighed(place, part(place));
        return runs;
    }

    /// Block read whole: compared with what it held, and summed whole from now on.
    template <class Parts>
    void noteWhole(std::size_t index, std::size_t count, const Parts& part) {
        // Summed before the lock, so that the parts of a file that is read side by side are summed side by side.
        const std::uint64_t all = sumOfAll(count, part);
        const std::lock_guard guard(mutex_);
        Seen& seen = seenOf(index);
        if (seen.read) compare(seen, count, part, all);
        seen.sum = all;
        seen.runs.reset();
        seen.read = true;
    }

    /// Block whose parts are used one by one: compared with what they held, and used as they were.
    template <class Parts>
    void noteParts(std::size_t index, std::size_t count, const Parts& part) {
        const std::lock_guard guard(mutex_);
        Seen& seen = seenOf(index);
        if (!seen.read) {
            startRuns(seen, count);
        } else if (!seen.runs) {
            compareSums(seen.sum, sumOfAll(count, part));
        } else {
            compareRuns(*seen.runs, 0, count, part);
        }
    }

    /// All the parts of a block that has been read before, `all` their sum.
    template <class Parts>
    void compare(const Seen& seen, std::size_t count, const Parts& part, std::uint64_t all) const {
        if (seen.runs) {
            compareRuns(*seen.runs, 0, count, part);
        } else {
            compareSums(seen.sum, all);
        }
    }

    /// The runs from the one that starts at `from` to the one that ends at `to`, of the parts used alone.
    template <class Parts>
    void compareRuns(const Runs& runs, std::size_t from, std::size_t to, const Parts& part) const {
        for (std::size_t place = from; place < to;) {
            const std::size_t run = runOf(place);
            const std::size_t end = runEnd(place, to);
            std::uint64_t sum = 0;
            for (; place < end; ++place) {
                if (runs.used[place]) sum += weighed(place, part(place));
            }
            compareSums(runs.sums[run], sum);
        }
    }

    static void compareSums(std::uint64_t before, std::uint64_t now);
    void startRuns(Seen& seen, std::size_t count) const;

    /// The pages are made as blocks are first read, so that a huge file costs only what is read of it.
    Seen& seenOf(std::size_t index) const;

    std::size_t perRun_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::size_t, std::unique_ptr<Seen[]>> pages_;
};

}  // namespace selvane::standin::db
