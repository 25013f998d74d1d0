#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "database_fixture.h"
#include "dbf_writer.h"
#include "host/tables/mail_state_lock.h"

namespace selvane::standin {
namespace {

using test::DbfField;

const std::vector<DbfField> mailFields{{"FAKTURA", 'C', 12}, {"SENDMAIL", 'N', 1}, {"SM_INFO", 'C', 20}};

/// A database over a folder whose table `T` has two records, on the first.
struct TableRun {
    explicit TableRun(const test::TemporaryFolder& folder) {
        database.addFolder(folder.path());
        area = database.open("T");
    }

    Database database;
    AreaNumber area = 0;
};

class MailStateLock : public DatabaseFixture {
protected:
    void write(const std::vector<DbfField>& fields) {
        std::string record;
        for (const DbfField& field : fields) record += std::string(static_cast<std::size_t>(field.width), ' ');
        folder.write("T.dbf", test::dbfFile(fields, {record, record}));
    }
};

TEST_F(MailStateLock, IsHeldFromTheFirstRecordLockUntilTheRunEndsAndShutsOutEveryOtherRun) {
    write(mailFields);
    const std::string held = (folder / "T.dbf").string() + ": another run is sending mail from this table (process " +
                             std::to_string(getpid()) + "); try again when it ends";
    {
        TableRun first(folder);
        ASSERT_TRUE(first.database.RECLOCK(first.area));
        first.database.RECUNLOCK(first.area);
        // Of the same process, and with no record locked.
        TableRun second(folder);
        EXPECT_EQ(errorOf([&] { second.database.RECLOCK(second.area); }), held);
        EXPECT_EQ(second.database.heldLocks(), 0);
        EXPECT_TRUE(first.database.RECLOCK(first.area));
    }
    TableRun later(folder);
    EXPECT_TRUE(later.database.RECLOCK(later.area));
}

/// Locks the whole of a table, as another program may to write it, until it is killed.
constexpr const char* lockTable = R"py(
import fcntl, os, sys, time
held = open(sys.argv[1], "r+b")
fcntl.lockf(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
print(os.getpid(), flush=True)
time.sleep(600)
)py";

TEST_F(MailStateLock, ATableLockedWholeByAnotherProgramNamesThatProgram) {
    write(mailFields);
    test::BackgroundProcess program({"/usr/bin/python3", "-c", lockTable, folder / "T.dbf"});
    program.waitUntil([&] { return program.out().ends_with('\n'); });
    TableRun run(folder);
    EXPECT_EQ(errorOf([&] { run.database.RECLOCK(run.area); }),
              (folder / "T.dbf").string() + ": locked by another program (process " + std::to_string(program.pid()) +
                  "); try again when it ends");
}

TEST_F(MailStateLock, IsTakenOnlyForATableThatHoldsWholeMailStates) {
    write({{"NAZWA", 'C', 12}});
    TableRun first(folder);
    TableRun second(folder);
    EXPECT_TRUE(first.database.RECLOCK(first.area));
    second.database.DBGOTO(second.area, 2);
    EXPECT_TRUE(second.database.RECLOCK(second.area));
    std::string why;
    second.database.setRefusedLocks([&](AreaNumber /*area*/, const std::string& reason) { why = reason; });
    second.database.DBGOTO(second.area, 1);
    EXPECT_FALSE(second.database.RECLOCK(second.area));
    EXPECT_EQ(why, "locked by another run of selvane (process " + std::to_string(getpid()) + ")");

    write({{"FAKTURA", 'C', 12}, {"SENDMAIL", 'N', 1}});
    TableRun halfState(folder);
    EXPECT_EQ(errorOf([&] { halfState.database.RECLOCK(halfState.area); }),
              (folder / "T.dbf").string() + ": there is no field SM_INFO");
}

/// A file system that takes part of the note and then refuses the rest, as a file beyond `ulimit -f` does, names its
/// own reason: the first call's taking part of it is no failure.
TEST_F(MailStateLock, ANoteWrittenInPartNamesWhyTheRestWasRefused) {
    write(mailFields);
    const auto noteBeyondTheLimit = [&] {
        static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = 10;
        db::MailStateLock lock(folder / "T.dbf");
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            lock.note({.record = 1, .document = "FA 1/03/2026", .process = 4711, .since = "2026-03-31 12:00:00"});
        } catch (const Error& error) {
            // What the test reads of this process is a file too.
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::fputs(error.what(), stderr);
            std::_Exit(0);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(noteBeyondTheLimit(), testing::ExitedWithCode(0),
                "T\\.dbf\\.sending: cannot note the message in flight: File too large$");
    EXPECT_FALSE(std::filesystem::exists(folder / ".T.dbf.sending.new"));
}

}  // namespace
}  // namespace selvane::standin
