#include "host/command/stop_signals.h"

#include <unistd.h>

#include <csignal>
#include <exception>

#include "host/session/stop_lines.h"

namespace selvane::standin {
namespace {

constexpr int stopping[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t received = 0;

void note(int signal) {
    if (received == 0) {
        received = signal;
        tellStopAsked();
        return;
    }
    // A run that waits for a server or a printer comes to no page meanwhile: the next stop signal ends it at once, as
    // it would end without a handler, once the handler returns and the signal is let in.
    tellRunEnded();
    struct sigaction ending {};
    ending.sa_handler = SIG_DFL;
    sigemptyset(&ending.sa_mask);
    ::sigaction(signal, &ending, nullptr);
    ::raise(signal);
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
