/*
 * Registers the printouts of single warehouse documents and of their payments and vouchers.
 * Functions whose parameters already suit the host are listed directly; the others go through
 * adapters that turn flags into enumerations or collect numbered arguments into a document key.
 */
#include "exports/families.h"
#include "warehouse/documents/documents.h"

namespace selvane::exports {
namespace {

/// The four arguments from position `first` on.
DocumentKey keyAt(const Arguments& arguments, int first) {
    // A key takes four neighbouring places, so whatever follows it starts at first + 4. The parts
    // are read as integer, text, integer, integer.
    return {arguments[first].integer(), arguments[first + 1].text(), arguments[first + 2].integer(),
            arguments[first + 3].integer()};
}

// The printing function is a template argument, which lets one adapter serve every printout that
// needs nothing but a key. The entries declare four arguments to match.
template <void (*print)(Host&, const DocumentKey&)>
void ofKey(Host& host, Arguments& arguments) {
    print(host, keyAt(arguments, 1));
}

template <void (*print)(Host&, DocumentForm)>
void plainOrCorrection(Host& host, bool correction) {
    print(host, correction ? DocumentForm::Correction : DocumentForm::Plain);
}

void internalDocument(Host& host, bool issue, bool openingBalance, bool transfer) {
    DRUKUJMRWPW(host, {issue, openingBalance, transfer});
}

// The key fills arguments 1 to 4, the payment is 5 and the last number is 6. In voucherWindow the
// key starts at 2 because the window loop comes first, so the payment moves to 6.
void voucher(Host& host, Arguments& arguments) {
    const DocumentPayment payment{keyAt(arguments, 1), arguments[5].integer()};
    DRUKUJMKPW_(host, payment, arguments[6].integer());
}

void voucherWindow(Host& host, Arguments& arguments) {
    DRUKUJMKPW(host, arguments[1].isTrue() ? WindowLoop::Own : WindowLoop::Hosts,
               {keyAt(arguments, 2), arguments[6].integer()});
}

}  // namespace

Entries warehouseDocumentEntries() {
    return {
        printout("DRUKUJMWZ", plainOrCorrection<DRUKUJMWZ>, "Goods issue note, or its correction"),
        printout("DRUKUJMPZ", plainOrCorrection<DRUKUJMPZ>, "Goods receipt or farmer purchase, or its correction"),
        printout("DRUKUJMRWPW", internalDocument, "Internal issue or receipt, transfer, or opening balance"),
        printout("DRUKUJMPR", DRUKUJMPR, "Production document"),
        printout("DRUKUJMDOKUMENT", DRUKUJMDOKUMENT, "The current warehouse document, whatever its kind"),
        taking(4, printout("DRUKUJMDOKUMENTKONKRETNY", ofKey<DRUKUJMDOKUMENTKONKRETNY>,
                           "A warehouse document by its key")),
        printout("DRUKUJMZAPLATY", DRUKUJMZAPLATY, "Payments of the current document"),
        taking(4, printout("DRUKUJMZAMOWIENIE", ofKey<DRUKUJMZAMOWIENIE>, "Order to a supplier or from a customer")),
        taking(4, printout("DRUKUJMOFERTE", ofKey<DRUKUJMOFERTE>, "Offer")),
        taking(6, printout("DRUKUJMKPW_", voucher, "Cash voucher (KP or KW) of a document's payment")),
        taking(6, window("DRUKUJMKPW", voucherWindow,
                         "Asks for the number of copies and prints a document's cash voucher")),
    };
}

}  // namespace selvane::exports
