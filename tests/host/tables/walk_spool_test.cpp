#include "host/tables/walk_spool.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace selvane::standin::db {
namespace {

/// 5,000 records of 1,024 bytes: a stretch of the walk holds 2,048 of them, so a walk of them all is three stretches,
/// cut within the records of one key.
constexpr std::size_t count = 5000;
constexpr std::size_t size = 1024;
constexpr std::size_t perBlock = 16;

std::string recordNumbered(std::size_t record) {
    std::string bytes = " " + std::to_string(record * 37 % 1000) + "-" + std::to_string(record);
    bytes.resize(size, ' ');
    bytes[size / 2] = static_cast<char>('a' + record % 26);
    return bytes;
}

/// Gathers the file's blocks from the last to the first, all but block `kept`, and walks twice: the records that the
/// walk is given otherwise than the file holds them, or not at all.
int wrongInWalks(const std::vector<int>& walk, std::size_t kept) {
    WalkSpool spool(walk, count, size);
    spool.passOver(kept);
    for (std::size_t block = (count + perBlock - 1) / perBlock; block-- > 0;) {
        std::string bytes;
        for (std::size_t record = block * perBlock + 1; record <= std::min(count, (block + 1) * perBlock); ++record) {
            bytes += recordNumbered(record);
        }
        spool.gather(block, block * perBlock, bytes);
    }
    spool.complete();
    int wrong = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const int record : walk) {
            const auto given = spool.next(record);
            const bool isKept = static_cast<std::size_t>(record - 1) / perBlock == kept;
            if (isKept) {
                wrong += given.has_value();
            } else {
                wrong += !given || *given != recordNumbered(static_cast<std::size_t>(record));
            }
        }
    }
    return wrong;
}

TEST(WalkSpool, GivesEachRecordOfTheWalkInItsOrderHoweverTheWalkRunsThroughTheFile) {
    // By seven keys, each one's records rising in the file; in an order that hardly meets two neighbours one after
    // the other; and the file's order backwards.
    std::vector<int> byKeys;
    for (int key = 0; key < 7; ++key) {
        for (int record = 1; record <= static_cast<int>(count); ++record) {
            if (record % 7 == key) byKeys.push_back(record);
        }
    }
    std::vector<int> scattered;
    for (std::size_t i = 0; i < count; ++i) scattered.push_back(static_cast<int>(i * 7919 % count) + 1);
    std::vector<int> backwards;
    for (int record = static_cast<int>(count); record >= 1; --record) backwards.push_back(record);
    for (const auto* walk : {&byKeys, &scattered, &backwards}) {
        EXPECT_EQ(wrongInWalks(*walk, 100), 0) << walk->front() << ", " << (*walk)[1];
    }
}

}  // namespace
}  // namespace selvane::standin::db
