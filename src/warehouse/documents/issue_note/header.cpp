/*
 * Draws the head of an issue note: letterhead, a column of labelled values, the recipient or the
 * buyer, then payment and transport. The position page.y is the state these functions share; each
 * starts where the one before it stopped, so their order in printHeader is also the order down the
 * page. What is printed depends on the note's sale, on whether it is a correction, and on the
 * host's settings.
 */
#include <algorithm>

#include "common/header_lines.h"
#include "warehouse/documents/issue_note/issue_note.h"
#include "warehouse/documents/shared/blocks.h"

namespace selvane::warehouse_documents {
namespace {

void printEntry(Page& page, const Text& label, const Text& value) {
    page.y = DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY(page, page.y, label, value);
}

void printSale(Page& page, const Sale& sale) {
    printEntry(page, sale.tillReceipt ? "Paragon:" : "Faktura:", sale.number);
    printEntry(page, sale.tillReceipt ? "Data paragonu:" : "Data faktury:", page.host().DTOCDRUK(sale.date));
}

// The corrected sale is printed without a check of its number, unlike the note's own: if the
// corrected document was not found, the number is empty and the date is the correction's own.
void printCorrected(Page& page, const IssueNote& note) {
    Host& host = page.host();
    page.printLine(1400, 700, 50, "Korygowane");
    printSale(page, note.correctedSale);
    const Text event = host[DrukujDataSprzedazy] ? "sprzedaży" : "zakończenia dostawy#lub wykonania usługi";
    printEntry(page, "Data " + event + ":", host.DTOCDRUK(note.correctedDelivery));
}

void printTitleColumn(Page& page, const IssueNote& note) {
    Host& host = page.host();
    printEntry(page, "Nr dokumentu:", host.FUNKCJEMAGAZYNU.NumerDokumentu().trimmed());
    printEntry(page, "Data dokumentu:", host.DTOCDRUK(note.document[DATA_DOK]));
    if (!note.sale.number.empty()) printSale(page, note.sale);
    if (note.isCorrection()) printCorrected(page, note);
    const Text order = note.document[NR_ZAM_K].trimmed();
    if (!order.empty()) printEntry(page, "Nr zamówienia kontrahenta:", order);
}

/// The recipient of the goods or, without one, the buyer.
void printParty(Page& page, const Record& document) {
    const Text contractor = document[NAZWA_SKR];
    const double height =
        DRUKUJMKONTRAHENTODBIORCA(page, {.y = page.y, .width = 2100},
                                  {.shortName = contractor, .title = "Odbiorca", .captions = Captions::Translated});
    // A height of 0 means that no recipient was printed; y then stays put and the buyer's block
    // starts at the same place.
    page.y -= height;
    if (height <= 0) printContractor(page, {contractor, "Nabywca", taxNumberOf(document)});
}

// Fills two columns. With a transport, it shares the first line with the form of payment and the
// due date takes a second line; without one, the due date moves up into its place.
void printPayment(Page& page, const Record& document) {
    const Text transport = document[TRANSPORT].trimmed();
    const Text due = "Termin płatności: " + page.host().DTOCDRUK(document[TERMIN]);
    page.text(page.lineBox(0, 1000, 50), "Forma płatności: " + document[ZAPLATA].trimmed());
    page.printLine(1100, 1000, 50, transport.blank() ? due : "Forma transportu: " + transport);
    if (!transport.blank()) page.printLine(0, 1000, 50, due);
}

void printTransportAlone(Page& page, const Text& transport) {
    page.text(page.lineBox(1100, 1000, 50), "Forma transportu:");
    page.printLine(1100, 1000, 50, transport, rightAligned);
    page.y -= 25;
}

/// Only an invoiced note tells how it is paid for and carried.
void printTerms(Page& page, const IssueNote& note) {
    const bool invoiced = !note.sale.number.empty();
    const Text transport = note.document[TRANSPORT].trimmed();
    // Where prices are printed, the gap of 25 is taken even if the note has no sale and thus no
    // payment lines.
    if (page.host()[NaWZDrukujCeny]) {
        if (invoiced) printPayment(page, note.document);
        page.y -= 25;
    } else if (invoiced && !transport.blank()) {
        printTransportAlone(page, transport);
    }
}

}  // namespace

void printHeader(Page& page, const IssueNote& note) {
    // The foot of the seller's block has to be kept, because from here on y follows the title
    // column beside it.
    const double belowSeller =
        printLetterhead(page, {.title = note.isCorrection() ? "Korekta WZ" : "Wydanie WZ", .account = note.account});
    page.y -= 120;
    printTitleColumn(page, note);
    // y falls towards the foot of the page, so the smaller value is the lower one: with the column
    // ending at 2300 and the seller at 2250, the party starts at 2200.
    page.y = std::min(page.y, belowSeller) - 50;
    printParty(page, note.document);
    page.y -= 25;
    printTerms(page, note);
}

}  // namespace selvane::warehouse_documents
