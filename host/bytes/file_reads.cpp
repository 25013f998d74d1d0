/*
 * Reads regular files through POSIX calls and turns their failures into `UnreadableFile`.
 * `WholeFile` opens the path, checks the open descriptor, and fills its buffer through `readAt`;
 * the descriptor is closed when the constructor ends, and the bytes stay.
 */
#include "host/bytes/file_reads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace selvane::standin {
namespace {

[[noreturn]] void failTo(const std::string& action) {
    // Taken first, since building the message could change errno.
    const std::error_code cause(errno, std::generic_category());
    throw UnreadableFile("cannot " + action + ": " + cause.message(), cause);
}

/// Closes the descriptor however the reading ends.
class OpenForReading {
public:
    // Without O_NONBLOCK a FIFO would keep us waiting for a writer before it could be refused.
    explicit OpenForReading(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        if (descriptor_ < 0) failTo("open the file");
    }
    // A copy would close the same descriptor twice.
    OpenForReading(const OpenForReading&) = delete;
    OpenForReading& operator=(const OpenForReading&) = delete;
    ~OpenForReading() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

UnreadableFile::UnreadableFile(const std::string& reason, std::error_code cause) : Error(reason), cause_(cause) {}

std::size_t readAt(int descriptor, std::size_t offset, std::span<char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::pread(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        // The file ends here, perhaps sooner than expected. A short read before that only makes
        // the loop go on from `done`.
        if (got == 0) break;
        if (got > 0) done += static_cast<std::size_t>(got);
        if (got < 0 && errno != EINTR) failTo("read the file");
    }
    return done;
}

WholeFile::WholeFile(const std::filesystem::path& path) {
    const OpenForReading file(path);
    struct stat status {};
    // Asked of the descriptor, not the path, so the file checked is the file read, even if the
    // path is replaced meanwhile.
    if (::fstat(file.descriptor(), &status) != 0) failTo("read the file");
    if (!S_ISREG(status.st_mode)) throw UnreadableFile("not a regular file", {});
    const auto size = static_cast<std::size_t>(status.st_size);
    data_ = std::make_unique_for_overwrite<char[]>(size);
    // Only the bytes really read count, so `bytes()` does not reach the unfilled rest of the
    // buffer.
    size_ = readAt(file.descriptor(), 0, {data_.get(), size});
}

}  // namespace selvane::standin
