/*
 * Writes bytes in full although one system call may take only part of them, and puts the reason of
 * a failure into words.
 */
#include "host/bytes/file_writes.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace selvane::standin {

ssize_t systemWrite(int descriptor, std::string_view bytes, std::optional<std::size_t> offset) noexcept {
    if (!offset) return ::write(descriptor, bytes.data(), bytes.size());
    return ::pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(*offset));
}

int writeAll(int descriptor, std::string_view bytes, std::optional<std::size_t> offset, WriteCall call) noexcept {
    while (!bytes.empty()) {
        const ssize_t put = call(descriptor, bytes, offset);
        if (put == 0) return wroteNothing;
        if (put < 0 && errno != EINTR) return errno;
        if (put < 0) continue;
        // Of 10 bytes with 4 taken, the next call gets the last 6, at an offset 4 further on.
        bytes.remove_prefix(static_cast<std::size_t>(put));
        if (offset) *offset += static_cast<std::size_t>(put);
    }
    return 0;
}

std::string writeFailure(int reason) {
    // `wroteNothing` is no errno, so the system has no message for it.
    return reason == wroteNothing ? "nothing was written" : std::generic_category().message(reason);
}

}  // namespace selvane::standin
