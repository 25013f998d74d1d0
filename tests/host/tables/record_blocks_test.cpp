#include "host/tables/record_blocks.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <latch>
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
    EXPECT_THAT([&] { static_cast<void>(first.bytes()); },
                testing::ThrowsMessage<InternalFault>(
                    "internal error: a record's bytes were used after their place had been read into again"));
}

TEST(RecordBlocks, AndTheTablesRecordsAreReadByTheThreadThatMadeThemAlone) {
    Walked walked;
    const std::shared_ptr<Table> opened = openDbf(walked.path, {});
    const std::shared_ptr<Table> parsed = parseDbf({walked.path, walked.bytes}, std::nullopt);
    const std::vector<std::function<void()>> reads{
        [&] { static_cast<void>(walked.blocks->record(2)); }, [&] { static_cast<void>(opened->stored(2)); },
        [&] { static_cast<void>(opened->kept(2)); }, [&] { static_cast<void>(parsed->kept(2)); }};
    for (const auto& read : reads) read();
    for (const auto& read : reads) {
        std::exception_ptr fault;
        std::thread([&] {
            try {
                read();
            } catch (...) {
                fault = std::current_exception();
            }
        }).join();
        EXPECT_THAT([&] { std::rethrow_exception(fault); },
                    testing::ThrowsMessage<InternalFault>(
                        "internal error: records were walked from a thread other than their reader's"));
    }
}

TEST(RecordBlocks, AWalkFindsAFileRebuiltUnderItWhenItNextReadsTheFile) {
    // The first block is met out of turn and kept; the second is read in turn by itself, and from the third on the walk
    // goes on from where its last reading ended, so it reads four blocks at a time: records 325 to 972, 973 to 1,620,
    // and 1,621 to the end. Rebuilt under the walk, the field renamed, within the seventh block (records 973 to 1,134):
    // what was read with it is given as it was read, and the next reading reads the header after it.
    Walked rebuilt;
    for (int record = 1; record <= 1000; ++record) static_cast<void>(rebuilt.blocks->record(record));
    std::fstream(rebuilt.path, std::ios::in | std::ios::out | std::ios::binary).seekp(32).write("NUMEX", 5);
    for (int record = 1001; record <= 1620; ++record) static_cast<void>(rebuilt.blocks->record(record));
    try {
        static_cast<void>(rebuilt.blocks->record(1621));
        ADD_FAILURE() << "the rebuilt file was read";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "the file has been rebuilt since it was read");
    }
}

TEST(RecordBlocks, AWalkInTurnGivesEachRecordItsOwnBytesAcrossReadingsOfSeveralBlocks) {
    // Forth through readings of four blocks and the short last block, then back, a block at a time.
    Walked walked;
    int wrong = 0;
    for (int record = 1; record <= 2000; ++record) {
        wrong += walked.blocks->record(record).bytes().substr(0, 5) != " " + std::to_string(1000 + record);
    }
    for (int record = 2000; record >= 1; --record) {
        wrong += walked.blocks->record(record).bytes().substr(0, 5) != " " + std::to_string(1000 + record);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(DataFile, AReadingIntoSeveralPlacesFillsEachInTurnAndStopsWhereTheFileEnds) {
    test::TemporaryFolder folder;
    const DataFile file(folder.write("ten", "0123456789"), DataFile::Access::Read);
    std::string first(4, '-');
    std::string empty;
    std::string second(4, '-');
    std::string third(4, '-');
    const std::array<std::span<char>, 4> parts{first, empty, second, third};
    EXPECT_EQ(file.readIntoEach(1, parts), 9U);
    EXPECT_EQ(first + "|" + second + "|" + third, "1234|5678|9---");
}

TEST(RecordBlocks, AWalkInTurnThroughAFileWrittenLongAgoReadsItsHeaderOnceAndStillFindsItRebuilt) {
    // Written an hour ago, the file's stamp tells that it is as it was: of the first ten blocks (records 1 to 1,620,
    // read as above), their bytes and one header of 97 are read. Then rebuilt within the seventh, as above.
    Walked rebuilt;
    std::filesystem::last_write_time(rebuilt.path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const std::uint64_t callsBefore = test::readCallsSoFar();
    const std::uint64_t before = test::bytesReadSoFar();
    for (int record = 1; record <= 1000; ++record) static_cast<void>(rebuilt.blocks->record(record));
    constexpr std::uint64_t blocks = 10 * 162 * 101;
    // What the count itself reads of the kernel's.
    EXPECT_LE(test::bytesReadSoFar() - before, blocks + 97 + 256);
    // The four readings of blocks, the header's, and one of each of the three counts since the first.
    EXPECT_LE(test::readCallsSoFar() - callsBefore, 4U + 1 + 3);
    std::fstream(rebuilt.path, std::ios::in | std::ios::out | std::ios::binary).seekp(32).write("NUMEX", 5);
    for (int record = 1001; record <= 1620; ++record) static_cast<void>(rebuilt.blocks->record(record));
    EXPECT_THAT([&] { static_cast<void>(rebuilt.blocks->record(1621)); },
                testing::ThrowsMessage<Error>("the file has been rebuilt since it was read"));
}

TEST(RecordBlocks, BlocksReadInTurnForTheWalksInAnOrderThatFollowAreNotReadAgain) {
    Walked walked;
    RecordBlocks& blocks = *walked.blocks;
    blocks.keepBlocksReadInTurn(true);
    for (int record = 1; record <= 2000; ++record) static_cast<void>(blocks.record(record));
    blocks.keepBlocksReadInTurn(false);
    const std::uint64_t before = test::bytesReadSoFar();
    int wrong = 0;
    for (int i = 0; i < 2000; ++i) {
        const int record = i * 7919 % 2000 + 1;
        wrong += blocks.record(record).bytes().substr(0, 5) != " " + std::to_string(1000 + record);
    }
    EXPECT_EQ(wrong, 0);
    // What the count itself reads of the kernel's.
    EXPECT_LE(test::bytesReadSoFar() - before, 256U);
}

TEST(RecordBlocks, ATableLargerThanTheBlocksKeptIsKeptSqueezedWhenWalkedOutOfTurn) {
    // 140,000 records of 101 bytes, 14.1 MB, more than are kept as they are read; their blanks and the zeros of
    // those padded with zeros, as some programs pad, take little room. Deleted ones, and names beyond ASCII, among
    // them.
    std::vector<std::string> records;
    for (int i = 0; i < 140'000; ++i) {
        std::string name = i % 3 == 0 ? "\xA3\xF3"
                                        "d\x9F"
                                      : "Firma " + std::to_string(i);
        name += std::string(94 - name.size(), i % 5 == 0 ? '\0' : ' ');
        records.push_back(std::to_string(100000 + i) + name);
    }
    std::string bytes = test::dbfFile({{"NUMER", 'N', 6}, {"NAZWA", 'C', 94}}, records);
    constexpr std::size_t header = 32 + 2 * 32 + 1;
    constexpr std::size_t size = 101;
    for (std::size_t i = 0; i < records.size(); i += 7) bytes[header + i * size] = '*';
    test::TemporaryFolder folder;
    RecordBlocks blocks(std::make_unique<DataFile>(folder.write("obrotyt.dbf", bytes), DataFile::Access::Read),
                        RecordLayout{bytes.substr(0, header), size, records.size()});
    const auto stored = [&](std::size_t index) { return std::string_view(bytes).substr(header + index * size, size); };

    // Walked in an order that meets hardly two records of a block one after the other: each record as the file holds
    // it. Then again, and in an order that meets the same place of one block after another, reading nothing.
    const auto walk = [&](auto indexOf) {
        int wrong = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::size_t index = indexOf(i);
            wrong += blocks.record(static_cast<int>(index) + 1).bytes() != stored(index);
        }
        return wrong;
    };
    const auto scattered = [&](std::size_t i) { return i * 7919 % records.size(); };
    constexpr std::size_t perBlock = (16 << 10) / size;
    const std::size_t blockCount = records.size() / perBlock;  // and a few records of one more, not walked here
    const auto placeByPlace = [&](std::size_t i) { return i % blockCount * perBlock + i / blockCount % perBlock; };
    EXPECT_EQ(walk(scattered), 0);
    const std::uint64_t before = test::bytesReadSoFar();
    EXPECT_EQ(walk(scattered), 0);
    EXPECT_EQ(walk(placeByPlace), 0);
    // What the count itself reads of the kernel's.
    EXPECT_LE(test::bytesReadSoFar() - before, 256U);
}

/// 200,000 records of 101 bytes, 20.2 MB, whose digits squeezing does not make smaller: more than the 12 MiB of blocks
/// kept. A walk in turn reads the first half, as a question that finds its answer there does, then walks in an order
/// that meets hardly two records of a block one after the other follow.
struct FarLarger {
    static constexpr std::size_t count = 200'000;
    static constexpr std::size_t header = 32 + 2 * 32 + 1;
    static constexpr std::size_t size = 101;

    /// With `temporary` the temporary folder while the walks to come are told.
    explicit FarLarger(const char* temporary = nullptr) {
        std::vector<std::string> records;
        for (std::size_t i = 0; i < count; ++i) {
            std::string digits;
            for (std::size_t n = i * 2654435761U; digits.size() < 94;
                 n = n * 6364136223846793005U + 1442695040888963407U) {
                digits += std::to_string(n % 1'000'000'007);
            }
            records.push_back(std::to_string(100000 + i % 900000) + digits.substr(0, 94));
        }
        bytes = test::dbfFile({{"NUMER", 'N', 6}, {"NAZWA", 'C', 94}}, records);
        blocks = std::make_unique<RecordBlocks>(
            std::make_unique<DataFile>(folder.write("obrotyd.dbf", bytes), DataFile::Access::Read),
            RecordLayout{bytes.substr(0, header), size, count});
        for (std::size_t i = 0; i < count; ++i) order.push_back(static_cast<int>(i * 7919 % count) + 1);
        const char* const folder = std::getenv("TMPDIR");
        const std::string was = folder == nullptr ? "" : folder;
        if (temporary != nullptr) ::setenv("TMPDIR", temporary, 1);
        blocks->walkToCome(order);
        if (folder != nullptr) ::setenv("TMPDIR", was.c_str(), 1);
        if (folder == nullptr) ::unsetenv("TMPDIR");
        blocks->keepBlocksReadInTurn(true);
        for (int record = 1; record <= 100'000; ++record) static_cast<void>(blocks->record(record));
        blocks->keepBlocksReadInTurn(false);
    }

    /// The records that the walks in the order give otherwise than the file holds them.
    int wrongInWalks(int walks) {
        int wrong = 0;
        for (int walk = 0; walk < walks; ++walk) {
            for (const int record : order) {
                const auto stored = std::string_view(bytes).substr(header + (record - 1) * size, size);
                wrong += blocks->record(record).bytes() != stored;
            }
        }
        return wrong;
    }

    test::TemporaryFolder folder;
    std::string bytes;
    std::unique_ptr<RecordBlocks> blocks;
    std::vector<int> order;
};

TEST(RecordBlocks, TheWalksToComeOfATableFarLargerThanTheBlocksKeptReadWhatIsNotKeptInTheirOwnOrder) {
    FarLarger table;
    const std::uint64_t bytesBefore = test::bytesReadSoFar();
    const std::uint64_t callsBefore = test::readCallsSoFar();
    EXPECT_EQ(table.wrongInWalks(2), 0);
    // The first half is kept as it was read. The second half is read in turn once, and twice as it was set aside,
    // each record with a few bytes that tell its place: under a read for every 50 records walked.
    constexpr std::size_t count = FarLarger::count;
    constexpr std::size_t size = FarLarger::size;
    EXPECT_LE(test::readCallsSoFar() - callsBefore, 2 * count / 50);
    EXPECT_LE(test::bytesReadSoFar() - bytesBefore, count / 2 * size + 2 * count / 2 * (size + 16));
}

TEST(RecordBlocks, AndWithoutATemporaryFolderReadTheirRecordsFromTheFile) {
    FarLarger table("/nonexistent/selvane");
    EXPECT_EQ(table.wrongInWalks(1), 0);
}

TEST(BlockReader, ReadsFromSeveralThreadsAtOnceWhatItReadsInTurn) {
    // 42,000 records of 101 bytes, 4.2 MB: past the stretch of 4 MiB after which the header is read again.
    std::vector<std::string> records;
    for (int i = 0; i < 42000; ++i) records.push_back(std::to_string(100000 + i) + std::string(94, 'a' + i % 26));
    const std::string bytes = test::dbfFile({{"NUMER", 'N', 6}, {"NAZWA", 'C', 94}}, records);
    test::TemporaryFolder folder;
    constexpr std::size_t header = 32 + 2 * 32 + 1;
    constexpr std::size_t size = 101;
    const RecordBlocks blocks(std::make_unique<DataFile>(folder.write("obrotyt.dbf", bytes), DataFile::Access::Read),
                              RecordLayout{bytes.substr(0, header), size, records.size()});
    const std::string_view stored = std::string_view(bytes).substr(header, records.size() * size);

    // Each thread reads the whole file in parts of 97 records, fewer than a block holds, from a place of its own:
    // the threads read the same blocks side by side.
    constexpr std::size_t threads = 8;
    constexpr std::size_t perPart = 97;
    std::vector<std::string> read(threads, std::string(stored.size(), '\0'));
    std::latch start(threads);
    std::vector<std::string> errors(threads);
    const auto readAll = [&](std::size_t thread) {
        start.arrive_and_wait();
        const std::size_t parts = (records.size() + perPart - 1) / perPart;
        try {
            for (std::size_t part = 0; part < parts; ++part) {
                const std::size_t first = (part + thread * 3) % parts * perPart;
                const std::size_t count = std::min(perPart, records.size() - first);
                blocks.reader().read(first, std::span(read[thread]).subspan(first * size, count * size));
            }
        } catch (const Error& error) {
            errors[thread] = error.what();
        }
    };
    std::vector<std::thread> running;
    for (std::size_t thread = 0; thread < threads; ++thread) running.emplace_back(readAll, thread);
    for (std::thread& thread : running) thread.join();
    for (std::size_t thread = 0; thread < threads; ++thread) {
        EXPECT_EQ(errors[thread], "");
        EXPECT_TRUE(read[thread] == stored) << thread;
    }

    std::string inTurn(stored.size(), '\0');
    blocks.reader().read(0, inTurn);
    EXPECT_TRUE(inTurn == stored);
}

}  // namespace
}  // namespace selvane::standin::db
