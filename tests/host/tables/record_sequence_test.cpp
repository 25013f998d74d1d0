/*
 * Checks that packed records read back exactly as the plain list they were made from, and that a
 * view shows both alike. One test packs lists of many shapes and compares each place with its
 * source. The other builds a sequence over a vector and one over a stretch of packed records, then
 * puts the same questions to both, so a difference between the two kinds of storage fails one
 * round of the loop.
 */
#include "host/tables/record_sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace selvane::standin::db {
namespace {

using testing::ElementsAre;

/// The records packed as `each` gives them out of order, the last place first.
PackedRecords packed(const std::vector<int>& records) {
    // The constructor gets the count and a callback, which in turn gets `set`. Filling from the
    // last place down shows that a place may be set before those in front of it.
    return {records.size(), [&](const auto& set) {
                for (std::size_t place = records.size(); place-- > 0;) set(place, records[place]);
            }};
}

TEST(PackedRecords, GivesEachRecordAtItsPlaceHoweverTheRecordsRun) {
    struct Case {
        std::string name;
        std::vector<int> records;
    };
    std::vector<Case> cases{{"none", {}}, {"one", {7}}};
    const auto counted = [](std::size_t count, const auto& recordOf) {
        std::vector<int> records(count);
        for (std::size_t place = 0; place < count; ++place) records[place] = recordOf(static_cast<int>(place));
        return records;
    };
    // Neighbours, and blocks cut short at the end.
    for (const std::size_t count : {63, 64, 65, 127, 128, 129, 1000}) {
        cases.push_back(
            {"neighbours of " + std::to_string(count), counted(count, [](int place) { return place + 1; })});
    }
    // The entries of 28 days taking turns, ordered by their day: each day's records 28 apart.
    std::vector<int> days(10'000);
    std::iota(days.begin(), days.end(), 1);
    // The sort is stable, so records still rise within a day: 1, 29, 57 and on to 9997, then back
    // to 2 for the next day.
    std::ranges::stable_sort(days, {}, [](int record) { return (record - 1) % 28; });
    cases.push_back({"days taking turns", days});
    cases.push_back({"falling", counted(300, [](int place) { return 300 - place; })});
    // Uneven gaps, which an even step does not meet.
    cases.push_back({"squares", counted(500, [](int place) { return 1 + place * place; })});
    std::vector<int> shuffled = counted(5000, [](int place) { return place + 1; });
    std::ranges::shuffle(shuffled, std::mt19937(53));
    cases.push_back({"shuffled", shuffled});
    // The widest spread: the first and the highest records in turn, whose steps are the largest there are.
    cases.push_back({"extremes", counted(200, [](int place) { return place % 2 == 0 ? 1 : INT_MAX; })});
    cases.push_back({"extremes the other way", counted(200, [](int place) { return place % 2 == 0 ? INT_MAX : 1; })});
    // Place 255 is the last before a multiple of 64 and 128, so the leap up and the fall back lie
    // on either side of that edge.
    cases.push_back({"a jump to the highest", counted(260, [](int place) { return place == 255 ? INT_MAX : 1; })});

    for (const auto& [name, records] : cases) {
        const PackedRecords packedRecords = packed(records);
        ASSERT_EQ(packedRecords.size(), records.size()) << name;
        for (std::size_t place = 0; place < records.size(); ++place) {
            ASSERT_EQ(packedRecords[place], records[place]) << name << ", place " << place;
        }
    }
}

TEST(RecordSequence, ShowsAListOrAStretchOfPackedRecordsAlike) {
    const std::vector<int> records{5, 3, 9, 1, 4, 8};
    const PackedRecords packedRecords = packed(records);
    for (const RecordSequence& sequence : {RecordSequence(records), RecordSequence(packedRecords, 0, records.size())}) {
        EXPECT_THAT(sequence, ElementsAre(5, 3, 9, 1, 4, 8));
        EXPECT_THAT(sequence.part(1, 4), ElementsAre(3, 9, 1));
        EXPECT_THAT(sequence.part(2, 2), ElementsAre());
        EXPECT_EQ(sequence.part(1, 4).front(), 3);
        EXPECT_EQ(sequence.part(1, 4).back(), 1);
        // Places 3 to 5 hold 1, 4, 8, so 4 is found one past the start. The two iterators come
        // from separate temporaries, so they must stay valid and comparable without the view that
        // gave them.
        EXPECT_EQ(std::ranges::lower_bound(sequence.part(3, 6), 4) - sequence.part(3, 6).begin(), 1);
        EXPECT_FALSE(std::ranges::is_sorted(sequence));
        EXPECT_TRUE(std::ranges::is_sorted(sequence.part(3, 6)));
    }
    // The arguments are the first place and the one past the last, not a count: places 2, 3 and 4.
    EXPECT_THAT(RecordSequence(packedRecords, 2, 5), ElementsAre(9, 1, 4));
    EXPECT_TRUE(RecordSequence().empty());
}

}  // namespace
}  // namespace selvane::standin::db
