#pragma once

#include "common/pricing.h"
#include "invoice/document_facts.h"

namespace selvane::textmode {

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

}  // namespace selvane::textmode
