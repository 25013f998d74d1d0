#include "host/session/stop_lines.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string>

#include "host/bytes/file_writes.h"

namespace selvane::standin {
namespace {

/// Set by the handler of the stop signals, which any thread may run, and read by the run: lock-free, as the handler
/// needs.
std::atomic<bool> stopAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);

/// A line for the handler to write: its length is set once the text is whole, and cleared before it changes.
struct Said {
    std::array<char, 512> text{};
    std::atomic<std::size_t> length = 0;
    static_assert(std::atomic<std::size_t>::is_always_lock_free);

    void set(std::string_view line) {
        length.store(0);
        // The text changes neither before the length is cleared nor after it is set, for a handler of this thread.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        const std::size_t kept = std::min(line.size(), text.size());
        std::copy_n(line.begin(), kept, text.begin());
        if (kept < line.size()) text.back() = '\n';
        std::atomic_signal_fence(std::memory_order_seq_cst);
        length.store(kept);
    }

    /// Nothing in it but calls that a signal handler may make.
    void write() const {
        // A line that cannot be said leaves the handler nothing else to do.
        static_cast<void>(writeAll(STDERR_FILENO, {text.data(), length.load()}));
    }
};

Said whenAsked;
Said whenEnded;

/// On a terminal the line takes the place of what is on the cursor's: the progress line, or the "^C" of the key.
std::string lineFor(std::string_view text) {
    if (text.empty()) return {};
    return (isatty(STDERR_FILENO) ? "\r\x1b[K" : "") + std::string(text) + '\n';
}

}  // namespace

WaitingForAnswer::WaitingForAnswer(std::string_view asked) {
    whenAsked.set(lineFor(asked));
    if (stopAsked.load()) whenAsked.write();
}

WaitingForAnswer::~WaitingForAnswer() {
    whenAsked.set({});
    whenEnded.set({});
}

void WaitingForAnswer::onEnd(std::string_view ended) {
    whenEnded.set(lineFor(ended));
}

void tellStopAsked() noexcept {
    stopAsked.store(true);
    whenAsked.write();
}

void tellRunEnded() noexcept {
    whenEnded.write();
}

}  // namespace selvane::standin
