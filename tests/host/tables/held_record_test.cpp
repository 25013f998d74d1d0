#include "host/tables/held_record.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "dbf_writer.h"
#include "host/tables/dbf.h"
#include "host/tables/json_table.h"
#include "host/tables/record_blocks.h"
#include "support/process.h"

namespace selvane::standin::db {
namespace {

/// Something that gives records, and ends when it is dropped.
struct Giver {
    std::shared_ptr<const void> owner;
    std::function<HeldRecord()> give;
};

/// A record kept past the end of the one that gave it is refused, and reads none of its memory: under the sanitizer, a
/// check that read the count where its giver kept it would stop the run.
TEST(HeldRecord, OfAGiverThatHasEndedIsRefused) {
    test::TemporaryFolder folder;
    const std::string file = test::dbfFile({{"SYMBOL", 'C', 3}}, {"FA ", "KO "});
    const std::filesystem::path path = folder.write("obrotyt.dbf", file);
    const auto table = [](std::shared_ptr<Table> table, bool stored) {
        return Giver{table, [table = table.get(), stored] { return stored ? table->stored(1) : table->kept(1); }};
    };
    const std::vector<std::pair<std::string, std::function<Giver()>>> givers{
        {"a table in memory",
         [&] { return table(jsonTable("T", nlohmann::json::parse(R"([{"SYMBOL": "FA"}])"), nullptr), false); }},
        {"a file read whole, as kept",
         [&] {
             return table(parseDbf({path, file}, std::nullopt), false);
         }},
        {"a file read whole, as stored",
         [&] {
             return table(parseDbf({path, file}, std::nullopt), true);
         }},
        {"a file read as it is used, as kept", [&] { return table(openDbf(path, {}), false); }},
        {"a file read as it is used, as stored", [&] { return table(openDbf(path, {}), true); }},
        {"the blocks of a file",
         [&] {
             auto blocks = std::make_shared<RecordBlocks>(std::make_unique<DataFile>(path, DataFile::Access::Read),
                                                          RecordLayout{file.substr(0, 32 + 32 + 1), 4, 2});
             return Giver{blocks, [blocks = blocks.get()] { return blocks->record(1); }};
         }},
    };
    for (const auto& [what, make] : givers) {
        HeldRecord held;
        {
            const Giver giver = make();
            held = giver.give();
            EXPECT_EQ(held.bytes().substr(0, 3), " FA") << what;
        }
        EXPECT_FALSE(held.isCurrent()) << what;
        // The count that a later giver takes over goes on from where the ended one left it, never back to it.
        const Giver later = make();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(later.give().isCurrent()) << what;
        EXPECT_FALSE(held.isCurrent()) << what;
        EXPECT_THAT([&] { static_cast<void>(held.bytes()); },
                    testing::ThrowsMessage<InternalFault>(
                        "internal error: a record's bytes were used after their place had been read into again"))
            << what;
    }
}

}  // namespace
}  // namespace selvane::standin::db
