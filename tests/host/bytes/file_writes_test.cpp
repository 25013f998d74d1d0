#include "host/bytes/file_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cerrno>
#include <string>
#include <vector>

namespace selvane::test {
namespace {

using standin::writeAll;
using standin::writeFailure;
using standin::wroteNothing;

/// What the fake calls below were asked, and what they took.
struct Calls {
    std::vector<std::optional<std::size_t>> offsets;
    std::string taken;
};
Calls calls;

/// Takes nothing: a loop that asked again would ask for ever, and so the thousandth call fails with another reason.
ssize_t takingNothing(int /*descriptor*/, std::string_view /*bytes*/, std::optional<std::size_t> offset) {
    calls.offsets.push_back(offset);
    if (calls.offsets.size() < 1000) return 0;
    errno = EIO;
    return -1;
}

/// Interrupted by a signal at every other call, and takes three bytes at the others.
ssize_t interruptedAndShort(int /*descriptor*/, std::string_view bytes, std::optional<std::size_t> offset) {
    calls.offsets.push_back(offset);
    if (calls.offsets.size() % 2 == 1) {
        errno = EINTR;
        return -1;
    }
    const std::string_view taken = bytes.substr(0, 3);
    calls.taken += taken;
    return static_cast<ssize_t>(taken.size());
}

TEST(WriteAll, StopsAtACallThatTakesNothing) {
    calls = {};
    EXPECT_EQ(writeAll(-1, "bytes", 7, takingNothing), wroteNothing);
    EXPECT_EQ(calls.offsets.size(), 1U);
    EXPECT_EQ(writeFailure(wroteNothing), "nothing was written");
}

TEST(WriteAll, AsksAgainAfterASignalAndForWhatIsLeft) {
    calls = {};
    EXPECT_EQ(writeAll(-1, "abcdefgh", 10, interruptedAndShort), 0);
    EXPECT_EQ(calls.taken, "abcdefgh");
    const std::vector<std::optional<std::size_t>> offsets{10, 10, 13, 13, 16, 16};
    EXPECT_EQ(calls.offsets, offsets);
    calls = {};
    EXPECT_EQ(writeAll(-1, "abcd", std::nullopt, interruptedAndShort), 0);
    EXPECT_EQ(calls.taken, "abcd");
    EXPECT_EQ(calls.offsets, std::vector<std::optional<std::size_t>>(4, std::nullopt));
}

/// A file system that is full says so, where the file stands and at an offset alike.
TEST(WriteAll, GivesTheSystemsReasonForAFailure) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    EXPECT_EQ(writeAll(full, "bytes"), ENOSPC);
    EXPECT_EQ(writeAll(full, "bytes", 0), ENOSPC);
    ::close(full);
    EXPECT_EQ(writeFailure(ENOSPC), "No space left on device");
    EXPECT_EQ(writeAll(-1, "bytes"), EBADF);
    EXPECT_EQ(writeAll(-1, ""), 0);
}

}  // namespace
}  // namespace selvane::test
