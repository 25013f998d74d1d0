#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/page/sheet.h"
#include "platform/morvik.h"

namespace selvane::standin {

/// Takes the sheets of one document as they are finished. Destroyed before `finish`, it leaves nothing behind.
class DocumentSink {
public:
    virtual ~DocumentSink() = default;

    virtual void add(const Sheet& sheet) = 0;
    virtual void finish() = 0;
};

/// How the report of a run names a message, which may not say what it is about: "FA/3/03/2026", for "KOWALCZYK".
struct MessageLabel {
    Text document;
    Text recipient;
    /// Where an earlier run noted this message in flight and ended before it marked its document: "process 4711,
    /// 2026-03-31 12:00:00". It may have been delivered, and does not go again.
    std::optional<std::string> leftInFlight;
    /// Notes the message in flight, before the end of it goes to the server.
    std::function<void()> inFlight;
};

/// The same for a document that goes out as the PDF attachment of a message.
class MailSink {
public:
    virtual ~MailSink() = default;

    virtual void add(const Sheet& sheet) = 0;
    virtual SENDMAILREZULTATWYSYLKI send(const MailMessage& message, const MessageLabel& label) = 0;
};

enum class Destination {
    Printer,  ///< Whatever stands for the printer: a queue, or files in the chosen format.
    PdfFile,
};

/// The lines of a character printer's job, page by page.
using TextPages = std::vector<std::vector<Text>>;

/// Where finished documents go. A name is any text: making a safe, unused file name of it is the output's business.
class Output {
public:
    virtual ~Output() = default;

    virtual std::unique_ptr<DocumentSink> open(const Text& name, Destination destination) = 0;
    /// `name` is the document's, and so the title of its PDF.
    virtual std::unique_ptr<MailSink> openMail(const Text& name) = 0;
    virtual void printText(const Text& name, const TextPages& pages) = 0;
    /// A message that is not sent, for a reason that the mail side does not see, is counted with those that fail
    /// there. An output that sends no mail has nothing to count.
    virtual void notSent(const MessageLabel& /*label*/, const std::string& /*reason*/) {}
    /// A message that went out, but whose document's mail state could not be marked so.
    virtual void notMarked(const MessageLabel& /*label*/) {}
};

}  // namespace selvane::standin
