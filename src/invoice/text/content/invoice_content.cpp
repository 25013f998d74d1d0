/*
 * Fills the content of a text invoice from the current sales document. Stworz first settles the
 * VAT status, the kind of sums and the currency, then has helpers add the attachments, the parties
 * and captions, the item table, the remarks and the signatures. The helpers pass results to each
 * other only through the content, so the order counts: the item table needs the VAT status, and
 * the closing remarks need the currency and the finished table.
 */
#include "invoice/text/content/invoice_content.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/annotations.h"
#include "invoice/attachments/order_block.h"
#include "invoice/attachments/unpaid_invoices.h"
#include "invoice/text/content/closing_remarks.h"
#include "invoice/text/content/item_rows.h"
#include "invoice/text/content/wording.h"
#include "platform/guards.h"

namespace selvane::textmode {
namespace {

constexpr const char* farmerStatement =
    "Oświadczam, że jestem rolnikiem ryczałtowym zwolnionym od podatku od towarów i usług na podstawie art. 43 ust. 1 "
    "pkt 3 ustawy o podatku od towarów i usług.";

/// An internal invoice for a purchase is in złoty, yet keeps the purchase's rate.
void takeCurrency(TrescFaktury& content, const SalesDocument& document) {
    const Record& record = document.record;
    content.cWaluta = document.kind.fromPurchase ? Text() : record[WALUTA];
    // A rate of 0 stands for none. With 1 in its place, converting an amount by the rate leaves it
    // as it is, where 0 would wipe it out or divide by zero.
    content.nKurs = record[KURS] == 0 ? 1 : record[KURS];
    content.cKursTabela = record[TABELA];
    content.dKursTabelaD = record[TABELA_D];
}

int sumsMode(const SalesDocument& document) {
    Host& host = document.host();
    // Reverse charge is asked first, and its setting is used as the mode unchanged. Only then does
    // a pro forma without VAT get mode 1, net and gross; other documents get 0.
    if (host.FUNKCJEMAGAZYNU.odwrotneObciazenie()) return host[FakturaOODrukujTabelaSum];
    return document.kind.proForma && !host[FakturaProformaZVAT] ? 1 : 0;
}

void addAttachments(TrescFaktury& content, const SalesDocument& document) {
    Host& host = document.host();
    const DocumentKey key = document.record.key();
    if (document.kind.advance) {
        const auto order = std::make_shared<DrukFakturaZam>(host, key);
        // The constructor reports failure through lBlad, so the order block is built first and
        // dropped if the flag is set. The invoice then goes on without it.
        content.oZamowienieNaFakturze = order->lBlad ? nullptr : order;
    }
    if (host[DrukujNiezaplaconeFakturyNaFakturze]) {
        content.oNiezaplaconeFaktury = std::make_shared<DrukFakturaZap>(host, key);
    }
}

void addParties(TrescFaktury& content, const SalesDocument& document) {
    Host& host = document.host();
    const Record& record = document.record;
    const auto contractorAs = [&](const Text& title) {
        return ContractorParty{record[NAZWA_SKR], title, (record[NIP_KOD] + " " + record[NIP]).trimmed()};
    };
    Text upperTitle = host.TXTTRANSLATE("Sprzedawca");
    Text lowerTitle = host.TXTTRANSLATE("Nabywca");
    // The blocks keep their places and only the titles change: on an internal invoice for a
    // purchase the own company is headed "Nabywca" and the contractor "Sprzedawca".
    if (document.kind.fromPurchase) std::swap(upperTitle, lowerTitle);

    if (document.kind.farmer) {
        content.KontrahentJakoFirmaRR(host, contractorAs(upperTitle));
        content.FirmaJakoKontrahentRR(host, lowerTitle, record[TYP_FAKT]);
        // A farmer invoice ends here, so this function gives it no separate issuer and no
        // recipient of goods.
        return;
    }
    const Text recipient = DRUKFAKTURAUSTALNAZWEODBIORCY(host, {document.kind.receipt, record[DATA_DOK]});
    content.Firma(host, upperTitle, record[TYP_FAKT], bankAccount(host, record[KONTO]));
    content.FirmaWystawca(host, host.TXTTRANSLATE("Wystawca"));
    content.Kontrahent(host, contractorAs(lowerTitle));
    content.KontrahentOdbiorca(host, contractorAs(host.TXTTRANSLATE(recipient)));
}

void addHead(TrescFaktury& content, const SalesDocument& document, const InvoiceChoices& choices) {
    Host& host = document.host();
    if (choices.duplicate) {
        content.cNaglowekDodatkowy = host.TXTTRANSLATE("DUPLIKAT NA PRAWACH ORYGINAŁU z dnia ") + DTOC(host.DATE());
    }
    addParties(content, document);
    // These lines are appended and nothing is cleared first, so filling the same content twice
    // would double them.
    std::ranges::copy(identifyingLines(document), std::back_inserter(content.aInformacje));
    std::ranges::copy(deliveryAndPaymentLines(document), std::back_inserter(content.aInformacjeDodatkowe));
    content.cNaglowek = copyCaptions(document);
}

}  // namespace

void TrescFaktury::Stworz(Host& host, const InvoiceChoices& choices) {
    // Must live until the end of the function, as the helpers translate their texts while they
    // run.
    const Translation translation(host);
    const SalesDocument document = SalesDocument::current(host);
    zVatem = host.oFirma.CzyWVAT(document.record[DATA_DOK]);
    lKorekta = document.kind.correction;
    nTabelaSumTryb = sumsMode(document);
    takeCurrency(*this, document);

    addAttachments(*this, document);
    addHead(*this, document, choices);
    fillItemTable(*this, document);
    // Pushed before the closing remarks so that it stands ahead of them in aUwagi. The user's
    // choice has no effect unless the document is a farmer invoice.
    if (choices.farmerStatement && document.kind.farmer) aUwagi.push_back({.text = host.TXTTRANSLATE(farmerStatement)});
    addClosingRemarks(*this, document);
    aPodpisy = signatures(document, choices);
}

}  // namespace selvane::textmode
