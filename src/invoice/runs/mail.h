#pragma once

#include "invoice/runs/basics.h"

// An invoice's message, and the state of its sending in `SENDMAIL` and `SM_INFO`.
namespace selvane::runs {

/// "%numer%" has two sources, which differ where the host prints another number than the stored `FAKTURA`.
enum class MailedNumber { Printed, Stored };

/// Gives the printer library the message of the current document, from the user's templates.
void setInvoiceMessage(Host& host, const Buyer& recipient, MailedNumber preferred);

// Both leave a record as it is when it cannot be locked.

void markToBeSent(const Area& document);
/// Stores how the latest sending ended. An interrupted one changes nothing.
void storeMailResult(const Area& document);

}  // namespace selvane::runs
