#pragma once

#include "invoice/runs/marked_invoices.h"
#include "invoice/runs/single_invoice.h"
#include "invoice/runs/subscriptions/subscriptions.h"

// The option windows that stand before the runs of invoices. Each first refreshes the working copy of the settings.
// Unless a window runs its own loop it outlives the call, so the host must outlive it.
namespace selvane {

/// What a window is opened for: the letters of the host's `cRodzajDruku`.
struct WindowPurpose {
    bool printing = true;  ///< "D"
    bool mailing = false;  ///< "M"

    static WindowPurpose read(const Input& letters);
    bool onlyMailing() const { return mailing && !printing; }
};

struct WindowRequest {
    WindowPurpose purpose;
    bool ownLoop = false;  ///< The call returns only when the window is gone.
};

/// What the user has chosen in a window. A choice that was not on offer has the value given here.
struct PrintChoices {
    int copies = 1;
    int copyCaption = 1;
    int transferForm = 1;
    bool qrCode = false;
    bool unpaidInvoices = false;
    bool allCopiesAtOnce = false;
    bool duplicate = false;
    bool farmerStatement = false;
    Text receiver;
    Text issuer;
    Text language;  ///< "" for Polish.

    /// From the host's array of fields, `aPole`, whose order differs between the two windows that hand one over.
    static PrintChoices ofOneInvoice(const Input& fields);
    static PrintChoices ofMarkedInvoices(const Input& fields);
};

/// The window of the current document, which is refused unless it has an invoice or a receipt. A host with
/// `AXPPRINTER` gets no window, and the document is printed at once.
void DRUKUJMFAKTURE(Host& host, WindowRequest request);
/// The same for a document found by its key. The window always runs its own loop: its document is open only meanwhile.
void DRUKUJMFAKTUREKONKRETNA(Host& host, const DocumentKey& key, WindowPurpose purpose);
/// What its buttons do. After mailing from a printing window the user may keep the window open.
void DRUKUJMFAKTURE_DRUKUJ(OutputMode mode, WindowPurpose purpose, Object& window, const PrintChoices& choices,
                           const Area& documents);

/// The window of the marked documents; none when receipts alone are to be mailed. `afterwards` may be empty, and runs
/// when a button has printed and closed the window.
void DRUKUJFAKTURWIELE(Host& host, const ListWindow& list, WindowRequest request,
                       const std::function<void()>& afterwards);
/// What its buttons do.
void DRUKUJFAKTURWIELE_DRUKUJ(Host& host, OutputMode mode, Object& window, const PrintChoices& choices,
                              const ListWindow& list, const std::function<void()>& afterwards);

/// The window of invoices generated from subscriptions.
void DRUKUJABONAMENTFAKTURY(Host& host, const SubscriptionInvoices& invoices, WindowRequest request);

}  // namespace selvane
