#pragma once

#include "invoice/composer/composer.h"
#include "invoice/runs/mail.h"
#include "invoice/runs/output_mode.h"

// Many invoices in one job, cut into documents: one invoice each for PDF and mail, and up to
// `DrukarkaMaksEgzemplarzyNaRaz` on a printer.
namespace selvane::runs {

struct BatchItem {
    DocumentKey key;
    Text contractor;
    int listRecord = 0;  ///< Of an invoice that was marked in a list.
};

struct Batch {
    OutputMode mode = OutputMode::Printer;
    /// An item whose document is not found is passed over.
    std::vector<BatchItem> items;
    bool showsPdf = false;
    MailedNumber mailedNumber = MailedNumber::Printed;
    /// How to compose an invoice, whose area is selected. The batch adds the paper and its own flags.
    std::function<InvoiceComposition(const Record& invoice, const Buyer&)> composition;
    /// The record that takes an invoice's mail state; by default the invoice's own.
    std::function<Area(const BatchItem&)> mailRecord;
};

/// For `RunOptions::prepareOutput`, in a batch that is saved or mailed.
bool prepareBatchOutput(Host& host, OutputMode mode);

/// The passes of a graphic batch. When the user interrupts the sending, it says so and sends no more.
void printBatch(Host& host, const Batch& batch, const RunOptions& options);

void refuseEmptyBatch(Host& host);

}  // namespace selvane::runs
