/*
 * Records each message box in order and, where a stream was given, writes it there as one labelled
 * line; a question is answered from the script instead of by a user.
 */
#include "host/session/message_log.h"

#include <ostream>

#include "host/session/excerpt.h"

namespace selvane::standin {
namespace {

const char* label(MessageKind kind) {
    if (kind == MessageKind::Question) return "question";
    return kind == MessageKind::Refusal ? "refused" : "notice";
}

}  // namespace

void MessageLog::NIEPOWODZENIE(const Text& message) {
    show(MessageKind::Refusal, message);
}

void MessageLog::POWIADOMIENIE(const Text& message) {
    show(MessageKind::Notice, message);
}

bool MessageLog::PYTANIE(const Text& question) {
    // Taken before the line is written, since the line ends with it; with no answers left it is
    // yes.
    const bool yes = nextAnswer(script_.questions, true);
    show(MessageKind::Question, question, yes ? " [yes]" : " [no]");
    return yes;
}

std::vector<Text> MessageLog::shown(MessageKind kind) const {
    std::vector<Text> texts;
    for (const Message& message : shown_) {
        if (message.kind == kind) texts.push_back(message.text);
    }
    return texts;
}

void MessageLog::show(MessageKind kind, const Text& text, const char* ending) {
    // The record keeps the text unescaped and without the answer.
    shown_.push_back({kind, text});
    if (stream_ != nullptr) *stream_ << label(kind) << ": " << visibleOnOneLine(text.utf8()) << ending << '\n';
}

}  // namespace selvane::standin
