#include "host/tables/work_area.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dbf_writer.h"
#include "host/tables/dbf.h"
#include "platform/fields.h"
#include "support/process.h"

namespace selvane::standin::db {
namespace {

/// 700 records of four kinds taking turns unevenly, so that the records of each kind lie in the order's blocks of 128
/// with gaps that differ, and a block's edge falls within each kind. Each record's NUMER is its number's last digit.
struct Kinds {
    explicit Kinds(const test::TemporaryFolder& folder) {
        std::vector<std::string> records;
        for (int record = 1; record <= count; ++record) {
            const char kind = "ABCD"[record % 7 < 3 ? 0 : record % 5 == 0 ? 1 : record % 3 == 0 ? 2 : 3];
            kinds.push_back(kind);
            const std::string number = std::to_string(record % 10);
            records.push_back(std::string(1, kind) + "  " + std::string(4 - number.size(), ' ') + number);
        }
        table =
            openDbf(folder.write("rodzaje.dbf", test::dbfFile({{"SYMBOL", 'C', 3}, {"NUMER", 'N', 4}}, records)), {});
    }

    /// Those of the records that `shown` takes, by their kinds, equal ones as they lie in the file.
    template <class Shown>
    std::vector<int> ordered(const Shown& shown) const {
        std::vector<int> records;
        for (int record = 1; record <= count; ++record) {
            if (shown(record)) records.push_back(record);
        }
        std::ranges::stable_sort(records, {}, [this](int record) { return kindOf(record); });
        return records;
    }
    char kindOf(int record) const { return kinds[static_cast<std::size_t>(record - 1)]; }
    std::vector<int> ordered() const {
        return ordered([](int) { return true; });
    }

    static constexpr int count = 700;
    std::vector<char> kinds;  ///< By record, from 1
    std::shared_ptr<Table> table;
};

std::vector<int> forth(WorkArea& area) {
    std::vector<int> records;
    for (area.goTop(); !area.atEnd(); area.skip(1)) records.push_back(area.record());
    return records;
}

TEST(WorkArea, AfterItsOwnWriteOfAKeyStepsOnFromTheRecordsNewPlace) {
    // The order is built again, and where the walk found the record now stands another one. At the edges of the
    // order's blocks, and at its last record; forth and back.
    for (const std::size_t place : {0, 126, 127, 128, 255, 256, 600, 699}) {
        for (const int step : {1, -1}) {
            const test::TemporaryFolder folder;
            Kinds kinds(folder);
            WorkArea area(kinds.table, {.sortBy = {"SYMBOL"}});
            for (std::size_t i = 0; i < place; ++i) area.skip(1);
            const int record = area.record();
            ASSERT_EQ(record, kinds.ordered()[place]);
            const char kind = kinds.kindOf(record) == 'A' ? 'C' : 'A';
            ASSERT_TRUE(area.lock());
            area.put("SYMBOL", Text::fromBytes(std::string(1, kind)));
            area.release();
            kinds.kinds[static_cast<std::size_t>(record - 1)] = kind;

            const std::vector<int> now = kinds.ordered();
            const auto at = std::ranges::find(now, record) - now.begin();
            area.skip(step);
            const auto next = at + step;
            if (next < 0) {
                EXPECT_TRUE(area.beforeStart()) << place << ", " << step;
                EXPECT_EQ(area.record(), now.front()) << place;
            } else if (next == std::ssize(now)) {
                EXPECT_TRUE(area.atEnd()) << place << ", " << step;
            } else {
                EXPECT_EQ(area.record(), now[static_cast<std::size_t>(next)]) << place << ", " << step;
            }
            EXPECT_EQ(forth(area), now) << place;
        }
    }
}

TEST(WorkArea, BackInItsOwnOrderAfterAWalkInTheFilesStepsOnFromWhereItStands) {
    // Where the walk in the file's order found the record is a place among other candidates than the order's.
    const test::TemporaryFolder folder;
    const Kinds kinds(folder);
    WorkArea area(kinds.table, {.sortBy = {"SYMBOL"}, .where = {NUMER.is(3)}});
    const std::vector<int> threes = kinds.ordered([](int record) { return record % 10 == 3; });
    area.walkInFileOrder(true);
    area.goTop();
    for (int i = 0; i < 40; ++i) area.skip(1);
    const int record = area.record();
    EXPECT_EQ(record, 403);
    area.walkInFileOrder(false);
    const auto at = std::ranges::find(threes, record) - threes.begin();
    area.skip(1);
    EXPECT_EQ(area.record(), threes[static_cast<std::size_t>(at + 1)]);
    area.skip(-2);
    EXPECT_EQ(area.record(), threes[static_cast<std::size_t>(at - 1)]);
}

}  // namespace
}  // namespace selvane::standin::db
