#pragma once

#include "invoice/composer/body/items.h"
#include "invoice/composer/composer.h"

namespace selvane::composer {

/// The invoice that a correction corrects; where that cannot be found, the correction's own dates and rate.
struct CorrectedInvoice {
    Text number;
    Text date;
    Text saleDate;
    Currency currency;
};

/// The sales document being printed, and what both its header and its body need to know about it.
struct Document {
    /// Reads the current record of the selected area, within the invoice's translation.
    static Document current(Host& host);

    Host& host() const { return record.host(); }
    /// The own company buys, and issues the invoice itself.
    bool issuedByBuyer() const { return kind.fromPurchase || selfBilled; }
    Text transaction() const { return issuedByBuyer() ? "Nabycie" : "Sprzedaż"; }
    bool soldByVatPayer() const { return host().oFirma.CzyWVAT(taxDate); }
    Text taxNumber() const { return record[NIP_KOD] + " " + record[NIP]; }

    Record record;
    DocumentKind kind;
    bool selfBilled = false;
    Date taxDate;   ///< Decides the rates and the document's name. A correction has that of the corrected document.
    Text saleDate;  ///< A day or a month, as printed.
    Currency currency;
    CorrectedInvoice corrected;
    BankAccount account;
    bool showsAccount = false;  ///< Both by the form of payment.
    bool showsDueDate = false;
};

BodyValues bodyValues(const Document& document, const InvoiceComposition& composition);

/// The document's records of `OBROTYT`.
LineSource linesOf(const Document& document, const Taxation& taxation);

}  // namespace selvane::composer
