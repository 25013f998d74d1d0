/*
 * Checks who is named as holding a range of a table's bytes after a lock on it is refused. A range
 * is first locked through a second opening of the file or by a Python process, then `tryLock`
 * fails on an overlapping range and `lockHolder` is asked about that same range.
 */
#include "host/tables/lock_holder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "support/process.h"

namespace selvane::standin::db {
namespace {

/// Locks bytes 100 to 109 of a file as another program does, with a lock of its process, until it is killed.
constexpr const char* holdRange = R"py(
import fcntl, os, sys, time
held = open(sys.argv[1], "r+b")
fcntl.lockf(held, fcntl.LOCK_EX | fcntl.LOCK_NB, 10, 100)
print(os.getpid(), flush=True)
time.sleep(600)
)py";

class LockHolderOf : public testing::Test {
protected:
    // Declaration order matters: the path needs the folder, and the open file needs the path.
    test::TemporaryFolder folder;
    std::filesystem::path path = folder.write("T.dbf", std::string(200, ' '));
    DataFile file{path, DataFile::Access::Update};
};

TEST_F(LockHolderOf, ARunOfThisProgramIsFoundAmongTheOpenFiles) {
    const DataFile other(path, DataFile::Access::Update);
    ASSERT_TRUE(other.tryLock(100, 10));
    // Bytes 105 to 114 share only 105 to 109 with the held range, and a partial overlap is enough
    // to refuse, even within one process.
    ASSERT_FALSE(file.tryLock(105, 10));
    const LockHolder holder = lockHolder(file, 105, 10);
    EXPECT_FALSE(holder.anotherProgram);
    EXPECT_EQ(holder.process, getpid());
    EXPECT_EQ(holder.described(), "another run of selvane (process " + std::to_string(getpid()) + ")");
}

TEST_F(LockHolderOf, AnotherProgramIsNamedByTheSystem) {
    test::BackgroundProcess program({"/usr/bin/python3", "-c", holdRange, path});
    // The script prints its line only after locking, so the newline shows that the lock is held.
    program.waitUntil([&] { return program.out().ends_with('\n'); });
    // Byte 109 is the last of the ten locked from 100.
    ASSERT_FALSE(file.tryLock(109, 1));
    const LockHolder holder = lockHolder(file, 109, 1);
    EXPECT_TRUE(holder.anotherProgram);
    EXPECT_EQ(holder.process, program.pid());
    EXPECT_EQ(holder.described(), "another program (process " + std::to_string(program.pid()) + ")");
}

TEST_F(LockHolderOf, ALockGivenBackMeanwhileNamesNoProcess) {
    // Nothing holds the range here, as when the holder lets go between the refusal and the
    // question.
    const LockHolder holder = lockHolder(file, 100, 10);
    EXPECT_EQ(holder.process, std::nullopt);
    EXPECT_EQ(holder.described(), "another run of selvane");
}

}  // namespace
}  // namespace selvane::standin::db
