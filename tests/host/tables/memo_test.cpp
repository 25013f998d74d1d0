#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "database_fixture.h"
#include "dbf_writer.h"
#include "host/tables/dbf.h"
#include "support/paths.h"

namespace selvane::standin {
namespace {

using namespace std::string_literals;
using test::DbfField;

constexpr std::uint64_t eightGigabytes = 8ULL << 30;

/// A dBase III table of one memo field, whose records point to the blocks given.
std::string tableOfMemos(const std::vector<std::string>& blocks, char kind = '\x83') {
    std::vector<std::string> records;
    for (const std::string& block : blocks) records.push_back(std::string(10 - block.size(), ' ') + block);
    std::string table = test::dbfFile({{"UWAGI", 'M', 10}}, records);
    table[0] = kind;
    return table;
}

/// Writes `bytes` at `offset` of a file that is made as long as `size`, holding nothing else: the rest takes no room.
void writeSparse(const std::filesystem::path& file, std::uint64_t size,
                 const std::vector<std::pair<std::uint64_t, std::string>>& parts) {
    std::ofstream(file, std::ios::binary).put('\0');
    std::filesystem::resize_file(file, size);
    const int descriptor = ::open(file.c_str(), O_WRONLY);
    for (const auto& [offset, bytes] : parts) {
        ASSERT_EQ(::pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)), std::ssize(bytes));
    }
    ::close(descriptor);
}

/// The largest that this process's memory has been so far, in kilobytes.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Memos : public DatabaseFixture {};

TEST_F(Memos, AreReadWhereTheyLieAndNoMore) {
    const std::uint64_t lastBlock = eightGigabytes / 512 - 1;
    folder.write("uwagi.dbf", tableOfMemos({"1", std::to_string(lastBlock)}));
    writeSparse(folder / "uwagi.dbt", eightGigabytes,
                {{0, test::littleEndian(lastBlock + 1, 4)},
                 {512, "Uwaga do zamowienia\x1A\x1A"},
                 {lastBlock * 512, "ostatni\x1A"}});
    const auto table = db::openDbf(folder / "uwagi.dbf", {folder / "uwagi.dbt"});
    const std::uint64_t before = test::bytesReadSoFar();
    EXPECT_EQ(table->get(2, 0), "ostatni");
    EXPECT_EQ(table->get(1, 0), "Uwaga do zamowienia");
    EXPECT_EQ(table->get(2, 0), "ostatni");
    EXPECT_LT(test::bytesReadSoFar() - before, 64U << 10);
}

TEST_F(Memos, ReadOnceEachCostNoMoreMemoryThanTheTextsKept) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps memory of its own";
#endif
    // FoxPro, in blocks of 16 bytes: a text of 8 bytes after its kind and its length, big-endian.
    constexpr std::size_t count = 200'000;
    constexpr std::size_t firstBlock = 512 / 16;
    std::string memos(512, '\0');
    memos.replace(6, 2, "\x00\x10"s);
    std::vector<std::string> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        memos += "\0\0\0\x01\0\0\0\x08"s + std::to_string(10'000'000 + i);
        blocks.push_back(std::to_string(firstBlock + i));
    }
    folder.write("uwagi.dbf", tableOfMemos(blocks, '\xF5'));
    folder.write("uwagi.fpt", memos);
    const auto table = db::openDbf(folder / "uwagi.dbf", {folder / "uwagi.fpt"});
    const std::size_t before = mallinfo2().uordblks;
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(table->get(static_cast<int>(i) + 1, 0), Text::fromBytes(std::to_string(10'000'000 + i)));
    // The 4 MiB of texts kept, and little besides.
    EXPECT_LT(mallinfo2().uordblks - before, 6U << 20);
    EXPECT_EQ(table->get(count, 0), Text::fromBytes(std::to_string(10'000'000 + count - 1)));
}

/// Changes bytes of a file in place, as another program would.
void overwrite(const std::filesystem::path& file, std::size_t offset, const std::string& bytes) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream.write(bytes.data(), std::ssize(bytes));
}

TEST_F(Memos, AreOfOneStateHoweverOftenAJobReadsThem) {
    constexpr std::size_t large = 5 << 20;  // more than a job keeps of the texts that it reads
    folder.write("uwagi.dbf", tableOfMemos({"1", "2"}));
    const auto memos = folder.write(
        "uwagi.dbt", std::string(512, '\0') + "krotki" + std::string(506, '\x1A') + std::string(large, 'x') + '\x1A');
    const auto table = db::openDbf(folder / "uwagi.dbf", {memos});
    EXPECT_EQ(table->get(1, 0), "krotki");
    EXPECT_EQ(table->get(2, 0).text().size(), large);

    overwrite(memos, 512, "dlugi!");
    overwrite(memos, 1024, "y");
    EXPECT_EQ(table->get(1, 0), "krotki") << "as it was first read";
    EXPECT_THAT(errorOf([&] { table->get(2, 0); }),
                HasSubstr("uwagi.dbf: its memo file uwagi.dbt changed while it was printed; print again"));
}

TEST_F(Memos, AddedByAnotherProgramSinceTheFileWasOpenedAreRead) {
    // dBase IV counts each text's bytes, in blocks of 512 here; the file ends where a block ends, so the next text
    // starts just past its end as the job first saw it.
    folder.write("uwagi.dbf", tableOfMemos({"1", "2"}, '\x8B'));
    std::string header(512, '\0');
    header.replace(20, 2, "\x00\x02"s);
    const auto counted = [](const std::string& text) {
        return "\xFF\xFF\x08\0"s + test::littleEndian(text.size() + 8, 4) + text;
    };
    std::string first = counted("pierwszy");
    first.resize(512, '\0');
    const auto memos = folder.write("uwagi.dbt", header + first);
    const auto table = db::openDbf(folder / "uwagi.dbf", {memos});
    EXPECT_EQ(table->get(1, 0), "pierwszy");
    std::ofstream(memos, std::ios::binary | std::ios::app) << counted("drugi");
    EXPECT_EQ(table->get(2, 0), "drugi");
}

/// The sample company with its orders in a DBF file, whose memos are in a file of `size` bytes.
void orderWithMemos(const std::filesystem::path& company, std::uint64_t size) {
    std::filesystem::copy(test::sourcePath("demo/company"), company, std::filesystem::copy_options::recursive);
    std::filesystem::remove(company / "tables/ZAMOWD.json");
    // Each field of the sample's orders, with the value of order ZO/1/03/2026.
    const std::vector<std::pair<DbfField, std::string>> cells{{{"ROK", 'N', 4}, "2026"},
                                                              {{"SYMBOL", 'C', 3}, "ZO"},
                                                              {{"MIESIAC", 'N', 2}, "3"},
                                                              {{"NUMER", 'N', 6}, "1"},
                                                              {{"NAZWA_SKR", 'C', 20}, "OSIEDLE"},
                                                              {{"DATA_DOK", 'D', 8}, "20260302"},
                                                              {{"TERMIN", 'D', 8}, "20260401"},
                                                              {{"ZAPLATA", 'C', 30}, "przelew"},
                                                              {{"WALUTA", 'C', 3}, ""},
                                                              {{"TYP_FAKT", 'N', 2}, "0"},
                                                              {{"CENA_BRT", 'L', 1}, "F"},
                                                              {{"ZREALIZ", 'L', 1}, "F"},
                                                              {{"WARTOSC_D", 'N', 16, 2}, "20400.00"},
                                                              {{"WARTOSC_F", 'N', 16, 2}, "22032.00"},
                                                              {{"UWAGI", 'M', 10}, "1"},
                                                              {{"TRANSPORT", 'C', 40}, "transport sprzedawcy"},
                                                              {{"NR_ZAM_K", 'C', 40}, "SM/7/2026"},
                                                              {{"ZAREZERW", 'L', 1}, "F"}};
    std::vector<DbfField> fields;
    std::string record;
    for (const auto& [field, value] : cells) {
        fields.push_back(field);
        const std::string padding(static_cast<std::size_t>(field.width) - value.size(), ' ');
        record += field.type == 'N' || field.type == 'M' ? padding + value : value + padding;
    }
    std::string table = test::dbfFile(fields, {record});
    table[0] = '\x83';
    std::ofstream(company / "tables/ZAMOWD.dbf", std::ios::binary) << table;
    writeSparse(company / "tables/ZAMOWD.dbt", size,
                {{0, test::littleEndian(2, 4)}, {512, "Uwaga do zamowienia\x1A\x1A"}});
}

/// The largest that the command's memory grew to, in kilobytes, and what the PDF says.
std::pair<long, std::string> printOrder(const std::filesystem::path& company) {
    const std::string measured =
        test::outputOf({"/usr/bin/python3", "-c",
                        "import resource, subprocess, sys\n"
                        "subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)\n"
                        "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)",
                        test::commandPath(), "print", test::sourcePath("demo/jobs/warehousedocuments/order.json"),
                        "--data", company, "--out", company / "out"});
    const std::string text = test::outputOf({"pdftotext", company / "out/Zamówienie ZO-1-03-2026.pdf", "-"});
    return {std::stol(measured), text};
}

TEST_F(Memos, OfALargeFileCostAnOrderNoMoreMemoryThanThoseOfASmallOne) {
    orderWithMemos(folder / "small", 8 << 10);
    orderWithMemos(folder / "large", eightGigabytes);
    const auto [small, smallText] = printOrder(folder / "small");
    const auto [large, largeText] = printOrder(folder / "large");
    EXPECT_THAT(smallText, HasSubstr("Uwaga do zamowienia"));
    EXPECT_EQ(largeText, smallText);
    EXPECT_LE(large, small * 3 / 2) << small << " kB with a memo file of 8 kB";
}

TEST_F(Memos, ACountedTextNeverStartsWithinTheHeader) {
    // dBase IV writes blocks of 512 bytes or a multiple; the header fills the first 512 bytes whatever the size.
    std::string header(512, '\0');
    header.replace(20, 2, "\x01\x00"s);
    const std::string text = "\xFF\xFF\x08\0\x0B\0\0\0a\x1Az"s;
    const auto memoOf = [&](const std::string& block) {
        return errorOf([&] {
            const auto table =
                db::parseDbf({"T.dbf", tableOfMemos({block}, '\x8B')}, db::FileBytes{"T.dbt", header + text});
            EXPECT_EQ(table->get(1, 0), "a\x1Az");
        });
    };
    EXPECT_EQ(memoOf("512"), "no error");
    EXPECT_THAT(memoOf("3"), HasSubstr("T.dbt is damaged: its block 3 lies within its header"));
}

/// The memo file of a dBase III table, whose bytes 20-21 most writers leave zero, some give the size of a block, and
/// others fill with whatever: the texts of two records, each in a block of `blockSize` bytes after the header of 512,
/// up to the next free block `next`.
std::string dbaseIIIMemos(std::string_view atTwenty, std::size_t blockSize, std::size_t next) {
    std::string memos(512, '\0');
    memos.replace(0, 4, test::littleEndian(next, 4));
    memos.replace(20, 2, atTwenty);
    memos.resize(blockSize, '\0');
    memos += "uwagi CEMWAR\x1A\x1A";
    memos.resize(2 * blockSize, '\0');
    return memos + "uwagi BUDREX\x1A\x1A";
}

TEST_F(Memos, OfADbaseIIITableAreInBlocksOfTheSizeThatTheFileBearsOut) {
    const std::string table = tableOfMemos({"1", "2"});
    const auto texts = [&](const std::string& memos) {
        std::vector<std::string> read;
        const std::string error = errorOf([&] {
            const auto parsed = db::parseDbf({"T.dbf", table}, db::FileBytes{"T.dbt", memos});
            for (int record = 1; record <= 2; ++record) read.push_back(parsed->get(record, 0).text().utf8());
        });
        if (error != "no error") read.push_back(error);
        return read;
    };
    const std::vector<std::pair<std::string, std::string>> sound{
        {"\x00\x04"s, dbaseIIIMemos("\x00\x04"s, 1024, 3)},  // as dBase IV gives it
        {"\x00\x20"s, dbaseIIIMemos("\x00\x20"s, 8192, 3)},
        {"\x00\x00"s, dbaseIIIMemos("\x00\x00"s, 512, 3)},  // as most writers leave it
        {"\x00\x02"s, dbaseIIIMemos("\x00\x02"s, 512, 3)},
        // A next free block that the file's length does not bear out says nothing of blocks that have their own size.
        {"\x00\x02 up to block 9"s, dbaseIIIMemos("\x00\x02"s, 512, 9)},
        {"\x00\x00 up to block 9"s, dbaseIIIMemos("\x00\x00"s, 512, 9)},
        {"\x37\x12"s, dbaseIIIMemos("\x37\x12"s, 512, 3)},  // what happened to be in memory
        {"\x00\x04 in blocks of 512"s, dbaseIIIMemos("\x00\x04"s, 512, 3)},
    };
    for (const auto& [atTwenty, memos] : sound) {
        EXPECT_THAT(texts(memos), ElementsAre("uwagi CEMWAR", "uwagi BUDREX")) << atTwenty;
    }
    // The next free block bears out neither size: where the texts start cannot be told.
    EXPECT_THAT(texts(dbaseIIIMemos("\x00\x04"s, 1024, 9)),
                ElementsAre(HasSubstr("the memo file T.dbt is damaged: it gives its blocks 1024 bytes, but its length "
                                      "(2062 bytes) fits blocks neither of that size nor of 512 up to its next free "
                                      "block, 9")));
}

/// dBase IV and FoxPro give each text its length: what a damaged one says is not set aside before it is read.
TEST_F(Memos, OfALengthThatRunsPastTheEndOfTheFileAreDamagedAndCostNothing) {
    std::string dbase(512, '\0');
    dbase.replace(20, 2, "\x00\x02"s);
    const auto dbaseText = [](std::size_t length) { return "\xFF\xFF\x08\0"s + test::littleEndian(length + 8, 4); };
    // FoxPro's blocks are of 64 bytes here, so its first text is at block 8; its numbers are big-endian.
    std::string foxPro(512, '\0');
    foxPro.replace(6, 2, "\x00\x40"s);
    const auto foxProText = [](std::size_t length) {
        std::string bytes = "\0\0\0\x01"s + test::littleEndian(length, 4);
        std::reverse(bytes.begin() + 4, bytes.end());
        return bytes;
    };
    const struct {
        std::string memos;
        char kind;
        std::string block;
        std::string error;
    } cases[] = {
        {dbase + dbaseText(5) + "pusty", '\x8B', "1", "no error"},
        {dbase + dbaseText(6) + "pusty", '\x8B', "1", "its text at block 1 (6 bytes) runs past the end of the file"},
        {dbase + dbaseText(0xFFFF'FFF7) + "pusty", '\x8B', "1", "its text at block 1 (4294967287 bytes) runs past"},
        {foxPro + foxProText(5) + "pusty", '\xF5', "8", "no error"},
        {foxPro + foxProText(6) + "pusty", '\xF5', "8", "its text at block 8 (6 bytes) runs past the end of the file"},
        {foxPro + foxProText(0xFFFF'FFFF) + "pusty", '\xF5', "8", "its text at block 8 (4294967295 bytes) runs past"},
    };
    const long before = peakKilobytes();
    for (const auto& [memos, kind, block, error] : cases) {
        const std::string memoName = kind == '\xF5' ? "uwagi.fpt" : "uwagi.dbt";
        folder.write("uwagi.dbf", tableOfMemos({block}, kind));
        folder.write(memoName, memos);
        const auto table = db::openDbf(folder / "uwagi.dbf", {folder / memoName});
        if (error == "no error") {
            EXPECT_EQ(table->get(1, 0), "pusty");
            continue;
        }
        EXPECT_THAT(errorOf([&] { table->get(1, 0); }),
                    HasSubstr("uwagi.dbf, record 1, field UWAGI: the memo file " + (folder / memoName).string() +
                              " is damaged: " + error))
            << memoName;
    }
    EXPECT_LT(peakKilobytes() - before, 64 << 10);
}

/// dBase III ends a text with a mark; one that has lost it would run on to the end of the file, and a pointer into a
/// hole of a sparse file through the hole.
TEST_F(Memos, WithoutTheirEndMarkAreDamagedAndCostNoMoreThanAStepOfTheFile) {
    const struct {
        std::uint64_t size;
        std::string block;
        std::vector<std::pair<std::uint64_t, std::string>> parts;
        std::string error;
    } cases[] = {
        {(2 << 20) + 512,
         "1",
         {{0, test::littleEndian(2, 4)}, {512, "Uwaga bez znacznika" + std::string(2 << 20, 'x')}},
         "its text at block 1 has no end mark before the end of the file, which is cut short or damaged"},
        {eightGigabytes,
         "8388608",
         {{0, test::littleEndian(2, 4)}, {512, "Uwaga\x1A"}},
         "its text at block 8388608 has no end mark before 64 KiB of zero bytes"},
    };
    for (const auto& [size, block, parts, error] : cases) {
        folder.write("uwagi.dbf", tableOfMemos({block}));
        writeSparse(folder / "uwagi.dbt", size, parts);
        const auto table = db::openDbf(folder / "uwagi.dbf", {folder / "uwagi.dbt"});
        const long before = peakKilobytes();
        const std::uint64_t read = test::bytesReadSoFar();
        EXPECT_THAT(errorOf([&] { table->get(1, 0); }),
                    HasSubstr("uwagi.dbf, record 1, field UWAGI: the memo file " + (folder / "uwagi.dbt").string() +
                              " is damaged: " + error));
        EXPECT_LT(peakKilobytes() - before, 64 << 10);
        EXPECT_LT(test::bytesReadSoFar() - read, size < eightGigabytes ? size : 256U << 10) << block;
    }
}

TEST_F(Memos, WithTheirEndMarkAreReadWholeHoweverLongAndWhereverTheFileEnds) {
    // As other programs write them: two marks, and nothing after the last text's, whose steps of reading end at 512,
    // 1,536 and 3,584 bytes.
    for (const std::size_t length : {0, 511, 512, 513, 1535, 1536, 3583, 3584, 200'000}) {
        const std::string text(length, 'x');
        folder.write("uwagi.dbf", tableOfMemos({"1", "2"}));
        std::string first = "pierwszy\x1A\x1A"s;
        first.resize(512, '\0');
        folder.write("uwagi.dbt", std::string(512, '\0') + first + text + "\x1A\x1A");
        const auto table = db::openDbf(folder / "uwagi.dbf", {folder / "uwagi.dbt"});
        EXPECT_EQ(table->get(1, 0), "pierwszy");
        EXPECT_EQ(table->get(2, 0).text().size(), length);
        EXPECT_EQ(table->get(2, 0), Text::fromBytes(text)) << length;
    }
}

}  // namespace
}  // namespace selvane::standin
