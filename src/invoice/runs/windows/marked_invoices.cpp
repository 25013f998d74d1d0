/*
 * Shows the option window for the marked invoices of a list and starts their run. The marked rows
 * are surveyed first, since they decide which fields the window needs and whether it is needed at
 * all. A pressed button leads to DRUKUJFAKTURWIELE_DRUKUJ, which prints under the chosen settings,
 * closes the window and then calls the follow-up.
 */
#include "invoice/runs/basics.h"
#include "invoice/runs/windows/option_window.h"

namespace selvane {
namespace {

using namespace runs;

// The receiver and the joint printing of copies have no place here, so they stay 0 and keep their
// defaults. The count must reach the highest position, 9.
constexpr FieldOrder fieldOrder{.count = 9,
                                .copies = 1,
                                .copyCaption = 4,
                                .transferForm = 5,
                                .qrCode = 7,
                                .unpaidInvoices = 6,
                                .duplicate = 2,
                                .farmerStatement = 8,
                                .issuer = 3,
                                .language = 9};

constexpr ModeButton textButton{OutputMode::TextPrinter, "Igłowa", 4, F6,
                                "Naciśnij jeśli chcesz wydrukować dokument na drukarce igłowej w trybie tekstowym"};

// The starting values are those for no rows at all; a single row is enough to flip either flag,
// and no later row flips it back.
struct Marked {
    bool anyFarmerInvoice = false;
    bool onlyReceipts = true;
};

Marked survey(Host& host, const ListWindow& list) {
    Marked marked;
    forEachMarked(host, list, [&](const Area& row) {
        marked.anyFarmerInvoice |= isFarmerInvoice(row[SYMBOL]);
        marked.onlyReceipts &= row[LPARA];
    });
    return marked;
}

OptionWindow windowFor(Host& host, WindowPurpose purpose, const Marked& marked) {
    // Rows step down by 30, and the last one must end at 50, above the buttons. Seven rows start
    // at 230; with issuer and farmer statement there are nine, from 290. The conditions must match
    // those of the optional rows below.
    const double firstRowY = 230 + (signsInvoices(host) ? 30 : 0) + (marked.anyFarmerInvoice ? 30 : 0);
    OptionWindow window(host, purpose, firstRowY, fieldOrder);
    window.addCopiesAndCaption();
    window.addTransferForm();
    window.addQrCode();
    if (signsInvoices(host)) window.addIssuer();
    window.addDuplicate();
    if (marked.anyFarmerInvoice) window.addFarmerStatement();
    window.addUnpaidInvoices();
    window.addLanguage(280);
    return window;
}

}  // namespace

PrintChoices PrintChoices::ofMarkedInvoices(const Input& fields) {
    return readChoices(fields, fieldOrder);
}

void DRUKUJFAKTURWIELE(Host& host, const ListWindow& list, WindowRequest request,
                       const std::function<void()>& afterwards) {
    host.application.kopiuj();
    // Must come before the window is built, because its fields take their first values from these
    // settings.
    if (request.purpose.mailing) presetForMailing(host);
    const Marked marked = survey(host, list);
    // With receipts alone and nothing to print, there is nothing to ask, so they are mailed at
    // once.
    if (marked.onlyReceipts && request.purpose.onlyMailing()) {
        return DRUKUJFAKTURWIELETERAZ(host, list, {.mode = OutputMode::Mail});
    }

    std::vector<ModeButton> buttons = batchButtons(request.purpose);
    if (request.purpose.printing) buttons.push_back(textButton);
    OptionWindow window = windowFor(host, request.purpose, marked);
    // The action keeps copies of the list and the follow-up, since without a loop of its own this
    // function returns while the window is still open.
    window.show(buttons, {.margins = 30},
                [&host, list, afterwards](OutputMode mode, OKNOMODALNE& shown, const PrintChoices& choices) {
                    DRUKUJFAKTURWIELE_DRUKUJ(host, mode, shown, choices, list, afterwards);
                });
    if (!request.ownLoop) return;
    window.EVENTLOOP();
    host.windows.STABLEEVENTS();
}

void DRUKUJFAKTURWIELE_DRUKUJ(Host& host, OutputMode mode, Object& window, const PrintChoices& choices,
                              const ListWindow& list, const std::function<void()>& afterwards) {
    const MarkedInvoicesRun run{.mode = mode,
                                .copies = mode == OutputMode::Mail ? 1 : choices.copies,
                                .duplicate = choices.duplicate,
                                .farmerStatement = choices.farmerStatement,
                                .issuer = choices.issuer};
    printWithChoices(host, mode, choices, [&] {
        // This window also undoes what the printer dialog changes.
        const ScopedSetting pages(host, DrukarkaWszystkie);
        const ScopedSetting orientation(host, DrukarkaOrientacja);
        DRUKUJFAKTURWIELETERAZ(host, list, run);
    });
    // Reached only when the run has not thrown; otherwise the window stays open and the follow-up
    // is not called.
    window.send("destroy", {});
    // The follow-up is optional, and calling an empty std::function would throw.
    if (afterwards) afterwards();
}

}  // namespace selvane
