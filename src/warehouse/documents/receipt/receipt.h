#pragma once

#include "common/pricing.h"
#include "warehouse/documents/shared/lines.h"
#include "warehouse/documents/shared/notes.h"

namespace selvane::warehouse_documents {

/// A goods receipt, a purchase from a farmer, or a correction of either.
struct Receipt {
    Record document;
    DocumentForm form = DocumentForm::Plain;
    Text correctedInvoice;
    Text correctedInvoiceDate;
    Date vatDate;  ///< For a correction, that of the corrected document.
    bool vatPayer = false;
    bool alsoInZloty = false;  ///< The amounts are in a foreign currency, and the user wants them converted too.
    Remarks remarks;
    std::vector<Listing> listings;  ///< A correction has both, the second even without lines.

    static Receipt read(const Record& document, DocumentForm form);

    Host& host() const { return document.host(); }
    bool isCorrection() const { return form == DocumentForm::Correction; }
    /// After the discount.
    double priceOf(const Line& line) const;
    double valueOf(const Line& line) const;
    double inZloty(double amount) const;
    /// Of a correction: what it changes.
    RateSums sumsByRate() const;
};

/// The sums with a plain receipt's note and the reason beside them, then the total and the signatures.
/// They refer to the receipt.
std::vector<Section> summaryOf(const Canvas& canvas, const Receipt& receipt);

}  // namespace selvane::warehouse_documents
