#pragma once

#include "common/parties/seller.h"
#include "common/pricing.h"
#include "platform/area.h"

namespace selvane::textmode {

/// What a document's symbol and flags make of it. A correction is also of the kind that it corrects.
struct DocumentKind {
    bool receipt = false;
    bool correction = false;
    bool standalone = false;  ///< FA: an invoice that is not issued to a warehouse document.
    bool advance = false;
    bool proForma = false;
    bool farmer = false;  ///< RR: a purchase from a farmer.
    bool internal = false;
    bool fromPurchase = false;  ///< An internal invoice issued to a purchase invoice, so that we are the buyer.
    bool margin = false;
};

/// The invoice that a correction corrects, as printed.
struct CorrectedInvoice {
    Text number;
    Text date;
    Text saleDate;
};

/// The document being printed: its record, and what several parts of the content need to know about it.
struct SalesDocument {
    /// Reads the current record of the selected area. Texts come in the language being translated into.
    static SalesDocument current(Host& host);

    Host& host() const { return record.host(); }
    /// The seller paid VAT when the rates applied, which for a correction may differ from its own date.
    bool soldWithVat() const { return host().oFirma.CzyWVAT(rates.date); }

    Record record;
    DocumentKind kind;
    Prices side = Prices::Net;
    RateContext rates;  ///< A correction has the date of the document that it corrects.
    bool taxedAbroad = false;
    Text saleDate;  ///< A day or a month, as printed.
    CorrectedInvoice corrected;
};

/// An account with its bank from `KONTAB`, if it is there.
BankAccount bankAccount(Host& host, const Text& number);

/// `DrukowanaFakturaOryginalKopia`. Whatever is not one of the other three counts as `OriginalAndCopy`.
enum class CopyMarking { OriginalAndCopy = 1, Original, Copy, None };

CopyMarking copyMarking(const Host& host);

}  // namespace selvane::textmode
