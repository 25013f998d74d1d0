#pragma once

#include <string_view>

namespace selvane::standin {

/// While the run waits for what it cannot leave at a page, a server's answer: the lines that a stop signal then says at
/// once, `asked` at the first, which stops the run once the wait is over, and `ended` at the second, which ends it at
/// once, as its last word. A stop signal that came before the wait has `asked` said at its start. Written by the
/// handler of the stop signals (`StopSignals`), each is made beforehand, and cut to a few hundred bytes.
class WaitingForAnswer {
public:
    explicit WaitingForAnswer(std::string_view asked);
    ~WaitingForAnswer();
    WaitingForAnswer(const WaitingForAnswer&) = delete;
    WaitingForAnswer& operator=(const WaitingForAnswer&) = delete;

    /// From now on, a stop signal that ends the run says `ended`; nothing when it is empty.
    void onEnd(std::string_view ended);
};

/// For the handler of the stop signals alone, and safe in it: the first stop signal has come.
void tellStopAsked() noexcept;
/// For the handler of the stop signals alone, and safe in it: a stop signal ends the run now.
void tellRunEnded() noexcept;

}  // namespace selvane::standin
