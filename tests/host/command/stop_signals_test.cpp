#include "host/command/stop_signals.h"

#include <gmock/gmock.h>

#include <csignal>

namespace selvane::test {
namespace {

using standin::StopSignals;

void ownHandler(int /*signal*/) {}
void laterHandler(int /*signal*/) {}

using Handler = void (*)(int);

Handler handlerOf(int signal) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

void setHandler(int signal, Handler handler) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

/// A program that calls the library has handlers of its own, which the default would replace: the next Ctrl-C would
/// end it.
TEST(StopSignals, PutBackTheHandlerThatTheyFound) {
    for (const int signal : {SIGINT, SIGTERM}) {
        setHandler(signal, ownHandler);
        {
            const StopSignals stopSignals;
            EXPECT_NE(handlerOf(signal), ownHandler) << signal;
        }
        EXPECT_EQ(handlerOf(signal), ownHandler) << signal;
        // One that took the place of theirs meanwhile stays.
        {
            const StopSignals stopSignals;
            setHandler(signal, laterHandler);
        }
        EXPECT_EQ(handlerOf(signal), laterHandler) << signal;
        setHandler(signal, SIG_DFL);
    }
}

}  // namespace
}  // namespace selvane::test
