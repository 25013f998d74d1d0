#include "host/tables/record_blocks.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "dbf_writer.h"
#include "host/tables/dbf.h"
#include "support/process.h"

namespace selvane::standin::db {
namespace {

/// 2,000 records of 101 bytes, 13 blocks: more than the ring of a walk in turn holds.
struct Walked {
    Walked() {
        std::vector<std::string> records;
        for (int i = 1; i <= 2000; ++i) records.push_back(std::to_string(1000 + i) + std::string(96, ' '));
        bytes = test::dbfFile({{"NUMER", 'N', 4}, {"NAZWA", 'C', 96}}, records);
        path = folder.write("obrotyt.dbf", bytes);
        constexpr std::size_t header = 32 + 2 * 32 + 1;
        blocks = std::make_unique<RecordBlocks>(std::make_unique<DataFile>(path, DataFile::Access::Read),
                                                RecordLayout{bytes.substr(0, header), 101, records.size()});
    }

    test::TemporaryFolder folder;
    std::string bytes;
    std::filesystem::path path;
    std::unique_ptr<RecordBlocks> blocks;
};

TEST(RecordBlocks, ARecordsBytesAreGoodUntilTheBlocksReadAgain) {
    Walked walked;
    RecordBlocks& blocks = *walked.blocks;
    const HeldRecord first = blocks.record(1);
    EXPECT_EQ(first.bytes().substr(0, 5), " 1001");
    EXPECT_TRUE(blocks.record(2).isCurrent());
    EXPECT_TRUE(first.isCurrent());
    // Walked in turn through the next blocks, until the place of the first has been read into.
    HeldRecord last;
    for (int record = 2; record <= 1500; ++record) last = blocks.record(record);
    EXPECT_EQ(last.bytes().substr(0, 5), " 2500");
    EXPECT_FALSE(first.isCurrent());
#if defined(NDEBUG)
    GTEST_SKIP() << "the bytes are checked where assertions are on";
#else
    EXPECT_DEATH(static_cast<void>(first.bytes()), "used after their place had been read into again");
#endif
}

TEST(RecordBlocks, AndTheTablesRecordsAreReadByTheThreadThatMadeThemAlone) {
    Walked walked;
    const std::shared_ptr<Table> opened = openDbf(walked.path, {});
    const std::shared_ptr<Table> parsed = parseDbf({walked.path, walked.bytes}, std::nullopt);
    const std::vector<std::function<void()>> reads{
        [&] { static_cast<void>(walked.blocks->record(2)); }, [&] { static_cast<void>(opened->stored(2)); },
        [&] { static_cast<void>(opened->kept(2)); }, [&] { static_cast<void>(parsed->kept(2)); }};
    for (const auto& read : reads) read();
#if defined(NDEBUG)
    GTEST_SKIP() << "the thread is checked where assertions are on";
#else
    for (const auto& read : reads) EXPECT_DEATH(std::thread(read).join(), "thread other than their reader's");
#endif
}

}  // namespace
}  // namespace selvane::standin::db
