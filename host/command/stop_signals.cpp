#include "host/command/stop_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <exception>
#include <string>

namespace selvane::standin {
namespace {

constexpr int stopping[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t received = 0;

/// A line for the handler to write: its length is set once the text is whole, and cleared before it changes.
struct Said {
    std::array<char, 512> text{};
    volatile std::sig_atomic_t length = 0;

    void set(std::string_view line) {
        length = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        const std::size_t kept = std::min(line.size(), text.size());
        std::copy_n(line.begin(), kept, text.begin());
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

void note(int signal) {
    if (received == 0) {
        received = signal;
        whenAsked.write();
        return;
    }
    // A run that waits for a server or a printer comes to no page meanwhile: the next stop signal ends it at once, as
    // it would end without a handler, once the handler returns and the signal is let in.
    whenEnded.write();
    struct sigaction ending {};
    ending.sa_handler = SIG_DFL;
    sigemptyset(&ending.sa_mask);
    ::sigaction(signal, &ending, nullptr);
    ::raise(signal);
}

/// On a terminal the line takes the place of what is on the cursor's: the progress line, or the "^C" of the key.
std::string lineFor(std::string_view text) {
    if (text.empty()) return {};
    return (isatty(STDERR_FILENO) ? "\r\x1b[K" : "") + std::string(text) + '\n';
}

}  // namespace

StopSignals::StopSignals() {
    for (const int signal : stopping) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction noting {};
        noting.sa_handler = note;
        // A system call that the signal meets goes on: the run stops where it can, not in the middle of a write.
        noting.sa_flags = SA_RESTART;
        // The other stop signal waits while one is noted, and then meets what the first left.
        sigemptyset(&noting.sa_mask);
        for (const int each : stopping) sigaddset(&noting.sa_mask, each);
        ::sigaction(signal, &noting, nullptr);
    }
}

StopSignals::~StopSignals() {
    for (const int signal : stopping) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == note) std::signal(signal, SIG_DFL);
    }
}

const char* Stopped::what() const noexcept {
    return signal_ == SIGINT ? "stopped by SIGINT" : signal_ == SIGTERM ? "stopped by SIGTERM" : "stopped by a signal";
}

WaitingForAnswer::WaitingForAnswer(std::string_view asked) {
    whenAsked.set(lineFor(asked));
    if (received != 0) whenAsked.write();
}

WaitingForAnswer::~WaitingForAnswer() {
    whenAsked.set({});
    whenEnded.set({});
}

void WaitingForAnswer::onEnd(std::string_view ended) {
    whenEnded.set(lineFor(ended));
}

int stopSignal() {
    return received;
}

void stopIfAsked() {
    // Cleaning up after an error may draw a page too: the error already stops the run.
    if (const int signal = received; signal != 0 && std::uncaught_exceptions() == 0) throw Stopped(signal);
}

void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    _exit(128 + signal);
}

}  // namespace selvane::standin
