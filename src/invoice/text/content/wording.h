#pragma once

#include "invoice/text/content/invoice_content.h"
#include "invoice/text/content/sales_document.h"

// What a text invoice says about itself, by the kind of document. All of it comes translated.
namespace selvane::textmode {

/// The title with the number, the annotations, the dates, and the documents referred to.
InformationLines identifyingLines(const SalesDocument& document);

/// Transport, form of payment and due date.
InformationLines deliveryAndPaymentLines(const SalesDocument& document);

CopyCaptions copyCaptions(const SalesDocument& document);

std::array<Signature, 2> signatures(const SalesDocument& document, const InvoiceChoices& choices);

}  // namespace selvane::textmode
