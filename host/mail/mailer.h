#pragma once

#include <deque>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "host/mail/mail_account.h"
#include "host/mail/mail_module.h"
#include "host/output/file_names.h"
#include "host/output/receipts.h"
#include "platform/morvik.h"

namespace selvane::standin {

/// See OutputOptions.
struct MailerOptions {
    std::optional<MailAccount> account;
    std::filesystem::path outputFolder;
    std::deque<SENDMAILREZULTATWYSYLKI> outcomes;
    std::ostream& diagnostics;
};

/// Sends the messages of one run. A failure is a result and not an exception, since a batch goes on after it.
class Mailer {
public:
    Mailer(MailerOptions options, Receipts& receipts) : options_(std::move(options)), receipts_(receipts) {}

    SENDMAILREZULTATWYSYLKI send(const MailMessage& message, std::string_view pdf);

private:
    void deliver(const MailMessage& message, std::string_view pdf);
    void store(const Outbox& outbox, const Text& name, const MimeMessage& mime);
    /// Loaded by the first message, so that a run that mails nothing never loads what mail needs.
    const MailModule& mail();

    MailerOptions options_;
    Receipts& receipts_;
    FileNames outboxNames_;
    const MailModule* mail_ = nullptr;
};

}  // namespace selvane::standin
