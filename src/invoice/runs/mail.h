#pragma once

#include "invoice/runs/basics.h"
#include "platform/guards.h"

// An invoice's message, and the state of its sending in `SENDMAIL` and `SM_INFO`.
namespace selvane::runs {

/// "%numer%" has two sources, which differ where the host prints another number than the stored `FAKTURA`.
enum class MailedNumber { Printed, Stored };

/// Gives the printer library the message of the current document, from the user's templates.
void setInvoiceMessage(Host& host, const Buyer& recipient, MailedNumber preferred);

/// Leaves a record as it is when it cannot be locked.
void markToBeSent(const Area& document);

/// A document is sent only while the record that takes its mail state is locked, from before its message goes until
/// the result is stored, so that none goes out that cannot be marked as sent. Says so when another program holds the
/// lock; throws when the table cannot be written at all. Without `sends`, for a pass that sends nothing, it locks
/// nothing, and `record` may be the empty one.
class SendingLock {
public:
    SendingLock(const Area& record, const DocumentKey& document, bool sends);

    /// The document would be sent, but cannot be.
    bool refused() const { return sends_ && !lock_; }
    /// Stores how the latest sending ended, if it sends. An interrupted one changes nothing.
    void storeResult() const;

private:
    Host& host_;
    bool sends_;
    RecordLock lock_;
};

}  // namespace selvane::runs
