#pragma once

#include <vector>

#include "platform/host.h"

namespace selvane {

/// The pages of each copy of one document, first copy first.
using CopyPages = std::vector<int>;

/// What a print run tells the composer about one document.
struct InvoiceComposition {
    Paper paper;     ///< For the jobs that the composer opens itself.
    int copies = 1;  ///< As asked for; the host's `oryginalKopia` has the last word.
    bool duplicate = false;
    Text recipientPerson;  ///< The names over the two signature lines.
    Text issuingPerson;
    bool farmerStatement = false;  ///< Counts on a farmer purchase invoice only.
    bool sharedJob = false;        ///< The job holds several documents,
    bool lastDocument = true;      ///< and no other follows this one.
    bool pdfOrMail = false;        ///< Nobody feeds paper, so there is no notice between copies.
    /// What the run's counting pass found. The printer library counts to the last page of the longest copy, but a
    /// copy without the transfer form may be shorter, and each must show its own total. Empty: the library's total.
    CopyPages counted;
};

/// Whether the composer makes every copy a job of its own in the present pass. The run then opens none.
bool printsCopiesAsOwnJobs(Host& host, int copies, bool sharedJob);

/// Draws every copy of the sales document on which the selected area stands, in a pass whose field is set up.
/// Copies that are not jobs of their own go into the open document, starting on its present page.
/// Returns the pages of each copy, for `InvoiceComposition::counted` when this pass counts them.
CopyPages DRUKUJMFAKTURETERAZSAMAFAKTURA(Host& host, const InvoiceComposition& composition);

/// Runs the queries that composing the sales document on which the selected area stands makes, of its lines, buyer,
/// bank, payment form, corrected document, order and unpaid invoices, and draws nothing. A batch asks this before it
/// gives the document a page, so that one of them which cannot be run leaves nothing of the document behind.
/// Throws `UnqueriedTable` for such a query.
void queryInvoice(Host& host, const InvoiceComposition& composition);

}  // namespace selvane
