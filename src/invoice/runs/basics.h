#pragma once

#include "layout/print_run.h"
#include "platform/area.h"

// What all the runs of invoices ask and set up alike.
namespace selvane::runs {

/// Sets the field of a pass up. Invoices are always upright.
Paper setUpInvoicePaper(Host& host);

/// The dialog of a run that may print transfer forms.
PrinterDialog invoiceDialog(Host& host);

/// The kinds that a batch prints. On its own an invoice "FA+" can be printed too.
bool isPrintableInBatch(const Text& symbol);
bool isFarmerInvoice(const Text& symbol);

inline bool signsInvoices(Host& host) {
    return !host[WystawiajFakturyBezPodpisu];
}

/// All "" for a contractor who is not in `KLIENT`.
struct Buyer {
    Text receivingPerson;
    Text address;  ///< For mail.
    Text name;
};

/// Empty for a contractor that is not there. Throws `UnqueriedTable` when the contractors cannot be queried.
Buyer lookUpBuyer(Host& host, const Text& shortName);

}  // namespace selvane::runs
