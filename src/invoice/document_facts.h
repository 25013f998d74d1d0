#pragma once

#include "common/parties/seller.h"
#include "platform/area.h"

// What the graphic and the text invoice read alike from a sales document and the settings.
namespace selvane {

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

/// `document` is the current record of the selected area.
DocumentKind kindOf(const Record& document);

/// The day of delivery, or else of the document.
Date saleDay(const Record& document);

/// "Marzec 2024", translated; "" for the empty date.
Text monthAndYear(Host& host, Date date);

/// A line whose goods are not on file counts as a service.
bool sellsOnlyServices(const Record& document);

/// An account with its bank from `KONTAB`, if it is there.
BankAccount bankAccount(Host& host, const Text& number);

/// The caption, the number with its bank, and the SWIFT code if there is one; translated.
Text accountLine(Host& host, const Text& caption, const BankAccount& account);

/// `DrukowanaFakturaOryginalKopia`. Whatever is not one of the other three counts as `OriginalAndCopy`.
enum class CopyMarking { OriginalAndCopy = 1, Original, Copy, None };

CopyMarking copyMarking(const Host& host);

}  // namespace selvane
