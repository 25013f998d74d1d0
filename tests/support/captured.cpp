/*
 * Keeps what is printed or mailed in memory. Each sink gathers its own pages and hands them to the
 * shared CapturedOutput only on completion, by finish() or send(), so a sink dropped before that
 * leaves nothing behind. The sinks hold a reference to the output, which must outlive them.
 */
#include "support/captured.h"

#include "host/session/script.h"

namespace selvane::test {
namespace {

using standin::Sheet;

class CapturedDocument : public standin::DocumentSink {
public:
    CapturedDocument(CapturedOutput& output, Document document) : output_(output), document_(std::move(document)) {}

    void add(const Sheet& sheet) override { document_.pages.emplace_back(sheet); }

    void finish() override {
        if (document_.pages.empty()) return;
        // The pages are copied to the common list first, because the next line moves them away
        // with the document.
        output_.pages.insert(output_.pages.end(), document_.pages.begin(), document_.pages.end());
        output_.documents.push_back(std::move(document_));
    }

private:
    CapturedOutput& output_;
    Document document_;
};

class CapturedMail : public standin::MailSink {
public:
    explicit CapturedMail(CapturedOutput& output) : output_(output) {}

    void add(const Sheet& sheet) override { pages_.emplace_back(sheet); }

    /// A message without sheets fails, and is not kept.
    SENDMAILREZULTATWYSYLKI send(const MailMessage& message, const standin::MessageLabel& label) override {
        if (pages_.empty()) return SENDMAILREZULTATWYSYLKI::Blad;
        output_.pages.insert(output_.pages.end(), pages_.begin(), pages_.end());
        // A mail that fails for want of an account or an address is recorded too, with its
        // outcome. The move leaves pages_ empty, so a second send() without new sheets gives Blad.
        return output_.mails.emplace_back(Mail{message, outcome(message), std::move(pages_), label}).outcome;
    }

private:
    SENDMAILREZULTATWYSYLKI outcome(const MailMessage& message) {
        using enum SENDMAILREZULTATWYSYLKI;
        // A missing account is reported before a blank address, and neither case takes an answer
        // from mailOutcomes.
        if (!output_.hasMailAccount) return NieskonfigurowaneKontoPocztowe;
        if (message.address.blank()) return BrakAdresuEMail;
        return standin::nextAnswer(output_.mailOutcomes, Wyslany);
    }

    CapturedOutput& output_;
    std::vector<Page> pages_;
};

}  // namespace

std::unique_ptr<standin::DocumentSink> CapturedOutput::open(const Text& name, standin::Destination destination) {
    return std::make_unique<CapturedDocument>(*this, Document{name.utf8(), destination});
}

std::unique_ptr<standin::MailSink> CapturedOutput::openMail(const Text& /*name*/) {
    return std::make_unique<CapturedMail>(*this);
}

void CapturedOutput::printText(const Text& name, const standin::TextPages& textPages) {
    TextJob& job = textJobs.emplace_back(TextJob{name.utf8()});
    for (const std::vector<Text>& page : textPages) {
        Strings& lines = job.pages.emplace_back();
        for (const Text& line : page) lines.push_back(line.utf8());
    }
}

}  // namespace selvane::test
