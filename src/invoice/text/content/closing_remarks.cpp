/*
 * Builds the remarks that close a text invoice. Each helper reads the sales document or the
 * settings and appends to the shared content, so the calls in addClosingRemarks fix the order in
 * which the remarks are listed. Two kinds of text can go elsewhere: the notes of a correction are
 * attached to the item tables, and the footer may go to the separate list for the bottom.
 */
#include "invoice/text/content/closing_remarks.h"

#include "common/annotations.h"
#include "invoice/text/table/amount_due.h"

namespace selvane::textmode {
namespace {

// Has neither label nor text, and is pushed ahead of a remark to set it apart from the one before.
const Remark spacer;

void addAmountDue(TrescFaktury& content, const SalesDocument& document) {
    Host& host = document.host();
    const Record& record = document.record;
    // Currency and rate come from the content, where a purchase's currency is already blanked and
    // a zero rate already replaced by 1, and not from the record. A filled VOK_KONTO both marks
    // the payment as split and names the VAT account.
    const PaymentTerms terms{
        .taxedAbroad = document.taxedAbroad,
        .currency = content.cWaluta,
        .rate = content.nKurs,
        .paid = record[WARTOSC_Z],
        .splitPayment = !record[VOK_KONTO].blank(),
        .account = bankAccount(host, record[KONTO]),
        .vatAccount = bankAccount(host, record[VOK_KONTO].trimmed()),
    };
    for (const Text& line : StworzUwagiNaPodstawieSum(host, *content.oTabela, terms)) {
        if (!line.blank()) content.aUwagi.push_back({.text = line});
    }
}

Notes notesOf(const SalesDocument& document) {
    // A correction is decoded in mode 2 and both its notes are used. For other documents the
    // caller takes the first alone.
    return document.host().application.DekodujNotatki(document.record[OPIS].trimmed(),
                                                      document.kind.correction ? 2 : 1);
}

/// Each note goes under its own table. When everything was returned there is no second table to go under.
void addCorrectionNotes(TrescFaktury& content, const SalesDocument& document) {
    Host& host = document.host();
    IglowaTabelaTresc& items = *content.oTabela;
    const Notes notes = notesOf(document);
    if (!notes.first.blank()) items.UwagiDodaj(1, {.text = notes.first + "\r\r"});
    // With no rows in table 2 the second note lands under table 1, after the first note, which was
    // added just before.
    if (!notes.second.blank()) items.UwagiDodaj(items.rows(2).empty() ? 1 : 2, {.text = notes.second + "\r\r"});

    const Text reason = host.FUNKCJEMAGAZYNU.POWOD_K();
    if (!reason.blank()) content.aUwagi.push_back({host.TXTTRANSLATE("Powód korekty"), reason});
}

void addLegalNotices(TrescFaktury& content, const SalesDocument& document) {
    Host& host = document.host();
    if (document.kind.proForma && document.soldWithVat()) {
        content.aUwagi.push_back({.text = host.TXTTRANSLATE("Nie jest to faktura w rozumieniu ustawy o VAT.")});
    }
    // A basis on the document itself goes first. The one from the settings stands in only when the
    // seller pays no VAT, so a VAT payer's document with a blank PODZWO_F gets no such remark.
    const Text basis = NVL(document.record[PODZWO_F], content.zVatem ? Text() : host[PodstawaZwolnieniaZVAT]);
    if (basis.blank()) return;
    content.aUwagi.push_back(spacer);
    content.aUwagi.push_back({host.TXTTRANSLATE("Podstawa zwolnienia z VAT"), host.TXTTRANSLATE(basis.trimmed())});
}

void addExchangeRate(TrescFaktury& content, Host& host) {
    if (!host.WALUTA.obca(content.cWaluta) || host[WWalucieBezPLN]) return;
    const ExchangeRate rate{content.cWaluta, content.nKurs, content.cKursTabela, content.dKursTabelaD};
    content.aUwagi.push_back(spacer);
    content.aUwagi.push_back({.text = DRUKFAKTURAZASTOSOWANOKURS(host, rate)});
}

void addFooter(TrescFaktury& content, Host& host) {
    // The spacer is pushed before the file is read, so it stays in aUwagi even when the footer is
    // blank or goes to the bottom list.
    content.aUwagi.push_back(spacer);
    const Text footer = host.core.wczytaj(host[KatalogDanych] + "StopkaFaktury.txt");
    if (footer.blank()) return;
    (host[lDrukujStopkeFakturyNaDole] ? content.aUwagiDolne : content.aUwagi).push_back({.text = footer});
}

}  // namespace

void addClosingRemarks(TrescFaktury& content, const SalesDocument& document) {
    Host& host = document.host();
    addAmountDue(content, document);
    if (document.kind.correction) {
        addCorrectionNotes(content, document);
    } else {
        // Unlike the notes of a correction, this one is added without a check for blank text.
        content.aUwagi.push_back({host.TXTTRANSLATE("Uwagi"), notesOf(document).first});
    }
    addLegalNotices(content, document);
    addExchangeRate(content, host);
    addFooter(content, host);
}

}  // namespace selvane::textmode
