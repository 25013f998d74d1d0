#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "database_fixture.h"
#include "dbf_writer.h"
#include "host/tables/dbf.h"
#include "host/tables/work_area.h"

namespace selvane::standin {
namespace {

using namespace std::string_literals;

const std::vector<test::DbfField> lineFields{{"SYMBOL", 'C', 3}, {"NUMER", 'N', 3}, {"NAZWA", 'C', 94}};

/// A line of 100 bytes behind its deletion mark, so that about 40 fill a page of memory.
std::string line(std::string_view symbol, std::string_view number, std::string_view name = "") {
    std::string bytes = std::string(symbol) + std::string(3 - symbol.size(), ' ') + std::string(number);
    return bytes + std::string(name) + std::string(94 - name.size(), ' ');
}

/// The kilobytes of memory that the process holds.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

class OnDemand : public DatabaseFixture {
protected:
    std::filesystem::path writeLines(const std::vector<std::string>& records) {
        return folder.write("obrotyt.dbf", test::dbfFile(lineFields, records));
    }

    /// The records of as many blocks of 16 KB.
    static constexpr int perBlock = (16 << 10) / 101;

    /// A name that fills its field: blanks would take no room in the blocks kept.
    static inline const Text filled = Text::fromBytes(std::string(94, 'x'));

    /// 900 blocks of lines that fill their fields, more than are kept.
    std::filesystem::path writePastTheBlocksKept() {
        return writeLines(std::vector<std::string>(900 * perBlock, line("FA", "  1", filled.bytes())));
    }

    /// A table of 900 blocks whose first 850 the job has met, one record each: more than are kept, so that the last
    /// ones met out of turn are read alone.
    std::pair<std::filesystem::path, AreaNumber> openPastTheBlocksKept() {
        const auto file = writePastTheBlocksKept();
        database.addFolder(folder.path());
        const AreaNumber area = database.open("OBROTYT", {.order = 0});
        for (int block = 0; block < 850; ++block) {
            database.DBGOTO(area, block * perBlock + 1);
            EXPECT_EQ(get(area, "NUMER"), 1);
        }
        return {file, area};
    }
};

TEST_F(OnDemand, AFileCutUnderARunningJobIsAnErrorAndNoRecord) {
    // Of 101 bytes, 162 to a block: records 1 to 162 in the first, 400 in the third.
    std::vector<std::string> records;
    for (int i = 1; i <= 400; ++i) records.push_back(line("FA", std::to_string(i + 100)));
    const auto file = writeLines(records);
    database.addFolder(folder.path());
    const AreaNumber area = database.open("OBROTYT", {.order = 0});
    EXPECT_EQ(get(area, "NUMER"), 101);

    // Cut within the last record and far before it.
    for (const std::size_t kept : {399, 10}) {
        std::filesystem::resize_file(file, 32 + 3 * 32 + 1 + kept * 101);
        // The bytes read before the cut were the file's own.
        database.DBGOTO(area, 5);
        EXPECT_EQ(get(area, "NUMER"), 105);
        // Bytes that the file no longer holds are never read as records, zeros least of all.
        EXPECT_THAT(errorOf([&] { database.DBGOTO(area, 400); }),
                    HasSubstr("obrotyt.dbf, record 400: the file has been cut short"));
        EXPECT_EQ(database.RECNO(area), 5);
        // A walk, a query and a lock find it out before they read.
        EXPECT_THAT(errorOf([&] { database.DBGOTOP(area); }), HasSubstr("obrotyt.dbf: the file has been cut short"));
        EXPECT_THAT(errorOf([&] { query("OBROTYT", {NUMER.is(500)}); }), HasSubstr("cut short"));
        EXPECT_THAT(errorOf([&] { database.RECLOCK(area); }), HasSubstr("cut short"));
    }
}

TEST_F(OnDemand, AFileCutBetweenItsCheckAndARecordIsAnErrorAndNoRecord) {
    std::vector<std::string> records;
    for (int i = 1; i <= 400; ++i) records.push_back(line("FA", std::to_string(i + 100)));
    const auto file = writeLines(records);
    // Kept whole: the last record in the file's last page, and one far beyond it.
    for (const std::size_t kept : {399, 10}) {
        const auto table = db::openDbf(file, {});
        EXPECT_TRUE(table->isLive(1));
        std::filesystem::resize_file(file, 32 + 3 * 32 + 1 + kept * 101);
        // As if the file were cut after the check that comes before each reading.
        EXPECT_THAT(errorOf([&] { table->isLive(400); }), HasSubstr("obrotyt.dbf, record 400: the file has been cut"));
        writeLines(records);
    }
}

/// From here on the process is killed at any system call but those of the allocator and the one that ends it.
/// False where the machine's calls are not known here.
bool forbidSystemCalls() {
#if defined(__x86_64__)
    constexpr unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const long allowed : {SYS_brk, SYS_mmap, SYS_munmap, SYS_mremap, SYS_madvise, SYS_exit_group}) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(allowed), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    const sock_fprog program{.len = static_cast<unsigned short>(filter.size()), .filter = filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(OnDemand, WhatTheBlocksHoldIsReadWithoutASystemCall) {
#if !defined(__x86_64__) && !defined(__aarch64__)
    GTEST_SKIP() << "the system calls of this machine are not known here";
#endif
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator makes system calls of its own";
#endif
    // 400 lines in three blocks, all of them held once an area has walked through them, and an order built.
    std::vector<std::string> records;
    for (int i = 1; i <= 400; ++i) records.push_back(line("FA", std::to_string(i + 100)));
    writeLines(records);
    database.addFolder(folder.path());
    const AreaNumber whole = database.open("OBROTYT", {.order = 0});
    const AreaNumber byNumber = database.open("OBROTYT", {.sortBy = {"NUMER"}});
    EXPECT_TRUE(database.DBSEEK(byNumber, 250.0));
    EXPECT_EQ(walk(whole).size(), 400U);

    // Killed at the first call; otherwise it tells by its code whether the cells were right.
    EXPECT_EXIT(
        {
            if (!forbidSystemCalls()) std::_Exit(2);
            int wrong = 0;
            database.DBGOTO(whole, 1);
            for (int record = 1; record <= 400; ++record, database.DBSKIP(whole, 1)) {
                wrong += get(whole, "NUMER") != record + 100 || get(whole, "SYMBOL") != "FA ";
            }
            database.DBGOTO(whole, 300);
            database.DBSKIP(whole, -150);
            wrong += get(whole, "NUMER") != 250;
            wrong += !database.DBSEEK(byNumber, 499.0) || database.RECNO(byNumber) != 399;
            database.DBSKIP(byNumber, -1);
            wrong += get(byNumber, "NUMER") != 498;
            std::_Exit(wrong == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

/// Changes bytes of the file in place, as another program does.
void overwrite(const std::filesystem::path& file, std::size_t offset, std::string_view bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// FA 1 … FA 999 and WZ 1 … WZ 999 in their first order, too many for the few blocks of a file read in turn.
std::vector<std::string> faAndWz() {
    std::vector<std::string> records;
    for (int i = 1; i <= 1998; ++i) {
        const std::string digits = std::to_string(i <= 999 ? i : i - 999);
        records.push_back(line(i <= 999 ? "FA" : "WZ", std::string(3 - digits.size(), ' ') + digits));
    }
    return records;
}

std::size_t markAt(int record) {
    return std::size_t{32 + 3 * 32 + 1} + static_cast<std::size_t>(record - 1) * 101;
}

const auto stopsAsChanged = testing::EndsWith("obrotyt.dbf: changed while it was printed; print again");

/// A file of 150,000 lines of WZ 1, 15 MB in Windows-1250, made once for the tests that read a large file in parts,
/// each of which puts lines of its own in it.
class LargeFile : public OnDemand {
protected:
    static constexpr int count = 150'000;

    static void SetUpTestSuite() {
        plain = test::dbfFile(lineFields, std::vector<std::string>(count, line("WZ", "  1")), 0xC8);
    }
    static void TearDownTestSuite() { std::string().swap(plain); }

    /// The file with each of these lines of 100 bytes in the place of the record numbered.
    static std::string withLines(const std::vector<std::pair<int, std::string>>& lines) {
        std::string file = plain;
        for (const auto& [record, bytes] : lines) file.replace(markAt(record) + 1, bytes.size(), bytes);
        return file;
    }

private:
    static inline std::string plain;
};

TEST_F(OnDemand, AKeyChangedByAnotherProgramIsFoundOutAndNoWrongRecordShown) {
    const auto walkAll = [](const std::shared_ptr<db::Table>& table) {
        for (db::WorkArea all(table, {.order = 0}); !all.atEnd(); all.skip(1)) {
        }
    };
    // A record that the walk comes upon now holds another key; the one before it now holds its key; it is deleted.
    for (const auto& [record, bytes] :
         std::vector<std::pair<int, std::string>>{{900, "777"}, {899, "900"}, {900, "*"}}) {
        const auto file = writeLines(faAndWz());
        const auto table = db::openDbf(file, {});
        table->addOrder({"SYMBOL", "NUMER"});
        db::WorkArea sought(table, {});
        EXPECT_TRUE(sought.seek(Text("FA 500")));
        EXPECT_EQ(sought.record(), 500);

        overwrite(file, markAt(record) + (bytes == "*" ? 0 : 4), bytes);
        // What the job has read it goes on using, and it stops where the file shows the change.
        EXPECT_TRUE(sought.seek(Text("FA 500"))) << record;
        EXPECT_EQ(sought.record(), 500) << record;
        EXPECT_THAT(errorOf([&] {
                        for (; !sought.atEnd(); sought.skip(1)) {
                        }
                    }),
                    stopsAsChanged)
            << record;
        EXPECT_THAT(errorOf([&] { walkAll(table); }), stopsAsChanged) << record;
    }
}

/// The lines of one invoice at the start of the file and those of 19 more further on, among warehouse issues: a batch
/// asks for one invoice's lines after another.
std::vector<std::string> invoicesAmongIssues() {
    std::vector<std::string> records;
    for (int i = 1; i <= 3200; ++i) {
        const bool invoice = i <= 5 || (i > 1000 && i <= 1095);
        const int document = i <= 5 ? 1 : invoice ? 2 + (i - 1001) / 5 : 1 + i % 500;
        const std::string digits = std::to_string(document);
        records.push_back(line(invoice ? "FA" : "WZ", std::string(3 - digits.size(), ' ') + digits));
    }
    return records;
}

TEST_F(OnDemand, TheLinesOfOneDocumentAfterAnotherAreThoseOfTheTableAsTheJobHasIt) {
    writeLines(invoicesAmongIssues());
    database.addFolder(folder.path());
    const auto lines = [&](int document) { return walk(query("OBROTYT", {SYMBOL.is("FA"), NUMER.is(document)})); };
    EXPECT_THAT(lines(1), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(lines(2), ElementsAre(1001, 1002, 1003, 1004, 1005));
    EXPECT_THAT(lines(20), ElementsAre(1091, 1092, 1093, 1094, 1095));
    // The job's own write moves a line to another invoice.
    const AreaNumber area = database.open("OBROTYT", {.order = 0});
    database.DBGOTO(area, 1006);
    ASSERT_TRUE(database.RECLOCK(area));
    database.FIELDPUT(area, "NUMER", 2);
    database.RECUNLOCK(area);
    EXPECT_THAT(lines(2), ElementsAre(1001, 1002, 1003, 1004, 1005, 1006));
    EXPECT_THAT(lines(3), ElementsAre(1007, 1008, 1009, 1010));
    EXPECT_THAT(lines(4), ElementsAre(1011, 1012, 1013, 1014, 1015));
}

TEST_F(OnDemand, ALineOfAnotherInvoiceChangedByAnotherProgramStopsTheJob) {
    const auto file = writeLines(invoicesAmongIssues());
    const auto table = db::openDbf(file, {});
    const db::ColumnList key{table->columnOf("SYMBOL"), table->columnOf("NUMER")};
    const auto linesOf = [&](int document) {
        return table->matches(key, std::vector<Value>{Text("FA"), static_cast<double>(document)});
    };
    EXPECT_THAT(linesOf(1), ElementsAre(1, 2, 3, 4, 5));
    overwrite(file, markAt(1050) + 4, "  9");
    EXPECT_THAT(errorOf([&] { linesOf(2); }), stopsAsChanged);
}

TEST_F(OnDemand, APrintoutNeverMixesTwoStatesOfATable) {
    const auto file = writeLines(faAndWz());
    database.addFolder(folder.path());
    const AreaNumber area = database.open("OBROTYT", {.order = 0});
    EXPECT_EQ(walk(area).size(), 1998U);

    // Its own writes are no change.
    database.DBGOTO(area, 1000);
    EXPECT_TRUE(database.RECLOCK(area));
    database.FIELDPUT(area, "NAZWA", Text("wysłano"));
    database.FIELDPUT(area, "NAZWA", Text("wysłano 2"));
    database.RECUNLOCK(area);
    EXPECT_TRUE(database.RECLOCK(area));
    database.RECUNLOCK(area);
    // Nor are records added meanwhile, which stay out of it.
    std::string added = test::dbfFile(lineFields, {line("WZ", "999")});
    added = added.substr(added.size() - 102);
    overwrite(file, markAt(1999), added);
    overwrite(file, 4, test::littleEndian(1999, 4));
    database.DBGOTOP(area);
    EXPECT_EQ(walk(area).size(), 1998U);
    EXPECT_EQ(database.LASTREC(area), 1998);
    database.DBGOTO(area, 1000);
    EXPECT_EQ(get(area, "NAZWA").text().trimmedRight(), "wysłano 2");

    // A record changed by another program is found out when its bytes are read again.
    overwrite(file, markAt(1500) + 7, "zmiana");
    database.DBGOTOP(area);
    EXPECT_THAT(errorOf([&] { walk(area); }), stopsAsChanged);
}

TEST_F(OnDemand, AChangeToARecordThatTheJobNeverUsedDoesNotStopIt) {
    // More blocks than are kept, so that the last ones met out of turn are read alone, each time they are met.
    const auto [file, area] = openPastTheBlocksKept();
    const int used = 880 * perBlock + 1;
    const auto readAgain = [&, area = area] {
        database.DBGOTO(area, 870 * perBlock + 1);
        EXPECT_EQ(get(area, "NUMER"), 1);
        database.DBGOTO(area, used);
        return get(area, "NAZWA").text().trimmedRight();
    };
    EXPECT_EQ(readAgain(), filled);
    // Another program changes the next record of its block, which the job has not used, and then the one it has.
    overwrite(file, markAt(used + 1) + 7, "zmiana");
    EXPECT_EQ(readAgain(), filled);
    EXPECT_EQ(readAgain(), filled);
    overwrite(file, markAt(used) + 7, "zmiana");
    EXPECT_THAT(errorOf([&] { readAgain(); }), stopsAsChanged);
}

TEST_F(OnDemand, ARecordReadAloneIsReadWithItsRunAndComparedWithWhatItHeld) {
    // 900 blocks of 162 records, summed whole by a reading through and then met out of turn, beyond the blocks kept:
    // a block met first is read whole, and then each of its records with the 5 of its run, 505 bytes.
    for (const int changed : {0, 1, -100}) {
        const auto file = writePastTheBlocksKept();
        const auto table = db::openDbf(file, {});
        const int number = table->columnOf("NUMER");
        const int name = table->columnOf("NAZWA");
        EXPECT_THAT(table->matches({number}, std::vector<Value>{5.0}), IsEmpty());
        for (int block = 0; block < 850; ++block) EXPECT_EQ(table->get(block * perBlock + 1, number), 1);
        // The 101st record of block 880, among the 101st to the 105th, and the first of block 870.
        const int used = 880 * perBlock + 101;
        const auto readAgain = [&] {
            EXPECT_EQ(table->get(870 * perBlock + 1, number), 1);
            return table->get(used, name).text().trimmedRight();
        };
        EXPECT_EQ(readAgain(), filled);
        const std::uint64_t before = test::bytesReadSoFar();
        EXPECT_EQ(readAgain(), filled);
        // Two runs, the header perhaps, and what the count itself reads of the kernel's, far from a block of 16 KB.
        EXPECT_LE(test::bytesReadSoFar() - before, 2 * 5 * 101 + 129 + 256);
        // Another program changes the record, or another of its run, which the job read whole with its block; or
        // the first of the block, in another run, which is not read again.
        overwrite(file, markAt(used + changed) + 7, "zmiana");
        if (changed < 0) {
            EXPECT_EQ(readAgain(), filled);
        } else {
            EXPECT_THAT(errorOf([&] { readAgain(); }), stopsAsChanged) << changed;
        }
    }
}

TEST_F(OnDemand, ARecordReadAloneFromTheBytesThatACutFileNoLongerHoldsIsAnError) {
    // More blocks than are kept: those met last out of turn are read record by record, with their runs.
    const auto [file, area] = openPastTheBlocksKept();
    // Cut within the run of the 11th to the 15th record of block 880.
    const int first = 880 * perBlock;
    std::filesystem::resize_file(file, markAt(first + 13));
    database.DBGOTO(area, first + 6);
    EXPECT_EQ(get(area, "NUMER"), 1);
    for (const int record : {first + 11, first + 100}) {
        EXPECT_THAT(errorOf([&, area = area] { database.DBGOTO(area, record); }),
                    HasSubstr("obrotyt.dbf, record " + std::to_string(record) + ": the file has been cut short"));
    }
}

TEST_F(OnDemand, ARecordsBytesAreRefusedOnceOthersMayHaveTakenTheirPlace) {
    // 900 blocks whose records hold their block's number, of which the job meets the first 850: beyond the blocks
    // kept, each record met out of turn is read alone into one place. Blank names are kept squeezed, and a record of
    // them is given back in the place of its block's records, that of the records of another kept block too.
    const auto numbered = [](std::string_view name) {
        std::vector<std::string> lines;
        for (int record = 0; record < 900 * perBlock; ++record) {
            const std::string block = std::to_string(record / perBlock);
            lines.push_back(line("FA", std::string(3 - block.size(), ' ') + block, name));
        }
        return lines;
    };
    const auto far = db::openDbf(writeLines(numbered(filled.bytes())), {});
    const auto squeezed = db::openDbf(folder.write("obrotyd.dbf", test::dbfFile(lineFields, numbered(""))), {});
    for (int block = 0; block < 850; ++block) {
        EXPECT_TRUE(far->isLive(block * perBlock + 1));
        EXPECT_TRUE(squeezed->isLive(block * perBlock + 1));
    }
    // Held whole, with zero bytes in the names, which the table blanks in a place of its own.
    const std::string zeros(3, '\0');
    const auto whole = db::parseDbf(
        {"zera.dbf", test::dbfFile(lineFields, {line("FA", "  1", zeros), line("FA", "  2", zeros)})}, std::nullopt);
    // Changed by the job, which keeps the record anew with each change, and one that it adds.
    const auto changed = db::openDbf(folder.write("zmiany.dbf", test::dbfFile(lineFields, {line("FA", "  1")})), {});
    const int name = changed->columnOf("NAZWA");
    ASSERT_TRUE(changed->lock(1));
    changed->put(1, name, Text("pierwsza"));
    changed->append({});

    struct Case {
        std::string what;
        std::function<db::HeldRecord()> read;
        std::string bytes;
        std::function<void()> next;
    };
    const int first = 880 * perBlock + 1;
    const int second = 890 * perBlock + 1;
    const std::vector<Case> cases{
        {"stored beyond the blocks kept", [&] { return far->stored(first); }, ' ' + line("FA", "880", filled.bytes()),
         [&] { far->stored(second); }},
        {"kept beyond the blocks kept", [&] { return far->kept(first); }, ' ' + line("FA", "880", filled.bytes()),
         [&] { far->kept(second); }},
        {"stored squeezed", [&] { return squeezed->stored(first); }, ' ' + line("FA", "880"),
         [&] { squeezed->stored(1); }},
        {"kept blanked", [&] { return whole->kept(1); }, ' ' + line("FA", "  1"), [&] { whole->kept(2); }},
        {"kept as changed", [&] { return changed->kept(1); }, ' ' + line("FA", "  1", "pierwsza"),
         [&] { changed->put(1, name, Text("druga")); }},
        {"kept as added", [&] { return changed->kept(2); }, std::string(101, ' '), [&] { changed->append({}); }},
    };
    const auto refusedAsStale = testing::ThrowsMessage<InternalFault>(
        "internal error: a record's bytes were used after their place had been read into again");
    for (const Case& each : cases) {
        const db::HeldRecord held = each.read();
        EXPECT_EQ(held.bytes(), each.bytes) << each.what;
        each.next();
        EXPECT_FALSE(held.isCurrent()) << each.what;
        EXPECT_THAT([&] { static_cast<void>(held.bytes()); }, refusedAsStale) << each.what;
    }
    changed->unlock(1);
}

TEST_F(OnDemand, AWriteBeyondTheLimitOfFileSizesIsAnErrorAndChangesNothing) {
    // As `ulimit -f 8` leaves it, and the command, which is not to be killed by the signal of such a write.
    const auto file = writeLines(faAndWz());
    database.addFolder(folder.path());
    const AreaNumber area = database.open("OBROTYT", {.order = 0});
    database.DBGOTO(area, 1000);
    ASSERT_TRUE(database.RECLOCK(area));
    const std::string before = test::readFile(file);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit small{8192, limits.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = errorOf([&] { database.FIELDPUT(area, "NAZWA", Text("wysłano")); });
    setrlimit(RLIMIT_FSIZE, &limits);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(error,
                testing::EndsWith("obrotyt.dbf, record 1000, field NAZWA: cannot write to the file: File too large"));
    EXPECT_EQ(test::readFile(file), before);
    database.RECUNLOCK(area);
}

TEST_F(OnDemand, ARecordIsReadAgainWhenItsBlockHasBeenUsedForAnother) {
    // 2,000 lines, more than the blocks kept hold, in Windows-1250; only the second one's name is recoded in memory.
    std::vector<std::string> records;
    for (int i = 1; i <= 2000; ++i) records.push_back(line("FA", std::to_string(i % 900 + 100), "Lodz"));
    records[1] = line("FA", "102",
                      "\xA3\xF3"
                      "d\x9F");
    folder.write("obrotyt.dbf", test::dbfFile(lineFields, records, 0xC8));
    database.addFolder(folder.path());
    const AreaNumber first = database.open("OBROTYT", {.order = 0});
    const AreaNumber second = database.open("OBROTYT", {.order = 0});
    database.DBSKIP(second, 1);
    EXPECT_EQ(get(first, "NUMER"), 101);
    // Read through record by record, which brings every block in, and finds none.
    EXPECT_THAT(walk(query("OBROTYT", {NUMER.is(5)})), IsEmpty());
    EXPECT_EQ(get(first, "NUMER"), 101);
    EXPECT_EQ(get(second, "NAZWA").text().trimmedRight(), "Łódź");
    EXPECT_EQ(get(first, "NAZWA").text().trimmedRight(), "Lodz");
}

TEST_F(OnDemand, AHugeTableCostsOnlyWhatIsRead) {
    constexpr std::size_t records = 2'147'483'646;  // of two bytes: one for the mark, one for the field
    {
        std::string header = test::dbfFile({{"ZNAK", 'C', 1}}, {"a"});
        header.replace(4, 4, test::littleEndian(records, 4));
        std::ofstream(folder / "ogromna.dbf", std::ios::binary) << header.substr(0, 32 + 32 + 1 + 2);
        std::filesystem::resize_file(folder / "ogromna.dbf", 32 + 32 + 1 + 2 * records);
        overwrite(folder / "ogromna.dbf", 32 + 32 + 1 + 2 * (records - 2), " y z");
    }
    database.addFolder(folder.path());
    const long before = residentKilobytes();
    const AreaNumber area = database.open("OGROMNA", {.order = 0});
    EXPECT_EQ(get(area, "ZNAK"), "a");
    database.DBGOTO(area, static_cast<int>(records));
    EXPECT_EQ(get(area, "ZNAK"), "z");
    database.DBSKIP(area, -1);
    EXPECT_EQ(database.RECNO(area), static_cast<int>(records) - 1);
    EXPECT_EQ(get(area, "ZNAK"), "y");
    EXPECT_EQ(database.LASTREC(area), static_cast<int>(records));
    // The zeros of the sparse file between them are no records.
    EXPECT_THAT(errorOf([&] { database.DBSKIP(area, -1); }),
                HasSubstr("record 2147483644: damaged: its mark and its fields are all zero bytes"));
    EXPECT_LT(residentKilobytes() - before, 16 * 1024);
}

TEST_F(OnDemand, ReadingManyRecordsCostsNoMoreMemoryThanReadingAFew) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep memory of their own for each thread and each block freed";
#endif
    // 8,000,000 records of two bytes, read through in parts by a query and then walked in part: what is kept to find
    // changes made meanwhile must not grow with the records read (4 bytes each would be 32 MB).
    constexpr std::size_t records = 8'000'000;
    {
        std::string file = test::dbfFile({{"ZNAK", 'C', 1}}, {});
        file.pop_back();
        file.replace(4, 4, test::littleEndian(records, 4));
        std::ofstream out(folder / "wiele.dbf", std::ios::binary);
        out << file;
        const std::string chunk = [] {
            std::string bytes;
            for (int i = 0; i < 100'000; ++i) bytes += " a";
            return bytes;
        }();
        for (std::size_t written = 0; written < records; written += 100'000) out << chunk;
    }
    database.addFolder(folder.path());
    const AreaNumber area = database.open("WIELE", {.order = 0});
    database.DBSKIP(area, 1000);
    const long before = residentKilobytes();
    EXPECT_THAT(walk(query("WIELE", {Condition{"ZNAK", Text("b")}})), IsEmpty());
    for (int i = 0; i < 200'000; ++i) database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "ZNAK"), "a");
    EXPECT_LT(residentKilobytes() - before, 4 * 1024);
}

TEST_F(OnDemand, ARecordWithAnotherMarkOrOfZerosAloneIsDamage) {
    // The third line pads its symbol and name with zeros, which are blanks; the second is damaged in each way.
    std::vector<std::string> records{line("FA", "  1"), line("FA", "  2"), line("F\0"s, "  3", "\0\0x"s),
                                     line("FA", "  4")};
    const std::string badMark = R"(obrotyt.dbf, record 2: damaged: its mark is neither a blank, "*" nor a zero byte)";
    const std::string zeros = "obrotyt.dbf, record 2: damaged: its mark and its fields are all zero bytes";
    const std::vector<std::pair<std::string, std::string>> cases{{"\x01"s + line("FA", "  2"), badMark},
                                                                 {"\xFF"s + line("FA", "  2"), badMark},
                                                                 {std::string(101, '\0'), zeros}};
    for (const auto& [second, error] : cases) {
        std::string file = test::dbfFile(lineFields, records);
        file.replace(markAt(2), 101, second);
        folder.write("obrotyt.dbf", file);
        Database tables;
        tables.addFolder(folder.path());
        const AreaNumber area = tables.open("OBROTYT", {.order = 0});
        // The table and the record are named once, and no field: the record as a whole is damaged.
        EXPECT_THAT(errorOf([&] { tables.DBSKIP(area, 1); }), testing::EndsWith(error));
        EXPECT_THAT(errorOf([&] { tables.XQL("OBROTYT", std::vector<Condition>{NUMER.is(4)}); }),
                    testing::EndsWith(error));
        const auto fieldOfTheDamaged = [&] {
            tables.DBGOTO(area, 2);
            tables.FIELDGET(area, "SYMBOL");
        };
        EXPECT_THAT(errorOf(fieldOfTheDamaged), testing::EndsWith(error));
        tables.DBGOTO(area, 3);
        EXPECT_EQ(tables.FIELDGET(area, "SYMBOL"), "F  ");
        EXPECT_EQ(tables.FIELDGET(area, "NAZWA").text().trimmedRight(), "  x");
    }
}

TEST_F(OnDemand, ARecordMarkedAsOtherProgramsMarkItIsRead) {
    // Live by a zero byte, as some programs mark records; live or deleted with every field a zero byte, as a program
    // that pads with zeros writes a record of empty fields.
    struct Case {
        std::string second;
        std::vector<int> shown;
        std::vector<int> symbolFa;
        std::string name;
    };
    const std::vector<Case> cases{{"\0"s + line("FA", "  2", "drugi"), {1, 2, 3}, {1, 2, 3}, "drugi"},
                                  {" "s + std::string(100, '\0'), {1, 2, 3}, {1, 3}, ""},
                                  {"*"s + std::string(100, '\0'), {1, 3}, {1, 3}, ""}};
    for (const auto& [second, shown, symbolFa, name] : cases) {
        std::string file = test::dbfFile(lineFields, {line("FA", "  1"), line("FA", "  2"), line("FA", "  3")});
        file.replace(markAt(2), 101, second);
        folder.write("obrotyt.dbf", file);
        Database tables;
        tables.addFolder(folder.path());
        const AreaNumber area = tables.open("OBROTYT", {.order = 0});
        std::vector<int> walked;
        for (; !tables.Eof(area); tables.DBSKIP(area, 1)) walked.push_back(tables.RECNO(area));
        EXPECT_EQ(walked, shown) << name;
        ASSERT_TRUE(tables.XQL("OBROTYT", std::vector<Condition>{SYMBOL.is("FA")}));
        walked.clear();
        for (const AreaNumber found = tables.SELECT(); tables.XQLNEXT();) walked.push_back(tables.RECNO(found));
        EXPECT_EQ(walked, symbolFa) << name;
        tables.XQLCLOSE();
        tables.DBGOTO(area, 2);
        if (shown.size() < 3) continue;
        EXPECT_EQ(tables.FIELDGET(area, "SYMBOL").text().trimmedRight(), name.empty() ? "" : "FA");
        EXPECT_EQ(tables.FIELDGET(area, "NAZWA").text().trimmedRight(), Text(name.c_str()));
    }
}

TEST_F(OnDemand, AnOrderIsBuiltWhenAnAreaMustKnowItWhole) {
    // In the first order (SYMBOL, NUMER) the lines of FA run 3, 5, 1, and the two of FA 7 as they lie in the file.
    writeLines(
        {line("FA", "  7", "a"), line("WZ", "  1"), line("FA", "  7", "b"), line("FA", "  2"), line("FA", "  9")});
    const auto table = db::openDbf(folder / "obrotyt.dbf", {});
    table->addOrder({"SYMBOL", "NUMER"});
    const db::ColumnList first = table->orderColumns(1);

    db::WorkArea whole(table, {.order = 0});
    db::WorkArea lines(table, {.where = {SYMBOL.is("FA")}});
    EXPECT_EQ(table->builtOrder(first), nullptr);
    std::vector<int> walked;
    for (; !lines.atEnd(); lines.skip(1)) walked.push_back(lines.record());
    EXPECT_THAT(walked, ElementsAre(4, 1, 3, 5));
    lines.goTo(3);
    lines.skip(-1);
    EXPECT_EQ(lines.record(), 1);
    EXPECT_EQ(table->builtOrder(first), nullptr);

    EXPECT_TRUE(lines.seek(Text("FA   9")));
    EXPECT_EQ(lines.record(), 5);
    EXPECT_NE(table->builtOrder(first), nullptr);

    // Read through at first, by an index from the third reading on: the same matches in the same order. More symbols
    // are asked for than there are answers kept.
    const db::ColumnList symbol{table->columnOf("SYMBOL")};
    for (int round = 1; round <= 3; ++round) {
        EXPECT_THAT(table->matches(symbol, std::vector<Value>{Text("FA")}), ElementsAre(4, 1, 3, 5)) << round;
        for (const char* other : {"K1", "K2", "K3", "K4"}) table->matches(symbol, std::vector<Value>{Text(other)});
    }
}

TEST_F(OnDemand, QueriesFindTheSameBeforeAndAfterAnIndexAnswersThem) {
    // Cells of one number written in several ways, and a deleted line.
    std::string file = test::dbfFile(lineFields, {line("FA", "  3"), line("FA", "3  "), line("FA", " 03"),
                                                  line("FA", "  4"), line("FA", "+3 "), line("FA", "  3")});
    file[32 + 3 * 32 + 1 + 5 * 101] = '*';
    folder.write("obrotyt.dbf", file);
    database.addFolder(folder.path());
    for (int round = 1; round <= 12; ++round) {
        EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("FA"), NUMER.is(3)})), ElementsAre(1, 2, 3, 5)) << round;
        EXPECT_THAT(walk(query("OBROTYT", {NUMER.is(4)})), ElementsAre(4)) << round;
        EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("FAK")})), IsEmpty()) << round;
        for (int i = 0; i < 3; ++i) database.XQLCLOSE();
    }
}

TEST_F(OnDemand, ReadingThroughComparesCellsAsTheTableKeepsThem) {
    // In Windows-1250: a symbol padded with a zero, "ŁA", "ťA" (whose bytes are those of "ŁA" in code page 852),
    // a deleted line and a plain one.
    std::string file = test::dbfFile(lineFields,
                                     {line("FA\0"s, "  7"),
                                      line("\xA3"
                                           "A",
                                           "  7"),
                                      line("\x9D"
                                           "A",
                                           "  7"),
                                      line("FA\0"s, "  7"), line("FA", "  7")},
                                     0xC8);
    file[32 + 3 * 32 + 1 + 3 * 101] = '*';
    folder.write("obrotyt.dbf", file);
    database.addFolder(folder.path());
    EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("FA"), NUMER.is(7)})), ElementsAre(1, 5));
    EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("ŁA")})), ElementsAre(2));
    EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("ťA")})), ElementsAre(3));
}

TEST_F(LargeFile, ALargeFileReadThroughInPartsFindsWhatOneReadingFinds) {
    // The lines of FA 7 lie at both ends and at the joints of halves, thirds and quarters of the file; one pads its
    // symbol with a zero, one is deleted, and "ŁA" is recoded to be compared.
    const std::vector<int> fa7{1, 37'500, 37'501, 50'000, 50'001, 75'000, 75'001, 100'000, 112'501, 150'000};
    std::vector<std::pair<int, std::string>> lines;
    for (const int record : fa7) lines.emplace_back(record, line("FA", "  7"));
    lines.emplace_back(60'000, line("FA\0"s, "  7"));
    lines.emplace_back(80'000, line("FA", "  7"));
    lines.emplace_back(90'000, line("\xA3"
                                    "A",
                                    "  7"));
    std::string file = withLines(lines);
    const auto markOf = [](int record) { return std::size_t{32 + 3 * 32 + 1} + (record - 1) * 101; };
    file[markOf(80'000)] = '*';
    const auto path = folder.write("obrotyt.dbf", file);
    database.addFolder(folder.path());

    std::vector<int> expected = fa7;
    expected.push_back(60'000);
    std::ranges::sort(expected);
    EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("FA"), NUMER.is(7)})), testing::ElementsAreArray(expected));
    EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("ŁA")})), ElementsAre(90'000));
    EXPECT_THAT(walk(query("OBROTYT", {NUMER.is(1)})), testing::SizeIs(count - 13));

    // Lines changed since the parts read them stop the job that read them; in the next, a damaged line is the error
    // of one reading, whichever part it lies in.
    overwrite(path, markOf(140'000), "#");
    overwrite(path, markOf(70'000), "#");
    EXPECT_THAT(errorOf([&] { query("OBROTYT", {NUMER.is(9)}); }),
                testing::EndsWith("obrotyt.dbf: changed while it was printed; print again"));
    Database next;
    next.addFolder(folder.path());
    EXPECT_THAT(
        errorOf([&] { next.XQL("OBROTYT", std::vector<Condition>{NUMER.is(9)}); }),
        testing::EndsWith(R"(obrotyt.dbf, record 70000: damaged: its mark is neither a blank, "*" nor a zero byte)"));
}

TEST_F(OnDemand, TheLinesOfOneDocumentInALargeFileAreFoundByReadingItOnce) {
    // 100,000 lines, 10 MB, read in parts: the file once, then the block of 16 KB that holds the five lines found,
    // and its header of 129 bytes now and then, to see that the file has not been rebuilt.
    constexpr int count = 100'000;
    std::vector<std::string> records(count, line("WZ", "  1"));
    for (int record = 60'001; record <= 60'005; ++record) records[record - 1] = line("FA", "  7", "Cement");
    const auto path = writeLines(records);
    database.addFolder(folder.path());

    const std::uint64_t before = test::bytesReadSoFar();
    EXPECT_THAT(walk(query("OBROTYT", {SYMBOL.is("FA"), NUMER.is(7)})),
                ElementsAre(60'001, 60'002, 60'003, 60'004, 60'005));
    const std::uint64_t read = test::bytesReadSoFar() - before;
    EXPECT_LE(read, std::filesystem::file_size(path) + (16U << 10) + 16 * 129);

    // A file rebuilt since, its third field renamed, is still found out by a reading through.
    overwrite(path, 32 + 2 * 32, "OPIS\0\0");
    EXPECT_THAT(errorOf([&] { query("OBROTYT", {NUMER.is(8)}); }),
                HasSubstr("the file has been rebuilt since it was read"));
}

TEST_F(OnDemand, AnIndexKeysEachRecordAsTheTableKeepsIt) {
    // In Windows-1250 and in the first order (SYMBOL, NUMER): FA 9 padded with a zero; WZ 1, which the job makes FA 1;
    // "ŁA"; FA 5; a deleted FA 5; "ťA", whose bytes are those of "ŁA" in code page 852; FA 2; FA 5 again.
    std::string file = test::dbfFile(lineFields,
                                     {line("FA\0"s, "  9"), line("WZ", "  1"),
                                      line("\xA3"
                                           "A",
                                           "  5"),
                                      line("FA", "  5"), line("FA", "  5"),
                                      line("\x9D"
                                           "A",
                                           "  5"),
                                      line("FA", "  2"), line("FA", "  5")},
                                     0xC8);
    file[markAt(5)] = '*';
    const auto table = db::openDbf(folder.write("obrotyt.dbf", file), {});
    table->addOrder({"SYMBOL", "NUMER"});
    db::WorkArea written(table, {.order = 0});
    written.goTo(2);
    ASSERT_TRUE(written.lock());
    written.put("SYMBOL", Text("FA"));
    written.unlock();

    const db::ColumnList symbol{table->columnOf("SYMBOL")};
    const auto index = table->lookup(symbol);
    const auto matches = [&](const char* sought) {
        const auto found = index->matches(*table, table->keyOfValue(symbol.front(), Text(sought)));
        return std::vector<int>(found.begin(), found.end());
    };
    // FA 1, 2, 5, 5, 9; the two of FA 5 as they lie in the file.
    EXPECT_THAT(matches("FA"), ElementsAre(2, 7, 4, 8, 1));
    EXPECT_THAT(matches("ŁA"), ElementsAre(3));
    EXPECT_THAT(matches("ťA"), ElementsAre(6));
    EXPECT_THAT(matches("WZ"), IsEmpty());
    // FA 2 and FA 5 lie next to each other and differ in their last key cell alone.
    const db::ColumnList both = table->columnsOf({"SYMBOL", "NUMER"});
    const auto fa5 =
        table->lookup(both)->matches(*table, table->keyOfValue(both[0], Text("FA")) + table->keyOfValue(both[1], 5.0));
    EXPECT_THAT(std::vector<int>(fa5.begin(), fa5.end()), ElementsAre(4, 8));
}

TEST_F(LargeFile, ALargeFileIndexedInPartsFindsWhatOneReadingFinds) {
    // Read in three parts that meet after lines 50,000 and 100,000. Number 7 is on WZ at the start, on FA and KP at
    // both joints, one FA padded with a zero, a deleted FA and "ŁA" near the end.
    std::string file = withLines({{1, line("WZ", "  7")},
                                  {50'000, line("FA", "  7")},
                                  {50'001, line("KP", "  7")},
                                  {100'000, line("FA", "  7")},
                                  {100'001, line("FA\0"s, "  7")},
                                  {120'000, line("FA", "  7")},
                                  {149'999, line("\xA3"
                                                 "A",
                                                 "  7")}});
    file[markAt(120'000)] = '*';
    const auto path = folder.write("obrotyt.dbf", file);
    const auto table = db::openDbf(path, {});
    table->addOrder({"SYMBOL", "NUMER"});
    const db::ColumnList number{table->columnOf("NUMER")};
    const auto matches = [&](double sought) {
        const auto found = table->lookup(number)->matches(*table, table->keyOfValue(number.front(), sought));
        return std::vector<int>(found.begin(), found.end());
    };
    // FA three times in the file's order, KP, WZ, and "ŁA", which sorts after them in code page 852.
    EXPECT_THAT(matches(7), ElementsAre(50'000, 100'000, 100'001, 50'001, 1, 149'999));
    EXPECT_THAT(matches(1), testing::SizeIs(count - 7));

    // A line changed since it was read stops the job; in the next, a damaged line is the error of one reading.
    overwrite(path, markAt(70'000), "#");
    EXPECT_THAT(errorOf([&] { table->lookup({table->columnOf("SYMBOL")}); }), stopsAsChanged);
    const auto next = db::openDbf(path, {});
    EXPECT_THAT(
        errorOf([&] { next->lookup(number); }),
        testing::EndsWith(R"(obrotyt.dbf, record 70000: damaged: its mark is neither a blank, "*" nor a zero byte)"));
}

/// Records held in memory and read as a file's are, noting the threads that read them.
class NotedStorage : public db::Storage {
public:
    NotedStorage(std::string records, std::size_t recordSize) : records_(std::move(records)), size_(recordSize) {}

    Text memo(std::string_view /*cell*/) const override { return {}; }
    std::string addMemo(const Text& /*text*/) override { return {}; }
    bool lock(int /*record*/, std::string& /*bytes*/) override { return false; }
    void unlock(int /*record*/) noexcept override {}
    void write(int /*record*/, std::span<const db::CellChange> /*changes*/) override {}

    db::HeldRecord record(int record) const override {
        ++readOne;
        return db::HeldRecord::lasting(
            std::string_view(records_).substr(static_cast<std::size_t>(record - 1) * size_, size_));
    }
    bool readsStored() const override { return true; }
    int readStored(int first, std::span<char> into) const override {
        const std::size_t from = static_cast<std::size_t>(first - 1) * size_;
        const std::size_t count = std::min(into.size(), records_.size() - from) / size_;
        std::copy_n(records_.begin() + static_cast<std::ptrdiff_t>(from), count * size_, into.begin());
        readStoredRecords += count;
        const std::lock_guard guard(noted);
        readers.insert(std::this_thread::get_id());
        return static_cast<int>(count);
    }

    mutable std::mutex noted;
    mutable std::set<std::thread::id> readers;
    mutable std::atomic<int> readOne = 0;
    mutable std::atomic<std::size_t> readStoredRecords = 0;

private:
    std::string records_;
    std::size_t size_;
};

/// 40,000 records of 501 bytes, 20 MB, read through a storage that notes its readers; every thousandth holds 7.
struct LargeNotedTable {
    static constexpr int count = 40'000;

    LargeNotedTable() : table("noted", schema(), db::Table::InStorage{count}, storageOf(noted)) {
        for (int record = 1000; record <= count; record += 1000) sevens.push_back(record);
    }

    static db::Schema schema() {
        return db::Schema(
            {{.name = "NUMER", .type = db::ColumnType::Number, .width = 3}, {.name = "NAZWA", .width = 497}});
    }

    static std::unique_ptr<NotedStorage> storageOf(const NotedStorage*& noted) {
        std::string records;
        for (int record = 1; record <= count; ++record) {
            records += ' ' + std::string(record % 1000 == 0 ? "  7" : "  1") + std::string(497, ' ');
        }
        auto storage = std::make_unique<NotedStorage>(std::move(records), 501);
        noted = storage.get();
        return storage;
    }

    const NotedStorage* noted = nullptr;
    db::Table table;
    std::vector<int> sevens;
};

TEST(ReadingThrough, ALargeTableIsReadInPartsBySeveralThreads) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "a single processor reads in turn";
    LargeNotedTable large;
    db::Table& table = large.table;
    const NotedStorage& noted = *large.noted;
    const std::vector<int>& expected = large.sevens;
    EXPECT_THAT(table.matches({0}, std::vector<Value>{7.0}), testing::ElementsAreArray(expected));
    EXPECT_GT(noted.readers.size(), 1U);
    EXPECT_EQ(noted.readOne.load(), 0);
}

TEST(ReadingThrough, AnIndexOfALargeTableIsBuiltInPartsBySeveralThreads) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "a single processor reads in turn";
    LargeNotedTable large;
    db::Table& table = large.table;
    const NotedStorage& noted = *large.noted;
    const std::vector<int>& expected = large.sevens;
    const auto found = table.lookup({0})->matches(table, table.keyOfValue(0, 7.0));
    EXPECT_THAT(std::vector<int>(found.begin(), found.end()), testing::ElementsAreArray(expected));
    EXPECT_GT(noted.readers.size(), 1U);
    EXPECT_EQ(noted.readOne.load(), 0);
}

/// The lines of 100 invoices among 39,500 of warehouse issues, 40,000 records of 501 bytes, five lines a document:
/// a batch asks for the lines of one invoice after another.
TEST(ReadingThrough, TheLinesOfOneDocumentAfterAnotherAreFoundWithoutReadingTheFileAgain) {
    constexpr int count = 40'000;
    constexpr int invoiceLines = 500;
    std::string records;
    for (int record = 1; record <= count; ++record) {
        const int document = 1 + (record - 1) / 5 % 100;
        char cells[16];
        std::snprintf(cells, sizeof cells, " %s%3d", record <= invoiceLines ? "FA" : "WZ", document);
        records += cells + std::string(495, ' ');
    }
    auto owned = std::make_unique<NotedStorage>(std::move(records), 501);
    const NotedStorage& noted = *owned;
    db::Table table("noted",
                    db::Schema({{.name = "SYMBOL", .width = 2},
                                {.name = "NUMER", .type = db::ColumnType::Number, .width = 3},
                                {.name = "NAZWA", .width = 495}}),
                    db::Table::InStorage{count}, std::move(owned));
    const db::ColumnList symbolAndNumber{0, 1};
    const auto linesOf = [&](const char* symbol, int document) {
        return table.matches(symbolAndNumber, std::vector<Value>{Text(symbol), static_cast<double>(document)});
    };
    for (int document = 1; document <= 100; ++document) {
        const int first = 1 + (document - 1) * 5;
        EXPECT_THAT(linesOf("FA", document), ElementsAre(first, first + 1, first + 2, first + 3, first + 4))
            << document;
    }
    EXPECT_EQ(noted.readStoredRecords.load(), std::size_t{count}) << "read through once";
    EXPECT_LE(noted.readOne.load(), 2 * invoiceLines) << "the invoices' lines were read again, and no others";

    // The lines of a warehouse issue, which are too many to keep, are found as before.
    std::vector<int> issue;
    for (int record = invoiceLines + 1; record <= count; ++record) {
        if ((record - 1) / 5 % 100 == 6) issue.push_back(record);
    }
    EXPECT_THAT(linesOf("WZ", 7), testing::ElementsAreArray(issue));
    EXPECT_THAT(linesOf("WZ", 8), testing::SizeIs(issue.size()));
    EXPECT_THAT(linesOf("FA", 3), ElementsAre(11, 12, 13, 14, 15));
}

TEST(NumberKeys, AreThoseOfTheValuesThatTheCellsSpell) {
    const db::Column price{.name = "CENA", .type = db::ColumnType::Number, .width = 16, .decimals = 2};
    const std::vector<std::pair<std::string, double>> cases{{"            0.07", 0.07},
                                                            {"           -0.00", 0},
                                                            {" 123456789012.34", 123456789012.34},
                                                            {"            1.10", 1.1},
                                                            {"0.3             ", 0.3},
                                                            {"   9999999999999.99", 9999999999999.99},
                                                            {"  12345678901234567", 12345678901234567.0},
                                                            {"           +2.50", 2.5}};
    for (const auto& [cell, value] : cases) EXPECT_EQ(price.keyOfCell(cell), price.keyOfValue(value)) << cell;
    EXPECT_LT(price.keyOfCell("           -0.01"), price.keyOfCell("            0.00"));
    EXPECT_LT(price.keyOfCell("            0.29"), price.keyOfCell("            0.30"));
}

}  // namespace
}  // namespace selvane::standin
