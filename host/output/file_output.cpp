/*
 * Sends documents to a print queue, a folder or a mail account. FileOutput keeps its shared state
 * in Parts: fonts, receipts, file sinks, mailer and an optional queue. Opening a document picks a
 * sink, sheets are added to it one by one, and finish, or send for mail, lets the document go.
 * Documents for the queue and for mail are gathered in memory as PDF, while the others are left to
 * FileSinks.
 */
#include "host/output/file_output.h"

#include <iostream>

#include "host/mail/mailer.h"
#include "host/output/file_sinks.h"
#include "host/output/pdf_writer.h"
#include "host/output/print_queue.h"

namespace selvane::standin {
namespace {

/// For a document that must be complete before any of it may leave.
class PdfInMemory {
public:
    PdfInMemory(Fonts& fonts, const Text& title, std::string created) : pdf_(fonts, title, std::move(created)) {}

    void add(const Sheet& sheet) {
        // The writer hands out the bytes of the document piece by piece, so they must be appended
        // in the order of the calls.
        bytes_ += pdf_.add(sheet);
        hasSheets_ = true;
    }

    /// Empty when there was no sheet.
    std::string finish() {
        // The empty result is a signal: QueueSink takes it to mean that there is nothing to print.
        if (!hasSheets_) return {};
        pdf_.finish([this](std::string_view piece) { bytes_ += piece; });
        // A member is not moved by a plain return, so std::move spares a copy of the whole
        // document. It also gives the bytes away, so finish is good for one call.
        return std::move(bytes_);
    }

private:
    PdfWriter pdf_;
    std::string bytes_;
    bool hasSheets_ = false;
};

// Receipts and stream are borrowed and must outlive the queue.
struct Queue {
    std::string name;
    Receipts& receipts;
    std::ostream& diagnostics;

    void print(const PrintJob& job) const {
        // Spooling comes before the receipt, so a job that fails with an exception is not listed
        // as dispatched.
        const SpooledJob spooled = spool(name, job);
        receipts.dispatched.push_back("printer " + name + ", job " + std::to_string(spooled.number));
        if (spooled.waits)
            diagnostics << "printer " << name << " is stopped; the job waits until the queue is started\n";
    }
};

class QueueSink : public DocumentSink {
public:
    QueueSink(const Queue& queue, Fonts& fonts, const Text& title, std::string created)
        : queue_(queue), title_(title), pdf_(fonts, title, std::move(created)) {}

    void add(const Sheet& sheet) override {
        pdf_.add(sheet);
        // A job has one paper for all its pages, and the first sheet decides it.
        if (!paper_) paper_ = sheet.size;
    }

    void finish() override {
        const std::string bytes = pdf_.finish();
        if (!bytes.empty()) queue_.print({.title = title_, .format = JobFormat::Pdf, .bytes = bytes, .paper = paper_});
    }

private:
    const Queue& queue_;
    Text title_;
    PdfInMemory pdf_;
    std::optional<Size> paper_;
};

// Here send does the work of finish: it closes the PDF and passes it to the mailer, so a message
// can be sent once per sink.
class AttachmentSink : public MailSink {
public:
    AttachmentSink(Mailer& mailer, Fonts& fonts, const Text& title, std::string created)
        : mailer_(mailer), pdf_(fonts, title, std::move(created)) {}

    void add(const Sheet& sheet) override { pdf_.add(sheet); }
    SENDMAILREZULTATWYSYLKI send(const MailMessage& message, const MessageLabel& label) override {
        return mailer_.send(message, pdf_.finish(), label);
    }

private:
    Mailer& mailer_;
    PdfInMemory pdf_;
};

/// A form feed ends every page, so that the next job starts on fresh paper.
Text continuousText(const TextPages& pages, const Text& lineEnd) {
    const Text formFeed = "\f";
    Text all;
    // Two pages of one line each give line, end, form feed, line, end, form feed.
    for (const auto& page : pages) {
        for (const Text& line : page) all += line + lineEnd;
        all += formFeed;
    }
    return all;
}

std::ostream& diagnosticsOf(const OutputOptions& options) {
    return options.diagnostics != nullptr ? *options.diagnostics : std::cerr;
}

MailerOptions mailerOptions(const OutputOptions& options) {
    return {.account = options.mailAccount,
            .outputFolder = options.folder,
            .outcomes = options.mailOutcomes,
            .diagnostics = diagnosticsOf(options)};
}

}  // namespace

struct FileOutput::Parts {
    explicit Parts(const OutputOptions& options)
        : format(options.format), files(options.folder, fonts, receipts), mailer(mailerOptions(options), receipts) {
        if (!options.printerName.empty()) {
            queue.emplace(Queue{options.printerName, receipts, diagnosticsOf(options)});
        }
    }

    OutputFormat format;
    // Fonts and receipts are declared ahead of files, mailer and queue, which are given them on
    // construction. Members are built in this order and destroyed in reverse, so moving these two
    // down would hand out objects not yet built.
    Fonts fonts;
    Receipts receipts;
    FileSinks files;
    Mailer mailer;
    std::optional<Queue> queue;
    Clock* clock = nullptr;

    // This is read when a sink is opened, so the date is that of the opening, not of the finish.
    std::string created() const { return clock ? pdfDate(*clock) : ""; }
};

FileOutput::FileOutput(const OutputOptions& options) : parts_(std::make_unique<Parts>(options)) {}

FileOutput::~FileOutput() = default;

std::unique_ptr<DocumentSink> FileOutput::open(const Text& name, Destination destination) {
    // The chosen format applies to files alone; a queue gets PDF whatever the format says.
    if (destination == Destination::Printer && parts_->queue) {
        return std::make_unique<QueueSink>(*parts_->queue, parts_->fonts, name, parts_->created());
    }
    switch (parts_->format) {
        case OutputFormat::Png: return parts_->files.png(name);
        case OutputFormat::Dump: return parts_->files.dump(name);
        // Pdf leaves the switch for the return below, which gives the function a result on every
        // path.
        case OutputFormat::Pdf: break;
    }
    return parts_->files.pdf(name);
}

std::unique_ptr<MailSink> FileOutput::openMail(const Text& name) {
    return std::make_unique<AttachmentSink>(parts_->mailer, parts_->fonts, name, parts_->created());
}

void FileOutput::dateBy(Clock& clock) {
    // The clock is kept by address and must outlive its use here. It is set twice because files
    // opens its own PDFs, while created() serves the queue and mail.
    parts_->clock = &clock;
    parts_->files.dateBy(clock);
}

void FileOutput::printText(const Text& name, const TextPages& pages) {
    // Without pages there is neither a job nor a file.
    if (pages.empty()) return;
    if (parts_->queue) {
        // The printer gets the text's own bytes, unconverted, and needs the carriage return to go
        // back to the left margin. The file below gets plain line feeds and UTF-8.
        const Text text = continuousText(pages, "\r\n");
        parts_->queue->print({.title = name, .format = JobFormat::Raw, .bytes = text.bytes()});
    } else {
        parts_->files.text(name, continuousText(pages, "\n").utf8());
    }
}

const std::vector<std::filesystem::path>& FileOutput::written() const {
    return parts_->receipts.written;
}

const std::vector<std::string>& FileOutput::dispatched() const {
    return parts_->receipts.dispatched;
}

void FileOutput::notSent(const MessageLabel& label, const std::string& reason) {
    parts_->mailer.notSent(label, reason);
}

void FileOutput::notMarked(const MessageLabel& label) {
    parts_->mailer.notMarked(label);
}

const Receipts& FileOutput::receipts() const {
    return parts_->receipts;
}

}  // namespace selvane::standin
