/*
 * Prints a cash voucher for one payment of a document, as money paid in or paid out. The window
 * asks for the number of copies and passes it to the printing function, which can also be called
 * without the window. Each pass of the print run reads the document and its payments into one
 * `Voucher`, and all the copies of that pass are drawn from it.
 */
#include <cmath>

#include "common/document_query.h"
#include "common/number_texts.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "platform/guards.h"
#include "platform/window_kit.h"
#include "warehouse/documents/documents.h"
#include "warehouse/documents/shared/blocks.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

// `paidBefore` adds up the payments that come ahead of the chosen one in the order of the query.
struct ChosenPayment {
    double paidBefore = 0;
    double amount = 0;
    Text date;  ///< Empty when the document has no payments.
};

struct Voucher {
    bool paidOut = false;
    Text contractor;
    Text purpose;
    double documentValue = 0;
    Text currency;
    ChosenPayment payment;
};

// For three symbols the sign decides: a KWZ of -50 is paid out and one of 50 paid in, while KRR
// and KPZ go the other way. PZ and RR are paid out whatever their value, and a symbol not named
// here is paid in.
bool isPaidOut(const Text& symbol, double value) {
    if (symbol == "KWZ") return isNegative(value);
    if (symbol == "KRR" || symbol == "KPZ") return isPositive(value);
    return symbol == "PZ" || symbol == "RR";
}

Text purposeLabel(const Record& document, const Text& symbol) {
    Host& host = document.host();
    const bool fromFarmer = symbol == "RR" || symbol == "KRR";
    if (!fromFarmer && symbol != "WZ" && symbol != "WZ+" && symbol != "KWZ") return "Zapłata za fakturę";
    // The question is put for the document's own date, which the record holds in one of two
    // fields.
    if (!host.oFirma.CzyWVAT(document[document.has(DATA) ? DATA : DATA_DOK])) return "Zapłata za fakturę (rachunek)";
    const Text cashMethod = host.FUNKCJEKSIEGOWE.metodaKasowa() ? "- MP " : "";
    return Text("Zapłata za fakturę VAT ") + (fromFarmer ? "RR " : "") + cashMethod;
}

// With payments of 100, 50 and 30, ordinal 2 gives `paidBefore` 100 and `amount` 50. An ordinal
// past the end gives the last payment, and without payments both amounts stay 0.
ChosenPayment choose(Host& host, const DocumentPayment& wanted) {
    ChosenPayment chosen;
    int ordinal = 0;
    const NeededQuery payments(host, table::ZAPLAT, byKey(wanted.document));
    for (const Record& payment : payments.fromHere()) {
        // The right side is worked out before the assignment, so `chosen` there still means the
        // payment before this one.
        chosen = {chosen.paidBefore + chosen.amount, payment[KWOTA], DTOC(payment[DATA])};
        if (++ordinal >= wanted.ordinal) break;
    }
    return chosen;
}

Voucher readVoucher(Host& host, const DocumentPayment& wanted) {
    const NeededQuery document(host, table::OBROTYD, byKey(wanted.document));
    // Trailing blanks would defeat the exact comparisons of the symbol.
    const Text symbol = wanted.document.symbol.trimmedRight();
    // The initialisers run from top to bottom, so the query for the payments opens only after the
    // document's fields and its invoice number have been read.
    return Voucher{.paidOut = isPaidOut(symbol, document[WARTOSC_F]),
                   .contractor = document[NAZWA_SKR],
                   .purpose = purposeLabel(document, symbol) + ": " + host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed(),
                   .documentValue = document[WARTOSC_F],
                   .currency = document[WALUTA],
                   .payment = choose(host, wanted)};
}

// The voucher's texts stand on y, and do not hang from it.

void printSentence(Page& page, const Text& text, double drop) {
    page.text({0, page.y, 2100, 50}, text);
    page.y -= drop;
}

void printAmount(Page& page, const Text& label, double amount, double drop) {
    page.text({0, page.y, 600, 50}, label, rightAligned);
    page.text({600, page.y, 600, 50}, page.host().ZLOTY(amount), rightAligned);
    page.y -= drop;
}

void printAmounts(Page& page, const Voucher& voucher) {
    // For a document of 500 with 200 paid before, 300 is due; a payment of 100 then leaves 200.
    const double due = voucher.documentValue - voucher.payment.paidBefore;
    printAmount(page, "Wartość dokumentu:", std::abs(voucher.documentValue), 60);
    printAmount(page, "Do zapłaty:", std::abs(due), 50);
    page.line({0, page.y}, {1200, page.y});
    printAmount(page, voucher.paidOut ? "Wypłacono:" : "Wpłacono:", std::abs(voucher.payment.amount), 50);
    // Unlike the amounts above, this one keeps its sign: 350 paid when 300 is due shows -50.
    printAmount(page, "Pozostało:", due - voucher.payment.amount, 60);
}

// Every step goes down from the y that the last one left, so a changed drop moves all that follows
// it.
void printCopy(Page& page, const Voucher& voucher) {
    printSeller(page);
    page.y -= 380;
    page.text({0, page.y, 2100, 60}, voucher.paidOut ? "KW - Kasa Wypłaci" : "KP - Kasa Przyjmie", centred);
    page.y -= 100;
    printContractor(page, {.shortName = voucher.contractor, .title = "Kontrahent"});
    page.y -= 65;
    printSentence(page, voucher.purpose, 65);
    printSentence(page, "Opis operacji z dnia " + voucher.payment.date + ":", 60);
    printAmounts(page, voucher);
    // The long drop leaves space to sign above the line.
    printSentence(page, "Słownie: " + inWords(page.host(), voucher.payment.amount, {voucher.currency}), 300);
    printSignatureLine(page, {0, page.y}, "", "(wystawił)");
    signOff(page);
}

// The buttons are 100 wide, so those at x 10 and 120 stand 10 apart.
ButtonSetup button(const Text& caption, int icon, double x, const Text& help) {
    return {.caption = caption, .icon = icon, .at = {x, 10}, .size = {100, 25}, .helpLink = help};
}

}  // namespace

void DRUKUJMKPW_(Host& host, const DocumentPayment& payment, int copies) {
    if (!canQueryDocument(host, table::OBROTYD, payment.document)) return;
    const AreaGuard guard(host);
    printsUnlessUnqueried(host, host.FUNKCJEMAGAZYNU.PelenNumer(payment.document), [&] {
        printRun(host, {.name = "Dokument kasowy"}, [&](Page& page) {
            const Voucher voucher = readVoucher(host, payment);
            for (int copy = 0; copy < copies; ++copy) {
                // The first copy takes the page that the run supplies. Later ones pass on the
                // current page number instead of the next, since each is a voucher in itself.
                if (copy > 0) page.startPage(page.number);
                printCopy(page, voucher);
            }
        });
    });
}

void DRUKUJMKPW(Host& host, WindowLoop loop, const DocumentPayment& payment) {
    if (!canQueryDocument(host, table::OBROTYD, payment.document)) return;
    const auto window = host.windows.newWindow({240, 80}, "Drukowanie");
    // Takes the window away if building its controls throws.
    Finally abandon([&] { window->destroy(); });
    window->NAPIS({10, 50}, "Liczba egzemplarzy");
    const auto copies = window->POLELICZBY({.at = {120, 50}, .size = {110, 20}, .help = "Wybierz liczbę egzemplarzy"},
                                           {.digits = 7, .nonNegative = true});
    copies->UstawDana(host[IloscDrukowanychKPKW]);

    // Without a loop of its own the window outlives this call, so the callback holds the window,
    // the field and the payment by value; `host` is held by reference and must live longer than
    // the window. The area is noted now because another may be selected when the button is
    // pressed.
    const auto print = [&host, window, copies, payment, area = Area(host, host.areas.SELECT())] {
        area.select();
        DRUKUJMKPW_(host, payment, Input(copies->PobierzDana(), "the number of copies").integer());
        window->destroy();
    };
    window->PRZYCISKZIKONA(button("OK", 9, 10, "Naciśnij jeśli chcesz wydrukować"), print);
    window->PRZYCISKZIKONA(button("Anuluj", 24, 120, "Naciśnij jeśli chcesz anulować drukowanie"),
                           [window] { window->destroy(); });
    window->show();
    window->SETAPPFOCUS(*copies);
    // From here on the buttons destroy the window, and the guard must not do so on return.
    abandon.dismiss();
    if (loop == WindowLoop::Own) window->EVENTLOOP();
}

}  // namespace selvane
