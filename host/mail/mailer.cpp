#include "host/mail/mailer.h"

#include <ostream>

#include "host/delivery/pending_file.h"
#include "host/delivery/safe_text.h"
#include "host/modules/module.h"
#include "host/session/script.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

std::string nameOf(const MessageLabel& label) {
    return NVL(oneLine(label.document), "a message").utf8();
}

/// A message that went whole, and that the server did not answer: it may have stored it.
class Unanswered : public Error {
public:
    using Error::Error;
};

}  // namespace

SENDMAILREZULTATWYSYLKI Mailer::send(const MailMessage& message, std::string_view pdf, const MessageLabel& label) {
    const SENDMAILREZULTATWYSYLKI result = attempt(message, pdf, label);
    if (result == SENDMAILREZULTATWYSYLKI::Wyslany) ++receipts_.messagesSent;
    return result;
}

SENDMAILREZULTATWYSYLKI Mailer::attempt(const MailMessage& message, std::string_view pdf, const MessageLabel& label) {
    using enum SENDMAILREZULTATWYSYLKI;
    const Text address = oneLine(message.address);
    if (!options_.account) {
        fail(label, address, "no mail account is set up");
        return NieskonfigurowaneKontoPocztowe;
    }
    if (address.empty()) {
        const std::string whose =
            NVL(oneLine(label.recipient), NVL(oneLine(message.recipientName), "the buyer")).utf8();
        notSent(label, whose + " has no e-mail address");
        return BrakAdresuEMail;
    }
    if (pdf.empty()) {
        fail(label, address, "the document has no pages");
        return Blad;
    }
    if (const auto scripted = nextAnswer(options_.outcomes, Wyslany); scripted != Wyslany) {
        if (scripted != Przerwany) fail(label, address, "the job's outcomes say so");
        return scripted;
    }

    try {
        deliver(message, pdf);
        return Wyslany;
    } catch (const Unanswered& failure) {
        const std::string reason = "the server did not answer after the message (" + std::string(failure.what()) +
                                   "); check before sending it again";
        receipts_.mayHaveBeenDelivered.push_back(nameOf(label) + " may have been delivered: " + reason);
        options_.diagnostics << nameOf(label) << ": mail to " << address << " may have been delivered: " << reason
                             << '\n';
        return Blad;
    } catch (const Error& failure) {
        fail(label, address, failure.what());
        return Blad;
    }
}

void Mailer::notSent(const MessageLabel& label, const std::string& reason) {
    receipts_.messagesNotSent.push_back(nameOf(label) + ": " + reason);
    options_.diagnostics << receipts_.messagesNotSent.back() << "; not sent\n";
}

void Mailer::notMarked(const MessageLabel& label) {
    receipts_.sentButNotMarked.push_back(nameOf(label));
}

void Mailer::fail(const MessageLabel& label, const Text& address, const std::string& reason) {
    receipts_.messagesNotSent.push_back(nameOf(label) + ": " + reason);
    options_.diagnostics << nameOf(label) << ": mail to " << address << " not sent: " << reason << '\n';
}

void Mailer::deliver(const MailMessage& message, std::string_view pdf) {
    const MailAccount& account = *options_.account;
    const MimeMessage mime = mail().composeMime(account, message, pdf);
    if (const auto* outbox = std::get_if<Outbox>(&account.delivery)) {
        store(*outbox, NVL(message.fileName, message.subject), mime);
    } else {
        sendBySmtp(mime);
        receipts_.dispatched.push_back("mail to " + oneLine(message.address).utf8());
    }
}

void Mailer::store(const Outbox& outbox, const Text& name, const MimeMessage& mime) {
    const std::filesystem::path folder = options_.outputFolder / outbox.folder;
    sweepOnce(sweptOutboxes_, folder);
    PendingFile file(folder);
    file.write(mime.bytes);
    // Messages of earlier runs may still be waiting there, so none is ever replaced.
    std::string fileName;
    do {
        fileName = outboxNames_.claim(name, ".eml");
    } while (!file.publishIfNew(fileName));
    receipts_.written.push_back(folder / fileName);
}

void Mailer::sendBySmtp(const MimeMessage& mime) {
    if (!smtp_) smtp_ = mail().openSmtp(std::get<SmtpServer>(options_.account->delivery));
    const std::optional<SmtpFailure> failure = smtp_->send(mime);
    if (!failure) return;
    if (failure->mayHaveBeenDelivered) throw Unanswered(failure->reason);
    throw Error(failure->reason);
}

const MailModule& Mailer::mail() {
    if (mail_ == nullptr) mail_ = &module<MailModule>("mail");
    return *mail_;
}

}  // namespace selvane::standin
