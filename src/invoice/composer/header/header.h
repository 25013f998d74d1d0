#pragma once

#include "invoice/composer/document.h"
#include "layout/page.h"

namespace selvane::composer {

struct HeaderOptions {
    bool duplicate = false;
    Text copyCaption;
    bool laterPage = false;  ///< May carry the title alone.
};

/// Everything above the items. The document's area must be selected. Lowers y.
void printHeader(Page& page, const Document& document, const HeaderOptions& options);

/// The room that the company's logo takes in the seller's frame, on the paper; nothing without a logo.
/// The seller block draws it.
std::optional<Size> logoInFrame(const Page& page, double greatestWidth);

// The parts of the header.

/// The title and the number, at the top of the right column. Moves y to 230 above what follows them there.
void printTitle(Page& page, const Document& document);
/// The annotations, the dates and the documents referred to. Gives the y below them.
double printReferences(const Page& page, const Document& document);
/// The buyer, the recipient, and the terms of delivery and payment, as `FormatFaktury` arranges them. Lowers y.
void printParties(Page& page, const Document& document);

}  // namespace selvane::composer
