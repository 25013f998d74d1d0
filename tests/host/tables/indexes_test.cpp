#include "host/tables/indexes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace selvane::standin::db {
namespace {

using testing::ElementsAre;

std::vector<int> matchesOf(const KeyedRecords& keyed, std::string_view key) {
    std::vector<int> found;
    keyed.appendMatches(key, found);
    return found;
}

TEST(KeyedRecords, GivesEachKeysRecordsInTheOrderAdded) {
    KeyedRecords keyed;
    keyed.add("FA 1", 1);
    keyed.addToLast(2);
    keyed.add("WZ", 3);
    keyed.add("FA 1", 5);  // not a neighbour of the key's last record
    keyed.add("FA 1", 6);
    keyed.add("WZ", 9);
    keyed.addToLast(10);
    EXPECT_THAT(matchesOf(keyed, "FA 1"), ElementsAre(1, 2, 5, 6));
    EXPECT_THAT(matchesOf(keyed, "WZ"), ElementsAre(3, 9, 10));
    EXPECT_THAT(matchesOf(keyed, "FA"), ElementsAre());  // a key is found whole, not by its start
    EXPECT_THAT(matchesOf(KeyedRecords(), "FA 1"), ElementsAre());

    std::vector<int> found{42};
    keyed.appendMatches("WZ", found);
    EXPECT_THAT(found, ElementsAre(42, 3, 9, 10));
}

TEST(KeyedRecords, KeepsEveryKeyAsTheTableOfKeysGrows) {
    // Thousands of keys, each of two records far apart, added in turn: the slots are made again many times over.
    constexpr int keys = 5000;
    KeyedRecords keyed;
    std::map<std::string, std::vector<int>> expected;
    for (int round = 0; round < 2; ++round) {
        for (int key = 0; key < keys; ++key) {
            const std::string name = "FA/" + std::to_string(key) + "/2026";
            const int record = 1 + round * keys + key;
            keyed.add(name, record);
            expected[name].push_back(record);
        }
    }
    for (const auto& [name, records] : expected) EXPECT_EQ(matchesOf(keyed, name), records) << name;
}

}  // namespace
}  // namespace selvane::standin::db
