#pragma once

#include <iosfwd>
#include <vector>

#include "host/session/script.h"
#include "platform/tasvel.h"

namespace selvane::standin {

enum class MessageKind { Refusal, Notice, Question };

struct Message {
    MessageKind kind = MessageKind::Notice;
    Text text;
};

/// Message boxes without a screen: each is recorded and, given a stream, written to it as one line.
class MessageLog : public Messages {
public:
    MessageLog(Script& script, std::ostream* stream) : script_(script), stream_(stream) {}

    void NIEPOWODZENIE(const Text& message) override;
    void POWIADOMIENIE(const Text& message) override;
    bool PYTANIE(const Text& question) override;

    const std::vector<Message>& shown() const { return shown_; }
    std::vector<Text> shown(MessageKind kind) const;

private:
    void show(MessageKind kind, const Text& text, const char* ending = "");

    Script& script_;
    std::ostream* stream_;
    std::vector<Message> shown_;
};

}  // namespace selvane::standin
