#include "host/session/stop_lines.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <string>

namespace selvane::standin {
namespace {

volatile std::sig_atomic_t stopAsked = 0;

/// A line for the handler to write: its length is set once the text is whole, and cleared before it changes.
struct Said {
    std::array<char, 512> text{};
    volatile std::sig_atomic_t length = 0;

    void set(std::string_view line) {
        length = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        const std::size_t kept = std::min(line.size(), text.size());
        std::copy_n(line.begin(), kept, text.begin());
        if (kept < line.size()) text.back() = '\n';
        std::atomic_signal_fence(std::memory_order_seq_cst);
        length = static_cast<std::sig_atomic_t>(kept);
    }

    /// Nothing in it but calls that a signal handler may make.
    void write() const {
        std::size_t done = 0;
        const auto size = static_cast<std::size_t>(length);
        while (done < size) {
            const ssize_t written = ::write(STDERR_FILENO, text.data() + done, size - done);
            if (written <= 0) return;
            done += static_cast<std::size_t>(written);
        }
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
    if (stopAsked != 0) whenAsked.write();
}

WaitingForAnswer::~WaitingForAnswer() {
    whenAsked.set({});
    whenEnded.set({});
}

void WaitingForAnswer::onEnd(std::string_view ended) {
    whenEnded.set(lineFor(ended));
}

void tellStopAsked() noexcept {
    stopAsked = 1;
    whenAsked.write();
}

void tellRunEnded() noexcept {
    whenEnded.write();
}

}  // namespace selvane::standin
