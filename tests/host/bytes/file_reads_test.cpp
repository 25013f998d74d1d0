/*
 * Writes small files into a temporary folder and reads them back, whole through `WholeFile` and in
 * pieces through `readAt`. Failures come as `UnreadableFile`, whose text and system error code are
 * both compared. The `readAt` tests open and close their descriptors themselves, since the
 * function is handed a bare number.
 */
#include "host/bytes/file_reads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <array>

#include "support/process.h"

namespace selvane::test {
namespace {

using namespace std::string_literals;
using standin::UnreadableFile;
using standin::WholeFile;
using testing::ThrowsMessage;

TEST(WholeFile, HoldsEveryByteOfTheFile) {
    const TemporaryFolder folder;
    // The `s` suffix keeps the leading NUL, at which a plain C string would end. With the six odd
    // bytes, the run of x and the closing NUL the file holds 100,007 bytes.
    const std::string bytes = "\0\x01\r\n\x1A\xFF"s + std::string(100'000, 'x') + '\0';
    EXPECT_EQ(WholeFile(folder.write("file", bytes)).bytes(), bytes);
    EXPECT_EQ(WholeFile(folder.write("empty", "")).bytes(), "");
}

/// What the refusal to read `path` says, and the system's reason for it.
std::pair<std::string, std::error_code> refusalOf(const std::filesystem::path& path) {
    try {
        static_cast<void>(WholeFile(path));
    } catch (const UnreadableFile& unreadable) {
        return {unreadable.what(), unreadable.cause()};
    }
    // No expected reason reads like this, so a path that can be read after all fails its case with
    // a visible word.
    return {"read", {}};
}

/// A FIFO that nobody writes to would keep a reader waiting for ever.
TEST(WholeFile, SaysWhyAFileCannotBeRead) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.write("file", "x");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    // Error codes are equal only if their categories are equal too, so the causes have to arrive
    // in the generic category that `std::make_error_code` uses. A path that opens but is no
    // regular file carries the empty code, as no system call failed.
    const std::vector<std::tuple<std::filesystem::path, std::string, std::error_code>> cases{
        {folder / "missing", "cannot open the file: No such file or directory",
         std::make_error_code(std::errc::no_such_file_or_directory)},
        {file / "within", "cannot open the file: Not a directory", std::make_error_code(std::errc::not_a_directory)},
        {folder.path(), "not a regular file", {}},
        {folder / "fifo", "not a regular file", {}},
    };
    for (const auto& [path, reason, cause] : cases) EXPECT_EQ(refusalOf(path), std::pair(reason, cause)) << path;
}

TEST(ReadAt, ReadsFewerBytesWhereTheFileEnds) {
    const TemporaryFolder folder;
    const int descriptor = open(folder.write("file", "abcde").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    std::array<char, 4> bytes{};
    EXPECT_EQ(standin::readAt(descriptor, 1, bytes), 4U);
    EXPECT_EQ(std::string_view(bytes.data(), 4), "bcde");
    // Two of the five bytes lie from offset 3 on, so the count is 2 and the rest of the buffer is
    // not looked at. The read before it ended at the end of the file, which does not matter
    // because the offset is given anew.
    EXPECT_EQ(standin::readAt(descriptor, 3, bytes), 2U);
    EXPECT_EQ(std::string_view(bytes.data(), 2), "de");
    // An offset beyond the end is no failure: it gives a count of 0.
    EXPECT_EQ(standin::readAt(descriptor, 9, bytes), 0U);
    close(descriptor);
}

/// Of a file that may only be written to, even the superuser reads nothing.
TEST(ReadAt, SaysWhyAFileCannotBeRead) {
    const TemporaryFolder folder;
    const int descriptor = open(folder.write("file", "abcde").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    std::array<char, 4> bytes{};
    EXPECT_THAT([&] { standin::readAt(descriptor, 0, bytes); },
                ThrowsMessage<UnreadableFile>("cannot read the file: Bad file descriptor"));
    close(descriptor);
}

}  // namespace
}  // namespace selvane::test
