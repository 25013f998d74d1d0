/*
 * Shows the option window for the selected document and carries out the button that is pressed.
 * DRUKUJMFAKTURE refuses documents without a printable invoice or receipt, then opens the window
 * or, with an AXPPRINTER, prints straight away. The window's layout and buttons depend on whether
 * the document is a receipt, on its symbol and on the signing setting. DRUKUJMFAKTURE_DRUKUJ then
 * applies the choices, prints and decides whether the window stays.
 */
#include "invoice/runs/basics.h"
#include "invoice/runs/windows/option_window.h"
#include "invoice/text/text_invoice.h"

namespace selvane {
namespace {

using namespace runs;

// These are places in the array, not the order on the screen, which follows the add calls. All
// eleven fields have one.
constexpr FieldOrder fieldOrder{.count = 11,
                                .copies = 1,
                                .copyCaption = 7,
                                .transferForm = 8,
                                .qrCode = 10,
                                .unpaidInvoices = 9,
                                .allCopiesAtOnce = 5,
                                .duplicate = 2,
                                .farmerStatement = 4,
                                .receiver = 3,
                                .issuer = 6,
                                .language = 11};

constexpr ModeButton pdfButton{OutputMode::Pdf, "PDF", 50, F7,
                               "Naciśnij, jeśli chcesz rozpocząć drukowanie do dokumentu PDF"};
constexpr ModeButton mailButton{OutputMode::Mail, "Wyślij", 7, F8, "Naciśnij, jeśli chcesz wysłać mailem"};
constexpr ModeButton textButton{OutputMode::TextPrinter, "Tekst", 4, F6,
                                "Naciśnij jeśli chcesz wydrukować dokument na drukarce w trybie tekstowym np. na "
                                "drukarce igłowej lub termicznej obsługującej protokół ZPL."};
constexpr ModeButton fiscalButton{OutputMode::Fiscal, "Fiskalna", 4, F6,
                                  "Naciśnij jeśli chcesz wydrukować dokument na drukarce fiskalnej"};

// Gives the message to show, or nothing when the document may be printed. Missing numbers are
// checked first, so such a document gets that message whatever its symbol.
std::optional<Text> refusalOf(const Record& document) {
    if (document[FAKTURA].blank() && document[PARAGON].blank()) return "Dla tego dokumentu nie wystawiono faktury.";
    const Text symbol = document[SYMBOL].trimmed();
    // "FA+" is accepted here beside the symbols that a batch allows.
    if (isPrintableInBatch(symbol) || symbol == "FA+") return std::nullopt;
    return "Dla dokumentu " + symbol + " wydruk faktury/paragonu jest niemożliwy.";
}

// Places the top row so that the last one lands at 50, with steps of 30. A receipt has three rows:
// 110, 80, 50. A plain invoice has eight, from 260; the farmer statement adds one and the two
// persons add two, so eleven rows start at 350. A row added to the window needs its 30 here too.
double firstRowY(const Record& document) {
    if (document[LPARA]) return 110;
    return 260 + (isFarmerInvoice(document[SYMBOL]) ? 30 : 0) + (signsInvoices(document.host()) ? 60 : 0);
}

void addInvoiceRows(OptionWindow& window, const Record& document) {
    Host& host = document.host();
    window.addTransferForm();
    window.addQrCode();
    if (signsInvoices(host)) {
        window.addReceiver(lookUpBuyer(host, document[NAZWA_SKR]).receivingPerson);
        window.addIssuer(200);
    }
    window.addAllCopiesAtOnce();
    window.addDuplicate();
    if (isFarmerInvoice(document[SYMBOL])) window.addFarmerStatement();
    window.addUnpaidInvoices();
}

std::vector<ModeButton> buttonsFor(const Record& document, WindowPurpose purpose) {
    // A purpose with neither letter leaves no mode buttons, only the cancel button that the window
    // adds itself.
    if (!purpose.printing) return purpose.mailing ? std::vector{mailButton} : std::vector<ModeButton>();
    std::vector buttons{printButton, pdfButton, mailButton};
    // Receipts stop here: the text and fiscal printers are offered for other documents only.
    if (document[LPARA]) return buttons;

    Host& host = document.host();
    buttons.push_back(textButton);
    // Both the setting and an actual printer object are needed.
    if (host[lDrukarkaFiskalna] && host.application.fiscalPrinter() != nullptr) buttons.push_back(fiscalButton);
    return buttons;
}

void showWindow(const Area& document, WindowRequest request) {
    OptionWindow window(document.host(), request.purpose, firstRowY(document), fieldOrder);
    window.addCopiesAndCaption();
    if (!document[LPARA]) addInvoiceRows(window, document);
    window.addLanguage(250, "Język możesz wprowadzić w Administracja\\Tłumaczenie");
    window.show(buttonsFor(document, request.purpose), {.margins = 60, .shift = -15},
                [document, request](OutputMode mode, OKNOMODALNE& shown, const PrintChoices& choices) {
                    DRUKUJMFAKTURE_DRUKUJ(mode, request.purpose, shown, choices, document);
                });
    if (request.ownLoop) window.EVENTLOOP();
}

void print(Host& host, OutputMode mode, const PrintChoices& chosen) {
    if (mode == OutputMode::TextPrinter) {
        return DRUKARKAIGLOWAFAKTURA(host, {.copies = chosen.copies},
                                     {chosen.duplicate, chosen.farmerStatement, chosen.receiver, chosen.issuer});
    }
    // The values fill InvoiceRun by position, so reordering its members would swap, say, the two
    // flags without an error.
    DRUKUJMFAKTURETERAZ(
        host, {mode, chosen.copies, chosen.duplicate, chosen.farmerStatement, chosen.receiver, chosen.issuer});
}

bool wantsToPrintToo(const Record& document) {
    const Text what = document[LPARA] ? "paragon" : "fakturę";
    return document.host().messages.PYTANIE("Czy chcesz jeszcze wydrukować " + what + "?");
}

}  // namespace

PrintChoices PrintChoices::ofOneInvoice(const Input& fields) {
    return readChoices(fields, fieldOrder);
}

void DRUKUJMFAKTURE(Host& host, WindowRequest request) {
    const Area document = Area::selected(host);
    host.application.kopiuj();
    if (request.purpose.onlyMailing()) presetForMailing(host);
    if (const std::optional<Text> refusal = refusalOf(document)) return host.messages.NIEPOWODZENIE(*refusal);
    if (!host.application.hasAXPPRINTER()) return showWindow(document, request);

    // There is no window to ask in, so all copies are set to print at once. The setting is not put
    // back afterwards.
    host.set(DrukujFaktureCalaOdRazu, true);
    DRUKUJMFAKTURETERAZ(host, unattendedRun(document, OutputMode::Printer));
}

// DRUKUJMFAKTURE picks the document up as the selected area, so the argument goes unused. The
// window needs its own loop: once withDocument returns, the query is closed and the caller's
// record is back.
void DRUKUJMFAKTUREKONKRETNA(Host& host, const DocumentKey& key, WindowPurpose purpose) {
    withDocument(host, key,
                 [&](const Area& /*document*/) { DRUKUJMFAKTURE(host, {.purpose = purpose, .ownLoop = true}); });
}

void DRUKUJMFAKTURE_DRUKUJ(OutputMode mode, WindowPurpose purpose, Object& window, const PrintChoices& choices,
                           const Area& documents) {
    Host& host = documents.host();
    // The selection may have moved while the window was open.
    documents.select();
    host.set(DrukujFaktureCalaOdRazu, choices.allCopiesAtOnce);
    printWithChoices(host, mode, choices, [&] { print(host, mode, choices); });
    // The question comes only after mailing from a window that also prints. A yes leaves the
    // window open for the next choice; in every other case it is closed.
    if (mode == OutputMode::Mail && purpose.printing && wantsToPrintToo(documents)) return;
    window.send("destroy", {});
}

}  // namespace selvane
