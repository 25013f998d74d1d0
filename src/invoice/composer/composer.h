#pragma once

#include "platform/host.h"

namespace selvane {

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
};

/// Whether the composer makes every copy a job of its own in the present pass. The run then opens none.
bool printsCopiesAsOwnJobs(Host& host, int copies, bool sharedJob);

/// Draws every copy of the sales document on which the selected area stands, in a pass whose field is set up.
/// Copies that are not jobs of their own go into the open document, starting on its present page.
/// Returns the number of pages of the longest copy.
int DRUKUJMFAKTURETERAZSAMAFAKTURA(Host& host, const InvoiceComposition& composition);

}  // namespace selvane
