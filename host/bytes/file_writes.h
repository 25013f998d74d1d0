#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::standin {

/// The reason of a write that took no byte and gave no errno: asked again, the system would take none for ever.
inline constexpr int wroteNothing = -1;

/// One call of write(2), or of pwrite(2) at `offset` where one is given: how many bytes of `bytes` it took, or -1 and
/// errno.
using WriteCall = ssize_t (*)(int descriptor, std::string_view bytes, std::optional<std::size_t> offset);

/// The system's own call.
ssize_t systemWrite(int descriptor, std::string_view bytes, std::optional<std::size_t> offset) noexcept;

/// Writes the whole of `bytes` to `descriptor`, from `offset` where one is given and else where the file stands. A
/// call that a signal interrupts is made again, and one that takes no byte stops it. Returns 0, or the reason that it
/// stopped short: errno, or `wroteNothing`. Nothing in it but calls that a signal handler may make, and errno is left
/// as the last call left it.
[[nodiscard]] int writeAll(int descriptor, std::string_view bytes, std::optional<std::size_t> offset = std::nullopt,
                           WriteCall call = systemWrite) noexcept;

/// A reason that `writeAll` gave, as a message says it: "No space left on device", "nothing was written".
std::string writeFailure(int reason);

}  // namespace selvane::standin
