/*
 * Takes one message with its PDF through refusals, scripted outcomes and real delivery, and turns
 * the way it ends into a result code. Delivery reports failure by throwing; deliverAndTell alone
 * turns those errors into results, receipts and diagnostic lines. Receipts keep apart what was not
 * sent and what may have been delivered, since sending the latter again could give the recipient a
 * second copy. The mail module and the SMTP session are made at first use and kept for later
 * messages.
 */
#include "host/mail/mailer.h"

#include <ostream>

#include "host/delivery/pending_file.h"
#include "host/modules/module.h"
#include "host/session/excerpt.h"
#include "host/session/script.h"
#include "host/session/stop_lines.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

std::string nameOf(const MessageLabel& label) {
    return visible(NVL(label.document.trimmed(), "a message"));
}

/// A message that went whole, and that the server did not answer: it may have stored it.
class Unanswered : public Error {
public:
    using Error::Error;
};

/// Who the message was for, where it has no address.
std::string recipientOf(const MailMessage& message, const MessageLabel& label) {
    // The label's recipient comes first, then the name in the message, then "the buyer".
    return visible(NVL(label.recipient.trimmed(), NVL(message.recipientName.trimmed(), "the buyer")));
}

/// `run` is the earlier run that ended before marking the message.
std::string leftInFlightBy(const std::string& run) {
    return "may have been delivered by an earlier run (" + run +
           ") that ended before marking it; check before sending it again";
}

std::string unansweredSaid(const std::string& reason) {
    return "may have been delivered: the server did not answer after the message (" + reason +
           "); check before sending it again";
}

}  // namespace

SENDMAILREZULTATWYSYLKI Mailer::send(const MailMessage& message, std::string_view pdf, const MessageLabel& label) {
    const SENDMAILREZULTATWYSYLKI result = attempt(message, pdf, label);
    // A message stored in an outbox counts as sent too.
    if (result == SENDMAILREZULTATWYSYLKI::Wyslany) ++receipts_.messagesSent;
    return result;
}

SENDMAILREZULTATWYSYLKI Mailer::attempt(const MailMessage& message, std::string_view pdf, const MessageLabel& label) {
    using enum SENDMAILREZULTATWYSYLKI;
    // This form serves the reports and the check for a missing address; composeMime gets the
    // message as it came.
    const std::string address = visible(message.address.trimmed());
    // Refusals come before nextAnswer, so a refused message does not ask for a scripted outcome.
    if (const std::optional<SENDMAILREZULTATWYSYLKI> refused = refusal(message, pdf, label, address)) return *refused;
    // Wyslany does not end the attempt: the message is then really delivered, and may still fail.
    // Any other scripted outcome is returned without a delivery.
    if (const auto scripted = nextAnswer(options_.outcomes, Wyslany); scripted != Wyslany) {
        // Przerwany leaves neither a receipt nor a diagnostic line.
        if (scripted != Przerwany) fail(label, address, "the job's outcomes say so");
        return scripted;
    }
    return deliverAndTell(message, pdf, label, address);
}

/// Why the message is not sent before anything is tried: nothing where it may go.
std::optional<SENDMAILREZULTATWYSYLKI> Mailer::refusal(const MailMessage& message, std::string_view pdf,
                                                       const MessageLabel& label, const std::string& address) {
    // Has to stay ahead of any delivery: deliver and sendBySmtp dereference the account without
    // checking it.
    if (!options_.account) {
        fail(label, address, "no mail account is set up");
        return SENDMAILREZULTATWYSYLKI::NieskonfigurowaneKontoPocztowe;
    }
    if (label.leftInFlight) {
        // Not tried again, as the recipient could get it twice. It is recorded as perhaps
        // delivered, not as unsent, though the result is Blad.
        mayHaveGone(label, address, leftInFlightBy(*label.leftInFlight));
        return SENDMAILREZULTATWYSYLKI::Blad;
    }
    return lacking(message, pdf, label, address);
}

/// A message without an address or without pages.
std::optional<SENDMAILREZULTATWYSYLKI> Mailer::lacking(const MailMessage& message, std::string_view pdf,
                                                       const MessageLabel& label, const std::string& address) {
    // Checked before the pages, so a message that lacks both is reported for its address. notSent
    // is used because there is no address to put after "mail to".
    if (address.empty()) {
        notSent(label, recipientOf(message, label) + " has no e-mail address");
        return SENDMAILREZULTATWYSYLKI::BrakAdresuEMail;
    }
    if (!pdf.empty()) return std::nullopt;
    fail(label, address, "the document has no pages");
    return SENDMAILREZULTATWYSYLKI::Blad;
}

SENDMAILREZULTATWYSYLKI Mailer::deliverAndTell(const MailMessage& message, std::string_view pdf,
                                               const MessageLabel& label, const std::string& address) {
    // Unanswered derives from Error, so its handler has to come first; otherwise a message that
    // may have gone would be recorded as not sent.
    try {
        deliver(message, pdf, label);
        return SENDMAILREZULTATWYSYLKI::Wyslany;
    } catch (const Unanswered& failure) {
        mayHaveGone(label, address, unansweredSaid(failure.what()));
        return SENDMAILREZULTATWYSYLKI::Blad;
    } catch (const Error& failure) {
        fail(label, address, failure.what());
        return SENDMAILREZULTATWYSYLKI::Blad;
    }
}

/// `said` starts with "may have been delivered".
void Mailer::mayHaveGone(const MessageLabel& label, const std::string& address, const std::string& said) {
    // Nothing is added to messagesNotSent here, so the two lists do not overlap for one attempt.
    receipts_.mayHaveBeenDelivered.push_back(nameOf(label) + " " + said);
    tell(nameOf(label) + ": mail to " + address + " " + said);
}

void Mailer::notSent(const MessageLabel& label, const std::string& reason) {
    receipts_.messagesNotSent.push_back(nameOf(label) + ": " + reason);
    tell(receipts_.messagesNotSent.back() + "; not sent");
}

void Mailer::notMarked(const MessageLabel& label) {
    // Keeps a receipt only; unlike notSent and fail, it writes no diagnostic line.
    receipts_.sentButNotMarked.push_back(nameOf(label));
}

void Mailer::fail(const MessageLabel& label, const std::string& address, const std::string& reason) {
    // The receipt leaves out the address, which only the diagnostic line gives.
    receipts_.messagesNotSent.push_back(nameOf(label) + ": " + reason);
    tell(nameOf(label) + ": mail to " + address + " not sent: " + reason);
}

// A line quotes what a server said, and names that came from the tables and the job.
void Mailer::tell(const std::string& line) {
    options_.diagnostics << visible(line) << '\n';
}

void Mailer::deliver(const MailMessage& message, std::string_view pdf, const MessageLabel& label) {
    const MailAccount& account = *options_.account;
    // Composed before the delivery is chosen, so a message that cannot be composed neither opens a
    // session nor leaves a file.
    const MimeMessage mime = mail().composeMime(account, message, pdf);
    if (const auto* outbox = std::get_if<Outbox>(&account.delivery)) {
        store(*outbox, NVL(message.fileName, message.subject), mime);
    } else {
        sendBySmtp(mime, {.label = label, .address = message.address});
        // Reached only if sendBySmtp did not throw, so a failed or unanswered message is not
        // listed as dispatched.
        receipts_.dispatched.push_back("mail to " + visible(message.address.trimmed()));
    }
}

void Mailer::store(const Outbox& outbox, const Text& name, const MimeMessage& mime) {
    // With a relative folder the result lies in the output folder; an absolute one replaces it, as
    // the path operator does.
    const std::filesystem::path folder = options_.outputFolder / outbox.folder;
    sweepOnce(sweptOutboxes_, folder);
    PendingFile file(folder);
    file.write(mime.bytes);
    // Messages of earlier runs may still be waiting there, so none is ever replaced.
    std::string fileName;
    // The bytes are written once, above; only the name is claimed anew until publishIfNew accepts
    // one.
    do {
        fileName = outboxNames_.claim(name, ".eml");
    } while (!file.publishIfNew(fileName));
    receipts_.written.push_back(folder / fileName);
}

void Mailer::sendBySmtp(const MimeMessage& mime, const Sending& sending) {
    // The session opens with the first message and serves the later ones. std::get would throw for
    // an Outbox, which deliver has already handled.
    if (!smtp_) smtp_ = mail().openSmtp(std::get<SmtpServer>(options_.account->delivery));
    // A run that waits for the server comes to no page, where a stop signal would stop it.
    const std::string name = nameOf(sending.label);
    WaitingForAnswer waiting(
        visible(name + ": the run stops once the server has answered for this message; a second Ctrl-C ends it now"));
    // Passed to send, not run here. It calls the label's inFlight, if there is one, then sets what
    // is told if the run is ended from there on. It holds `waiting`, `name` and `sending` by
    // reference, so it must not be called after this function returns.
    const auto beforeEnd = [&] {
        if (sending.label.inFlight) sending.label.inFlight();
        waiting.onEnd(visible(name + ": mail to " + sending.address.trimmed().utf8() +
                              " may have been delivered: the run was ended while the server had the whole message; "
                              "check before sending it again"));
    };
    // No failure means that the message went. With mayHaveBeenDelivered set and the reason
    // "timeout", the receipt reads "may have been delivered: the server did not answer after the
    // message (timeout); check before sending it again"; without it, the message counts as not
    // sent.
    const std::optional<SmtpFailure> failure = smtp_->send(mime, beforeEnd);
    if (!failure) return;
    if (failure->mayHaveBeenDelivered) throw Unanswered(failure->reason);
    throw Error(failure->reason);
}

const MailModule& Mailer::mail() {
    // Asked for at the first delivery, so a run whose messages are all refused does without the
    // module.
    if (mail_ == nullptr) mail_ = &module<MailModule>("mail");
    return *mail_;
}

}  // namespace selvane::standin
