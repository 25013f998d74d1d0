/*
 * Prints an offer through the table and closing that it shares with orders. DRUKUJMOFERTE checks
 * that the document can be queried, starts a print run and, within it, reads the header record,
 * turns it into Terms and passes these to printTerms. What is special to offers is kept here:
 * tables and settings, header rows, and a signature at the left.
 */
#include "common/document_query.h"
#include "common/file_names.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "platform/guards.h"
#include "warehouse/documents/orders/terms.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

constexpr TermsKind offers{.headers = table::OFERTAD,
                           .lines = table::OFERTAT,
                           .discountColumns = OfertaDrukujRabat,
                           .netAndGross = OfertaDrukujNettoIBrutto,
                           .priceDecimals = MagazynIMPP_Wydruk};

// Rows that may be missing are still listed, with a third value that tells whether to show them;
// the deadline, for one, is hidden when empty.
TermsHeader headerOf(const Record& offer, const Terms& terms) {
    Host& host = offer.host();
    return {.letterhead = {.title = "Oferta"},
            .rows =
                {
                    {"Nr dokumentu:", host.FUNKCJEMAGAZYNU.PelenNumer(offer.key()).trimmed()},
                    {"Data dokumentu:", host.DTOCDRUK(terms.date).trimmed()},
                    {"Termin realizacji:", host.DTOCDRUK(terms.deadline).trimmed(), !terms.deadline.empty()},
                    {host.TXTTRANSLATE("Forma płatności:"), host.TXTTRANSLATE(terms.paymentForm),
                     !terms.paymentForm.blank()},
                    {"Zrealizowane", "", terms.fulfilled},
                },
            .contractorTitle = "Adresat"};
}

void printSignature(Page& page) {
    // Has to come first, since the signature line is placed at the y it leaves.
    dropToSignature(page);
    printSignatureLine(page, {0, page.y}, page.host()[cDrukarkaPodpis], "(sporządził)");
    signOff(page);
}

/// The signature stands at the left, under the texts, so they must end above its lowest place.
TermsClosing closingOf(const Terms& terms) {
    constexpr double signatureHeight = 100;
    return {.currency = terms.currency.trimmed(),
            .lowestTextY = lowestSignatureY + signatureHeight,
            .draw = printSignature};
}

}  // namespace

void DRUKUJMOFERTE(Host& host, const DocumentKey& key) {
    // Leaves before the selection is touched or a print run begins.
    if (!canQueryDocument(host, offers.headers, key)) return;
    const SelectionGuard selection(host);
    host.application.kopiuj();
    const Text number = host.FUNKCJEMAGAZYNU.PelenNumer(key);
    printsUnlessUnqueried(host, number, [&] {
        printRun(host, {.name = "Oferta " + USUNDZIWNEZNAKI(number)}, [&](Page& page) {
            // The query is opened inside the run and stays open while both the terms and the
            // header rows are read from its record.
            const NeededQuery offer(host, offers.headers, byKey(key));
            const Terms terms = Terms::read(offer, key, offers);
            printTerms(page, terms, headerOf(offer, terms), closingOf(terms));
        });
    });
}

}  // namespace selvane
