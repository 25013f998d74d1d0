#pragma once

#include "platform/host.h"

// Warehouse documents, orders, offers and vouchers. A printout without a key prints the current record of the selected
// area, which is one of `OBROTYD`. All leave the selection and the record as they found them.
namespace selvane {

enum class DocumentForm { Plain, Correction };

/// The goods issue note, in `IloscDrukowanychWZ` copies.
void DRUKUJMWZ(Host& host, DocumentForm form);
/// The goods receipt, and the purchase from a farmer.
void DRUKUJMPZ(Host& host, DocumentForm form);

/// It decides only the title. With nothing set it is an internal receipt.
struct InternalKind {
    bool issue = false;
    bool openingBalance = false;
    bool transfer = false;
};

void DRUKUJMRWPW(Host& host, InternalKind kind);
/// The production document.
void DRUKUJMPR(Host& host);

/// Whichever of the four printouts above suits the document's symbol; nothing for any other document.
void DRUKUJMDOKUMENT(Host& host);
void DRUKUJMDOKUMENTKONKRETNY(Host& host, const DocumentKey& key);

/// The payments of a document. One that is paid in full is refused.
void DRUKUJMZAPLATY(Host& host);

/// An order, in the language that the user picks.
void DRUKUJMZAMOWIENIE(Host& host, const DocumentKey& key);
void DRUKUJMOFERTE(Host& host, const DocumentKey& key);

struct DocumentPayment {
    DocumentKey document;
    int ordinal = 1;  ///< From 1. One out of range is the nearest that there is.
};

/// The cash voucher of a payment.
void DRUKUJMKPW_(Host& host, const DocumentPayment& payment, int copies);

enum class WindowLoop { Hosts, Own };

/// Asks for the number of copies, and prints the voucher. In the host's loop the window outlives the call.
void DRUKUJMKPW(Host& host, WindowLoop loop, const DocumentPayment& payment);

}  // namespace selvane
