#include "host/command/stop_signals.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <exception>

#include "host/session/stop_lines.h"

namespace selvane::standin {
namespace {

constexpr int stopping[] = {SIGINT, SIGTERM};

/// Set by the handler and read by any thread of the run: lock-free, so that the handler may set it.
std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free);

/// A run that waits for a server or a printer comes to no page meanwhile: the next stop signal ends it at once, as it
/// would end without a handler, once the handler returns and the signal is let in.
void endNow(int signal) {
    tellRunEnded();
    struct sigaction ending {};
    ending.sa_handler = SIG_DFL;
    sigemptyset(&ending.sa_mask);
    ::sigaction(signal, &ending, nullptr);
    // Of a signal that the system has, raise fails never.
    static_cast<void>(::raise(signal));
}

void note(int signal) {
    // What the handler calls may set errno, which the code that the signal interrupted may be about to read.
    const int interrupted = errno;
    // Another thread may be noting the other stop signal at the same time: one of them is the first.
    if (int none = 0; received.compare_exchange_strong(none, signal)) {
        tellStopAsked();
        errno = interrupted;
        return;
    }
    endNow(signal);
}

}  // namespace

StopSignals::StopSignals() {
    for (const int signal : stopping) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        found_.emplace_back(signal, before);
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

/// A handler that replaced this one since is left in place.
StopSignals::~StopSignals() {
    for (const auto& [signal, before] : found_) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == note) ::sigaction(signal, &before, nullptr);
    }
}

const char* Stopped::what() const noexcept {
    return signal_ == SIGINT ? "stopped by SIGINT" : signal_ == SIGTERM ? "stopped by SIGTERM" : "stopped by a signal";
}

int stopSignal() {
    return received.load();
}

void stopIfAsked() {
    // Cleaning up after an error may draw a page too: the error already stops the run.
    if (const int signal = received.load(); signal != 0 && std::uncaught_exceptions() == 0) throw Stopped(signal);
}

void endBy(int signal) {
    // Neither fails for a signal that the system has, and the exit is there should the signal not end the process.
    static_cast<void>(std::signal(signal, SIG_DFL));
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    static_cast<void>(::raise(signal));
    _exit(128 + signal);
}

}  // namespace selvane::standin
