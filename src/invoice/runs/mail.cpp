/*
 * Builds an invoice's message from templates and writes the state of its sending to the invoice's
 * mail fields. For a sending, the lock is constructed first, the message is set and sent while it
 * is held, and storeResult comes last. The outcome is not passed in: storeResult reads it from a
 * host setting, so it must run before another sending changes that.
 */
#include "invoice/runs/mail.h"

#include "common/invoice_names.h"
#include "invoice/placeholders.h"
#include "platform/guards.h"

namespace selvane::runs {
namespace {

using Result = SENDMAILREZULTATWYSYLKI;
using State = SENDMAILSTANDOKUMENTU;

/// Of two values for one key the later wins.
void fill(Host& host, ZAMIENZMIENNE& replacer, const DocumentKey& key, MailedNumber preferred) {
    // With Printed, the two mail functions come last and their %numer% wins; with Stored, the full
    // set comes last and %numer% is the document's trimmed FAKTURA.
    if (preferred == MailedNumber::Printed) FAKTURAUZUPELNIJZMIENNE(host, replacer);
    replacer.Zmieniaj("%faktura%", STWORZNAZWEFAKTURYMAIL(host, key));
    replacer.Zmieniaj("%numer%", STWORZNUMERFAKTURYMAIL(host, key));
    if (preferred == MailedNumber::Stored) FAKTURAUZUPELNIJZMIENNE(host, replacer);
}

// Both fields are written together, so a call without information clears the text of an earlier
// sending.
void write(const RecordLock& lock, State state, const Text& information = {}) {
    lock.write(SENDMAIL, state);
    lock.write(SM_INFO, information);
}

void refuseLockedDocument(Host& host, const DocumentKey& document) {
    host.messages.NIEPOWODZENIE("Dokument " + STWORZNAZWEFAKTURYMAIL(host, document) +
                                " nie został wysłany, ponieważ inny program blokuje jego zapis.\r\r"
                                "Można go wysłać ponownie, gdy blokada zostanie zwolniona.");
}

}  // namespace

void setInvoiceMessage(Host& host, const Buyer& recipient, MailedNumber preferred) {
    // The key comes from the selected area, and the placeholders read that area again, so the
    // invoice must be selected before the call.
    const DocumentKey key = Area::selected(host).key();
    const std::shared_ptr<ZAMIENZMIENNE> replacer = host.core.newReplacer();
    fill(host, *replacer, key, preferred);
    setMailMessage(host, {.address = recipient.address,
                          .recipientName = recipient.name,
                          .fileName = STWORZNAZWEFAKTURYPLIK(host, key),
                          .subject = replacer->ZmienTekst(host[cFakturaMailTemat]),
                          .body = replacer->ZmienTekst(host[cFakturaMailTresc])});
}

void markToBeSent(const Area& document) {
    const RecordLock lock(document);
    if (lock) write(lock, State::DoWysylki);
}

SendingLock::SendingLock(const Area& record, const DocumentKey& document, bool sends)
    : host_(record.host()), sends_(sends), lock_(sends ? record : Area(record.host(), 0)) {
    // The user is told here, so a caller has only to test refused() and go on.
    if (refused()) refuseLockedDocument(host_, document);
}

void SendingLock::storeResult() const {
    if (!sends_) return;
    // A missing result counts as interrupted, so the state from before the sending stays.
    switch (host_[nDrukPDFRezultatWyslania].value_or(Result::Przerwany)) {
        case Result::Wyslany: return write(lock_, State::Wyslany, DTOC(host_.DATE()) + " " + host_.clock.TIME());
        // Both outcomes are stored as the same state; which of them it was is not kept.
        case Result::Blad:
        case Result::NieskonfigurowaneKontoPocztowe: return write(lock_, State::Niepowodzenie);
        case Result::BrakAdresuEMail: return write(lock_, State::BrakAdresuEMail);
        case Result::Przerwany: return;
    }
}

}  // namespace selvane::runs
