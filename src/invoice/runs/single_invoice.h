#pragma once

#include "invoice/runs/output_mode.h"
#include "platform/area.h"

// The runs of one invoice, bill or receipt.
namespace selvane {

struct InvoiceRun {
    OutputMode mode = OutputMode::Printer;
    int copies = 1;  ///< Less counts as 1, and a mail holds one.
    bool duplicate = false;
    bool farmerStatement = false;
    Text receiver;  ///< The persons named over the signature lines.
    Text issuer;
};

/// The run that a document gets when nobody is asked: the copies of the working settings, and the persons that the
/// buyer's and the company's records name.
InvoiceRun unattendedRun(const Area& document, OutputMode mode);

/// Prints, saves or mails the current document of the selected area, or hands it to the fiscal printer. After mailing
/// it stores the result in the document. Any mode that it does not serve, the text printer too, means the printer.
void DRUKUJMFAKTURETERAZ(Host& host, const InvoiceRun& run);

/// Saves a document as a PDF file, with the working settings as they are. `file` is for the printer library, which
/// finds it in `WymusWydrukDoPlikuPDF`. A key that matches nothing saves the empty record: an invoice of empty
/// fields.
void DRUKUJMFAKTUREKONKRETNADOPDF(Host& host, const Value& file, const DocumentKey& key);

/// Runs `action` with a document selected, or the empty record when the key matches none; not at all when the documents
/// cannot be queried, which the user is told. A failure to go back to the caller's record afterwards is only traced.
void withDocument(Host& host, const DocumentKey& key, const std::function<void(const Area&)>& action);

}  // namespace selvane
