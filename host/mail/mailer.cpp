#include "host/mail/mailer.h"

#include <ostream>

#include "host/modules/module.h"
#include "host/output/pending_file.h"
#include "host/output/safe_text.h"
#include "host/session/script.h"
#include "platform/error.h"

namespace selvane::standin {

SENDMAILREZULTATWYSYLKI Mailer::send(const MailMessage& message, std::string_view pdf) {
    using enum SENDMAILREZULTATWYSYLKI;
    if (!options_.account) return NieskonfigurowaneKontoPocztowe;
    const Text address = oneLine(message.address);
    if (address.empty()) return BrakAdresuEMail;
    if (const auto scripted = nextAnswer(options_.outcomes, Wyslany); scripted != Wyslany) return scripted;

    try {
        deliver(message, pdf);
        return Wyslany;
    } catch (const Error& failure) {
        options_.diagnostics << "mail to " << address << " not sent: " << failure.what() << '\n';
        return Blad;
    }
}

void Mailer::deliver(const MailMessage& message, std::string_view pdf) {
    if (pdf.empty()) throw Error("the document has no pages");
    const MailAccount& account = *options_.account;
    const MimeMessage mime = mail().composeMime(account, message, pdf);
    if (const auto* outbox = std::get_if<Outbox>(&account.delivery)) {
        store(*outbox, NVL(message.fileName, message.subject), mime);
    } else {
        mail().sendBySmtp(std::get<SmtpServer>(account.delivery), mime);
        receipts_.dispatched.push_back("mail to " + oneLine(message.address).utf8());
    }
}

void Mailer::store(const Outbox& outbox, const Text& name, const MimeMessage& mime) {
    const std::filesystem::path folder = options_.outputFolder / outbox.folder;
    PendingFile file(folder);
    file.write(mime.bytes);
    // Messages of earlier runs may still be waiting there, so none is ever replaced.
    std::string fileName;
    do {
        fileName = outboxNames_.claim(name, ".eml");
    } while (!file.publishIfNew(fileName));
    receipts_.written.push_back(folder / fileName);
}

const MailModule& Mailer::mail() {
    if (mail_ == nullptr) mail_ = &module<MailModule>("mail");
    return *mail_;
}

}  // namespace selvane::standin
