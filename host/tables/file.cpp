/*
 * Wraps one file descriptor for reading, writing, flushing and locking at given offsets. The
 * constructor opens it and the destructor closes it, and no call here moves a shared file
 * position. System calls that fail end in an Error through `failTo`, except where a failure has a
 * meaning of its own, such as a range that another holds.
 */
#include "host/tables/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "host/bytes/file_reads.h"
#include "host/bytes/file_writes.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

[[noreturn]] void failTo(const std::string& action) {
    // Taken first, because building the message may itself change `errno`.
    const int reason = errno;
    throw Error("cannot " + action + ": " + std::generic_category().message(reason));
}

struct stat statusOf(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) failTo("read the file");
    return status;
}

// `F_OFD_SETLK` ties the lock to the open file description and returns at once when the range is
// taken. A `count` of 0 would mean everything up to the end of the file and beyond.
bool setLock(int descriptor, short type, std::size_t offset, std::size_t count) {
    struct flock range {
        .l_type = type, .l_whence = SEEK_SET, .l_start = static_cast<off_t>(offset), .l_len = static_cast<off_t>(count)
    };
    return ::fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

/// The first of `pieces` from `piece` on that a reading of `count` bytes into them has not filled, cut to what it
/// has not.
std::size_t passOver(std::vector<struct iovec>& pieces, std::size_t piece, std::size_t count) {
    // With pieces of 10, 20 and 30 bytes and a `count` of 15, the first is passed and 5 is left,
    // so the second now starts 5 bytes in with 15 to fill.
    for (; count > 0 && count >= pieces[piece].iov_len; ++piece) count -= pieces[piece].iov_len;
    if (count > 0) {
        pieces[piece].iov_base = static_cast<char*>(pieces[piece].iov_base) + count;
        pieces[piece].iov_len -= count;
    }
    return piece;
}

}  // namespace

// Without O_NONBLOCK a pipe that bears a table's name would keep us waiting for ever.
DataFile::DataFile(const std::filesystem::path& path, Access access)
    : descriptor_(::open(path.c_str(), (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK)) {
    if (descriptor_ < 0) failTo(access == Access::Read ? "open the file" : "open the file for writing");
}

DataFile::~DataFile() {
    ::close(descriptor_);
}

std::size_t DataFile::size() const {
    const struct stat status = statusOf(descriptor_);
    // A directory or a pipe can be opened for reading, so the kind of file is checked here, before
    // its size is believed.
    if (!S_ISREG(status.st_mode)) throw Error("not a regular file");
    return static_cast<std::size_t>(status.st_size);
}

FileStamp DataFile::stamp() const {
    const struct stat status = statusOf(descriptor_);
    const auto nanoseconds = [](const struct timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = static_cast<std::uint64_t>(status.st_size),
            .modified = nanoseconds(status.st_mtim),
            .changed = nanoseconds(status.st_ctim)};
}

bool DataFile::isUnlinked() const {
    // An open descriptor keeps a deleted file readable, so only the link count shows that its last
    // name is gone.
    return statusOf(descriptor_).st_nlink == 0;
}

std::string DataFile::read(std::size_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    // Cut to what was read: 100 bytes asked for 30 before the end give a string of 30.
    bytes.resize(readInto(offset, bytes));
    return bytes;
}

std::size_t DataFile::readInto(std::size_t offset, std::span<char> bytes) const {
    return readAt(descriptor_, offset, bytes);
}

std::size_t DataFile::readIntoEach(std::size_t offset, std::span<const std::span<char>> parts) const {
    std::vector<struct iovec> pieces;
    for (const std::span<char> part : parts) pieces.push_back({.iov_base = part.data(), .iov_len = part.size()});
    std::size_t done = 0;
    for (std::size_t piece = 0; piece < pieces.size();) {
        // One call may fill less than was asked, so each round goes on from the first unfilled
        // piece, at the offset moved by what is done.
        const ssize_t got = ::preadv(descriptor_, pieces.data() + piece, static_cast<int>(pieces.size() - piece),
                                     static_cast<off_t>(offset + done));
        // Zero means the end of the file, and the caller learns of it by a smaller total.
        if (got == 0) break;
        if (got < 0 && errno != EINTR) failTo("read the file");
        // A signal came before anything was read, so the same call is made again.
        if (got < 0) continue;
        done += static_cast<std::size_t>(got);
        piece = passOver(pieces, piece, static_cast<std::size_t>(got));
    }
    return done;
}

void DataFile::write(std::size_t offset, std::string_view bytes) const {
    if (const int reason = writeAll(descriptor_, bytes, offset); reason != 0) {
        throw Error("cannot write to the file: " + writeFailure(reason));
    }
}

// A file system that keeps nothing on a disk (EINVAL) has nothing to wait for.
void DataFile::flush() const {
    while (::fdatasync(descriptor_) != 0) {
        if (errno == EINVAL) return;
        if (errno != EINTR) failTo("write to the file");
    }
}

bool DataFile::tryLock(std::size_t offset, std::size_t count) const {
    if (setLock(descriptor_, F_WRLCK, offset, count)) return true;
    // These two codes mean that another holds a lock on the range, which is an answer and not an
    // error.
    if (errno != EAGAIN && errno != EACCES) failTo("lock the record");
    return false;
}

void DataFile::unlock(std::size_t offset, std::size_t count) const noexcept {
    setLock(descriptor_, F_UNLCK, offset, count);
}

bool hasExtension(const std::filesystem::path& path, Name extension) {
    return Name(path.extension().string()) == extension;
}

}  // namespace selvane::standin::db
