#pragma once

#include <deque>

#include "host/page/output.h"
#include "support/page.h"

namespace selvane::test {

struct Document {
    std::string name;
    standin::Destination destination = standin::Destination::Printer;
    std::vector<Page> pages;
};

/// A message that the printer library tried to send, however that ended.
struct Mail {
    MailMessage message;
    SENDMAILREZULTATWYSYLKI outcome = SENDMAILREZULTATWYSYLKI::Wyslany;
    std::vector<Page> pages;
    standin::MessageLabel label;
};

/// A job of the character printer: pages of lines in UTF-8, padding included.
struct TextJob {
    std::string name;
    std::vector<Strings> pages;
};

/// Keeps in memory what the real outputs would write, print or send, and fails mail as they do.
class CapturedOutput : public standin::Output {
public:
    std::unique_ptr<standin::DocumentSink> open(const Text& name, standin::Destination destination) override;
    std::unique_ptr<standin::MailSink> openMail(const Text& name) override;
    void printText(const Text& name, const standin::TextPages& textPages) override;

    bool hasMailAccount = false;
    std::deque<SENDMAILREZULTATWYSYLKI> mailOutcomes;

    /// Those with at least one sheet.
    std::vector<Document> documents;
    std::vector<Mail> mails;
    std::vector<TextJob> textJobs;
    /// The sheets of all documents and mails, in the order of their completion.
    std::vector<Page> pages;
};

}  // namespace selvane::test
