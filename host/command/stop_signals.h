#pragma once

#include <signal.h>

#include <exception>
#include <utility>
#include <vector>

namespace selvane::standin {

/// Ctrl-C (SIGINT) and SIGTERM ask a run to stop. The handler only notes the signal; the run stops at its next page
/// by throwing `Stopped`, which unwinds it as an error would: what it was writing is removed, and the progress line
/// cleared. A second stop signal ends the process at once, as it would end without a handler. A signal that was
/// ignored when the program started stays ignored. On the way out, each signal gets back the action that it had.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    /// Each signal whose handler was put in, with the action that it had before.
    std::vector<std::pair<int, struct sigaction>> found_;
};

/// A run that a stop signal ended. It is no Error, which a printout may catch and go on.
class Stopped : public std::exception {
public:
    explicit Stopped(int signal) : signal_(signal) {}
    int signal() const { return signal_; }
    /// "stopped by SIGINT"
    const char* what() const noexcept override;

private:
    int signal_;
};

/// The stop signal received, or 0.
int stopSignal();
/// Throws Stopped once a stop signal has come.
void stopIfAsked();
/// Ends the process by `signal`, as it would have ended without a handler, so that a shell or a `make` that ran it
/// stops too: the shell shows 130 after SIGINT and 143 after SIGTERM.
[[noreturn]] void endBy(int signal);

}  // namespace selvane::standin
