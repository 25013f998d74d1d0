#pragma once

#include "invoice/text/content/invoice_content.h"

// Invoices, bills and receipts on a character printer.
namespace selvane {

struct TextInvoiceRun {
    int copies = 1;  ///< With 0 nothing is printed.
    /// The caller has started the printer's job and will end it. Page feeds between its invoices are its own affair.
    bool jobOpen = false;
};

/// Prints the current document of the selected area.
void DRUKARKAIGLOWAFAKTURA(Host& host, const TextInvoiceRun& run, const textmode::InvoiceChoices& choices = {});

/// The content of the current document of the selected area, composed whole, so that nothing of it is printed
/// before all is known. Throws `UnqueriedTable` when one of its queries cannot be run.
textmode::TrescFaktury composeTextInvoice(Host& host, const textmode::InvoiceChoices& choices = {});

/// Prints a finished content. When the printer refuses to start, nothing happens and nobody is told.
void DRUKARKAIGLOWADRUKUJ(Host& host, const textmode::TrescFaktury& content, const TextInvoiceRun& run);

}  // namespace selvane
