#pragma once

#include "common/parties/buyer.h"
#include "common/parties/seller.h"
#include "layout/page.h"
#include "platform/area.h"

// The small blocks that the heads and the ends of the documents are made of.
namespace selvane::warehouse_documents {

/// The own company at the top left. It leaves y alone, and returns the y below the block.
double printSeller(const Page& page, const BankAccount& account = {});

struct Letterhead {
    Text title;
    Text pageLabel = "Strona ";
    BankAccount account;
};

/// The page number, the seller, and the title at the top of the right column. It leaves y alone, and returns the y
/// below the seller.
double printLetterhead(const Page& page, const Letterhead& letterhead);

/// A label of the right column and its bold value, `depth` below y.
void printTitleField(const Page& page, double depth, const Text& label, const Text& value);

/// The other party across the page. Lowers y.
void printContractor(Page& page, const ContractorBlock& block);
/// The contractor's tax number as the document holds it.
Text taxNumberOf(const Record& document);

struct Total {
    Text figure;
    Text words;

    static Total of(Host& host, double amount, const Text& currency);
};

/// "razem: " on y, and "słownie: " one step below it.
void printTotal(const Canvas& canvas, double y, const Total& total, double step = 45);

enum class IssuerSigns { Left, Right };

/// The places where the issuer and the receiver sign; y is the lower edge of the first line of their captions.
void printSignatures(const Canvas& canvas, double y, IssuerSigns side);

}  // namespace selvane::warehouse_documents
