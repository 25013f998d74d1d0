#pragma once

#include <deque>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "host/delivery/file_names.h"
#include "host/delivery/receipts.h"
#include "host/mail/mail_account.h"
#include "host/mail/mail_module.h"
#include "host/page/output.h"
#include "platform/morvik.h"

namespace selvane::standin {

/// See OutputOptions.
struct MailerOptions {
    std::optional<MailAccount> account;
    std::filesystem::path outputFolder;
    std::deque<SENDMAILREZULTATWYSYLKI> outcomes;
    std::ostream& diagnostics;
};

/// Sends the messages of one run. A failure is a result and not an exception, since a batch goes on after it; each is
/// told to the diagnostics, and counted in the receipts.
class Mailer {
public:
    Mailer(MailerOptions options, Receipts& receipts) : options_(std::move(options)), receipts_(receipts) {}

    SENDMAILREZULTATWYSYLKI send(const MailMessage& message, std::string_view pdf, const MessageLabel& label);
    /// Counts and tells a message that does not go, for a reason found before it was sent.
    void notSent(const MessageLabel& label, const std::string& reason);
    /// Counts a message that was sent, but whose document's mail state could not be marked so.
    void notMarked(const MessageLabel& label);

private:
    SENDMAILREZULTATWYSYLKI attempt(const MailMessage& message, std::string_view pdf, const MessageLabel& label);
    std::optional<SENDMAILREZULTATWYSYLKI> refusal(const MailMessage& message, std::string_view pdf,
                                                   const MessageLabel& label, const std::string& address);
    std::optional<SENDMAILREZULTATWYSYLKI> lacking(const MailMessage& message, std::string_view pdf,
                                                   const MessageLabel& label, const std::string& address);
    SENDMAILREZULTATWYSYLKI deliverAndTell(const MailMessage& message, std::string_view pdf, const MessageLabel& label,
                                           const std::string& address);
    void mayHaveGone(const MessageLabel& label, const std::string& address, const std::string& said);
    void deliver(const MailMessage& message, std::string_view pdf, const MessageLabel& label);
    void store(const Outbox& outbox, const Text& name, const MimeMessage& mime);
    /// The message that goes, for the lines that a stop signal says meanwhile.
    struct Sending {
        const MessageLabel& label;
        const Text& address;
    };
    /// Through the account's server, over the session that the first message opens. The session gives up on a
    /// server that every later message would fail on, and each then fails at once.
    void sendBySmtp(const MimeMessage& mime, const Sending& sending);
    void fail(const MessageLabel& label, const std::string& address, const std::string& reason);
    /// Writes one line to the diagnostics, whatever its parts held.
    void tell(const std::string& line);
    /// Loaded by the first message, so that a run that mails nothing never loads what mail needs.
    const MailModule& mail();

    MailerOptions options_;
    Receipts& receipts_;
    FileNames outboxNames_;
    /// Outboxes whose hidden files of killed runs this run has removed, before it first wrote there.
    std::set<std::filesystem::path> sweptOutboxes_;
    const MailModule* mail_ = nullptr;
    /// Made by the first message that goes by SMTP, and ended with the run.
    std::unique_ptr<SmtpSession> smtp_;
};

}  // namespace selvane::standin
