#pragma once

#include "common/parties/seller.h"
#include "common/pricing.h"
#include "warehouse/documents/shared/lines.h"
#include "warehouse/documents/shared/notes.h"
#include "warehouse/documents/shared/pages.h"

namespace selvane::warehouse_documents {

/// The invoice or the till receipt that goes with an issue note.
struct Sale {
    Text number;
    bool tillReceipt = false;
    Date date;
};

/// What the rows of one table add up to.
struct TableSums {
    double value = 0;
    double quantity = 0;
    double weight = 0;
};

/// A goods issue note, or its correction.
struct IssueNote {
    Record document;
    DocumentForm form = DocumentForm::Plain;
    BankAccount account;
    Sale sale;
    Sale correctedSale;
    Date correctedDelivery;
    Date vatDate;  ///< For a correction, that of the corrected document.
    bool vatPayer = false;
    Prices side = Prices::Net;  ///< Always net for a company that pays no VAT.
    Remarks remarks;
    Text footer;
    std::vector<Listing> listings;
    RateSums sumsByRate;  ///< Of a correction: what it changes.
    TableSums lastTable;  ///< Of a correction: the lines as they should be.

    static IssueNote read(const Record& document, DocumentForm form);

    Host& host() const { return document.host(); }
    bool isCorrection() const { return form == DocumentForm::Correction; }
    /// Net and gross prices, the rates and the summary by rate, wherever prices are shown at all.
    bool showsVat() const { return vatPayer && !host()[ND_WZVAT]; }
    PricedLine priceOf(const Line& line) const;
    /// In kilograms; 0 when no weights are printed.
    double weightOf(const Line& line) const;
};

void printHeader(Page& page, const IssueNote& note);
/// The item table, or the two of a correction, and the row of sums.
void printItems(Page& page, DocumentPages& pages, const IssueNote& note);
/// All that follows the table. The sections refer to the note.
std::vector<Section> closingOf(const Canvas& canvas, const IssueNote& note);

}  // namespace selvane::warehouse_documents
