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
    if (preferred == MailedNumber::Printed) FAKTURAUZUPELNIJZMIENNE(host, replacer);
    replacer.Zmieniaj("%faktura%", STWORZNAZWEFAKTURYMAIL(host, key));
    replacer.Zmieniaj("%numer%", STWORZNUMERFAKTURYMAIL(host, key));
    if (preferred == MailedNumber::Stored) FAKTURAUZUPELNIJZMIENNE(host, replacer);
}

void store(const Area& document, State state, const Text& information = {}) {
    const RecordLock lock(document);
    if (!lock) return;
    lock.write(SENDMAIL, state);
    lock.write(SM_INFO, information);
}

}  // namespace

void setInvoiceMessage(Host& host, const Buyer& recipient, MailedNumber preferred) {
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
    store(document, State::DoWysylki);
}

void storeMailResult(const Area& document) {
    Host& host = document.host();
    switch (host[nDrukPDFRezultatWyslania].value_or(Result::Przerwany)) {
        case Result::Wyslany: return store(document, State::Wyslany, DTOC(host.DATE()) + " " + host.clock.TIME());
        case Result::Blad:
        case Result::NieskonfigurowaneKontoPocztowe: return store(document, State::Niepowodzenie);
        case Result::BrakAdresuEMail: return store(document, State::BrakAdresuEMail);
        case Result::Przerwany: return;
    }
}

}  // namespace selvane::runs
