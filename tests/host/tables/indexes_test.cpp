#include "host/tables/indexes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <map>
#include <numeric>
#include <string>

#include "dbf_writer.h"
#include "host/tables/dbf.h"
#include "host/tables/table.h"
#include "support/process.h"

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

/// A table of `count` records whose keys, of `distinct` kinds, lie scattered in runs of `run`, every tenth record
/// deleted; and the key of each record.
struct ScatteredKeys {
    std::shared_ptr<Table> table;
    std::vector<std::string> keys;  ///< By record, from 1
};

ScatteredKeys scatteredKeys(const test::TemporaryFolder& folder, int count, int distinct, int run = 3) {
    std::vector<std::string> records;
    std::vector<std::string> keys(1);
    for (int record = 1; record <= count; ++record) {
        const int kind = static_cast<int>((static_cast<long>(record / run) * 7919) % distinct);
        std::string key = std::to_string(kind);
        key.insert(0, 6 - key.size(), '0');
        keys.push_back(key);
        records.push_back(key);
    }
    std::string file = test::dbfFile({{"KLUCZ", 'C', 6}}, records);
    const std::size_t start = 32 + 32 + 1;
    for (int record = 10; record <= count; record += 10) file[start + static_cast<std::size_t>(record - 1) * 7] = '*';
    return {openDbf(folder.write("klucze.dbf", file), {}), keys};
}

TEST(Order, StandsRecordsByTheirKeysAndEqualOnesAsInTheFile) {
    // As many kinds of keys as fit one byte a record, two, and four, and a key for each record.
    struct Case {
        int count;
        int distinct;
        int run;
    };
    const std::vector<Case> cases{{1, 1, 3},      {1000, 3, 3},    {3000, 255, 3},
                                  {3000, 256, 3}, {2000, 2000, 1}, {210000, 70000, 3}};
    for (const auto& [count, distinct, run] : cases) {
        const test::TemporaryFolder folder;
        const auto [table, keys] = scatteredKeys(folder, count, distinct, run);
        const Order order(*table, table->columnsOf({"KLUCZ"}));

        std::vector<int> expected;
        for (int record = 1; record <= count; ++record) {
            if (record % 10 != 0) expected.push_back(record);
        }
        std::ranges::stable_sort(expected, {},
                                 [&keys = keys](int record) { return keys[static_cast<std::size_t>(record)]; });
        ASSERT_TRUE(std::ranges::equal(order.records(), expected)) << count << " records, " << distinct << " keys";
        for (std::size_t rank = 0; rank < expected.size(); ++rank) {
            const int record = expected[rank];
            ASSERT_EQ(order.rankOf(record), static_cast<int>(rank)) << record << " of " << distinct << " keys";
            ASSERT_EQ(order.keyOf(record), keys[static_cast<std::size_t>(record)]) << record;
        }
    }
}

TEST(Order, OfAMillionRecordsOfDaysTakingTurnsHoldsLessThanAByteARecord) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep memory of their own for each block freed";
#endif
    // The entries of a month's 28 days in turn, as a book of many firms' documents: each day's records 28 apart.
    constexpr int count = 1'000'000;
    std::vector<std::string> records;
    records.reserve(count);
    for (int record = 1; record <= count; ++record) records.push_back(std::to_string(10 + (record - 1) % 28));
    const test::TemporaryFolder folder;
    const auto table = openDbf(folder.write("dni.dbf", test::dbfFile({{"DZIEN", 'C', 2}}, records)), {});
    records = {};
    const ColumnList columns = table->columnsOf({"DZIEN"});
    // The first reads the table's blocks, which the second finds kept.
    const Order first(*table, columns);
    const auto held = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const std::size_t before = held();
    const Order order(*table, columns);
    // Five bits a record for its day's number, and next to nothing for its place: a byte for the one and four for the
    // other would be 5 MB.
    EXPECT_LT(held() - before, std::size_t{count});
    EXPECT_EQ(order.recordAt(0), 1);
    EXPECT_EQ(order.recordAt(1), 29);
    EXPECT_EQ(order.recordAt(count - 1), 28 * (count / 28));  // the last of the 28th day
    EXPECT_EQ(order.rankOf(29), 1);
    EXPECT_EQ(order.rankOf(2), (count + 27) / 28);
}

TEST(Order, WithoutColumnsIsThePhysicalOrderOfTheLiveRecords) {
    const test::TemporaryFolder folder;
    const auto [table, keys] = scatteredKeys(folder, 25, 4);
    const Order order(*table, {});
    EXPECT_THAT(order.records(),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25));
    EXPECT_EQ(order.rankOf(11), 9);
    EXPECT_EQ(order.keyOf(11), "");

    const test::TemporaryFolder other;
    const auto [empty, none] = scatteredKeys(other, 0, 1);
    EXPECT_THAT(Order(*empty, empty->columnsOf({"KLUCZ"})).records(), ElementsAre());
}

}  // namespace
}  // namespace selvane::standin::db
