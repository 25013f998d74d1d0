#pragma once

#include "common/pricing.h"
#include "warehouse/documents/shared/blocks.h"
#include "warehouse/documents/shared/item_columns.h"
#include "warehouse/documents/shared/pages.h"

// What an order and an offer share: both state terms on which goods are to be delivered.
namespace selvane::warehouse_documents {

/// Where the two keep their data and their settings.
struct TermsKind {
    Name headers;
    Name lines;
    Variable<bool> discountColumns;
    Variable<bool> netAndGross;
    /// Of the discounted price, and of all prices of a company that pays no VAT.
    Variable<int> priceDecimals;
};

struct Terms {
    TermsKind kind;
    Date date;
    Text contractor;
    Date deadline;
    bool fulfilled = false;
    Text paymentForm;
    Prices side = Prices::Net;
    int transactionType = 0;
    Text currency;  ///< Padded, as stored.
    Text notes;
    bool vatPayer = false;
    std::vector<Line> lines;

    /// There are no lines when the header's query could not be run.
    static Terms read(const Record& header, const DocumentKey& key, const TermsKind& kind);
};

/// VAT is rounded line by line. For a company that pays none, both sides are the same.
struct PricedTerms {
    Amounts listPrice;
    Amounts price;
    Amounts value;
};

PricedTerms priceOf(Host& host, const Terms& terms, const Line& line);
std::vector<ItemColumn> columnsOf(Host& host, const Terms& terms);

/// A row of the right column of the header.
struct TermsRow {
    Text label;
    Text value;
    bool shown = true;
};

struct TermsHeader {
    Letterhead letterhead;
    std::vector<TermsRow> rows;
    Text contractorTitle;
    std::optional<Text> recipientTitle;
};

/// What follows the currency note.
struct TermsClosing {
    Text currency;
    double textDepth = 0;    ///< How far below the note its last line of text reaches.
    double lowestTextY = 0;  ///< With a text that would end lower, its own or one above it, it takes the next page.
    Draw draw;
};

/// The table, the notes and the closing block; without lines only the closing block, and no header.
void printTerms(Page& page, const Terms& terms, const TermsHeader& header, const TermsClosing& closing);

inline constexpr double lowestSignatureY = 25;

/// Lowers y to the signature's caption, which always stays on the page.
void dropToSignature(Page& page);

}  // namespace selvane::warehouse_documents
