#pragma once

#include <deque>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/delivery/receipts.h"
#include "host/mail/mail_account.h"
#include "host/page/output.h"

namespace selvane::standin {

enum class OutputFormat { Pdf, Png, Dump };

struct OutputOptions {
    std::filesystem::path folder = ".";  ///< Made when the first file is written.
    OutputFormat format = OutputFormat::Pdf;
    std::string printerName;  ///< A CUPS queue. When empty, files take the printer's place.
    std::optional<MailAccount> mailAccount;
    /// How successive deliveries end. `Wyslany`, like an empty queue, lets the message take its real course.
    /// A message that fails for want of an account or an address is no delivery, and uses none up.
    std::deque<SENDMAILREZULTATWYSYLKI> mailOutcomes;
    std::ostream* diagnostics = nullptr;  ///< Told why a message was not delivered; null for standard error.
};

/// The real outputs: files in a folder, a print queue, a mail account. It must outlive the sinks that it opens.
/// A file appears whole or not at all, and a document without sheets leaves none.
class FileOutput : public Output {
public:
    explicit FileOutput(const OutputOptions& options);
    ~FileOutput() override;

    std::unique_ptr<DocumentSink> open(const Text& name, Destination destination) override;
    std::unique_ptr<MailSink> openMail(const Text& name) override;
    void printText(const Text& name, const TextPages& pages) override;
    void notSent(const MessageLabel& label, const std::string& reason) override;
    void notMarked(const MessageLabel& label) override;

    /// Every PDF opened from now on carries the clock's date as its date of creation; without a clock, none has
    /// a date, and a run's files depend on nothing but what it printed.
    void dateBy(Clock& clock);

    /// The files so far, outbox included, in the order of their completion.
    const std::vector<std::filesystem::path>& written() const;
    /// A line for each document that left without a file: "printer Biuro, job 12", "mail to jan@example.com".
    const std::vector<std::string>& dispatched() const;
    /// The messages sent, and those not sent.
    const Receipts& receipts() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace selvane::standin
