/*
 * Shows the option window for a batch of subscription invoices and passes what the user picks to
 * the printing run. The working settings are refreshed and the mailing presets written before any
 * field is added, since each field takes its preset from them.
 */
#include "invoice/runs/basics.h"
#include "invoice/runs/windows/option_window.h"

namespace selvane {
namespace {

using namespace runs;

// Position 2 belongs to none of the fields named here, yet the count of 6 includes it.
constexpr FieldOrder fieldOrder{.count = 6, .copies = 1, .copyCaption = 4, .transferForm = 5, .qrCode = 6, .issuer = 3};
constexpr int noTransferForm = 1;

}  // namespace

void DRUKUJABONAMENTFAKTURY(Host& host, const SubscriptionInvoices& invoices, WindowRequest request) {
    host.application.kopiuj();
    if (request.purpose.mailing) {
        presetForMailing(host);
        host.set(DrukujPrzelewNaFakturze, noTransferForm);
    }

    OptionWindow window(host, request.purpose, 170, fieldOrder);
    window.addCopiesAndCaption();
    window.addTransferForm(100);
    window.addQrCode("Drukuj przelew w postaci kodu QR?");
    if (signsInvoices(host)) window.addIssuer();
    // The invoices are captured by value because, without its own loop, the call returns while the
    // window is still open.
    window.show(batchButtons(request.purpose), {},
                [&host, invoices](OutputMode mode, OKNOMODALNE& shown, const PrintChoices& choices) {
                    storeLastingChoices(host, choices);
                    DRUKUJABONAMENTFAKTURYWYDRUK(host, invoices, {mode, choices.copies, choices.issuer});
                    shown.destroy();
                });
    if (!request.ownLoop) return;
    window.EVENTLOOP();
    host.windows.STABLEEVENTS();
}

}  // namespace selvane
