#include "host/tables/in_parts.h"

#include <thread>

namespace selvane::standin::db {

namespace {

/// Of a file read by a few threads side by side, each reads at least this much.
constexpr std::size_t bytesPerPart = std::size_t{4} << 20;

}  // namespace

std::vector<std::pair<int, int>> partsOf(const Records& records) {
    constexpr std::size_t mostParts = 8;
    const int stored = records.storedRecords();
    const std::size_t bytes = static_cast<std::size_t>(stored) * records.schema().recordSize();
    const std::size_t parts = std::max<std::size_t>(
        1, std::min({bytes / bytesPerPart, mostParts, static_cast<std::size_t>(std::thread::hardware_concurrency())}));
    // Parts meet where the storage's runs do, so that no run is read by two.
    const auto run = static_cast<std::size_t>(records.storedRun());
    std::vector<std::pair<int, int>> bounds;
    for (std::size_t part = 0; part < parts; ++part) {
        const auto bound = [&](std::size_t at) {
            return at == parts ? stored : static_cast<int>(static_cast<std::size_t>(stored) * at / parts / run * run);
        };
        bounds.emplace_back(bound(part) + 1, bound(part + 1));
    }
    return bounds;
}

}  // namespace selvane::standin::db
