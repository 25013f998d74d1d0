#pragma once

#include <algorithm>
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/tables/records.h"
#include "platform/error.h"

// A large file is read through by a few threads side by side, each with a part of its own: most of the time of such a
// reading goes into bringing its bytes from the system.
namespace selvane::standin::db {

/// The first and last records of parts of the file for as many threads to read; one part where the file is small.
std::vector<std::pair<int, int>> partsOf(const Records& records);

/// Reads the records from `first` to `last` from their file a run at a time, and gives each with its bytes as stored
/// to `each`. Throws an Error with the bare reason.
template <class Each>
void forEachStored(const Records& records, int first, int last, Each each) {
    constexpr std::size_t readBytes = std::size_t{128} << 10;
    const std::size_t recordSize = records.schema().recordSize();
    // Whole runs of the storage, so that a part that starts where a run does reads each run once.
    const auto run = static_cast<std::size_t>(records.storedRun());
    const std::size_t perRead = std::max<std::size_t>(1, (readBytes / recordSize + run - 1) / run) * run;
    std::vector<char> buffer(perRead * recordSize);
    for (int record = first; record <= last;) {
        const auto wanted = std::min<std::size_t>(perRead, static_cast<std::size_t>(last - record) + 1);
        const int count = records.readStored(record, std::span(buffer).first(wanted * recordSize));
        if (count <= 0) throw Error("the records could not be read");
        for (int i = 0; i < count; ++i, ++record) {
            each(record, std::string_view(buffer.data() + static_cast<std::size_t>(i) * recordSize, recordSize));
        }
    }
}

/// Gives `take` what `work` makes of each part, in their order, each part on a thread of its own where there are
/// several. False where a part fails or no threads can be had.
template <class Work, class Take>
bool inParts(const std::vector<std::pair<int, int>>& bounds, Work work, Take take) {
    // A part that fails leaves the table to be read again in turn, which tells where the file fails as a single
    // reading does.
    try {
        if (bounds.size() == 1) {
            take(work(bounds.front().first, bounds.front().second));
            return true;
        }
        std::vector<std::future<std::invoke_result_t<Work, int, int>>> results;
        for (const auto& bound : bounds) {
            results.push_back(
                std::async(std::launch::async, [&work, bound] { return work(bound.first, bound.second); }));
        }
        for (auto& result : results) take(result.get());
    } catch (const Error&) {
        return false;
    } catch (const std::system_error&) {
        return false;  // no threads to be had
    }
    return true;
}

}  // namespace selvane::standin::db
