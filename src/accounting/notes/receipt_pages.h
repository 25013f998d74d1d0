#pragma once

#include "accounting/notes/notes.h"
#include "accounting/notes/receipt.h"
#include "layout/page_flow.h"

namespace selvane::notes {

/// What the foot of every page of a receipt names, and the fill of its bands.
struct ReceiptFooter {
    Text company;  ///< Empty leaves its line out.
    Text description;
    Colour shade;
};

/// The receipt's entries page by page, each page under the two title lines and over the footer. A page takes another
/// entry while y is above 400, and only if the footer still fits below it; a row too tall for a whole page goes on
/// over the next ones.
class ReceiptPages {
public:
    ReceiptPages(const Receipt& receipt, ReceiptFooter footer);

    void print(Page& page);

private:
    double footerDepth() const;
    double roomOnAFreshPage(const Page& page) const;
    void printHead(Page& page);
    Section sectionOf(const ReceiptEntry& entry);
    Section headingSection(const ReceiptHeading& heading);
    /// A row that fits goes whole; one that would fit on a fresh page waits for it; any other continues over pages.
    Section rowSection(const ReceiptRow& row);
    double headingHeight(const ReceiptHeading& heading) const;
    void printHeading(Page& page, const ReceiptHeading& heading);
    void printFooter(Page& page) const;
    static void printWhole(const Page& page, Point lowerLeft, double height, const Text& text);

    const Receipt& receipt_;
    ReceiptFooter footer_;
    bool headingOnPage_ = false;
};

}  // namespace selvane::notes
