/*
 * Prints a goods receipt or a correction of one. The Receipt is read before the pages are set up,
 * because the header, the tables and the summary work from it by reference, and it has to outlive
 * them. A correction prints two tables with its notes placed by the room left on the page; any
 * other form prints its first listing alone. The summary sections follow the tables in both cases.
 */
#include <algorithm>

#include "warehouse/documents/receipt/receipt.h"
#include "warehouse/documents/shared/blocks.h"
#include "warehouse/documents/shared/item_table.h"
#include "warehouse/documents/shared/pages.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

void printNumbersAndDates(Page& page, const Record& document) {
    Host& host = page.host();
    const Text invoice = host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed();
    printTitleField(page, 170, "Nr dokumentu:", host.FUNKCJEMAGAZYNU.NumerDokumentu().trimmed());
    printTitleField(page, 220, "Data dokumentu:", host.DTOCDRUK(document[DATA_DOK]));
    if (!invoice.blank()) printTitleField(page, 270, "Faktura:", invoice);
    if (!document[DATA_FAKT].empty()) printTitleField(page, 320, "Data faktury:", host.DTOCDRUK(document[DATA_FAKT]));
    // The same 320 units are taken off whether or not the invoice fields were printed, so a
    // missing invoice leaves a gap and does not shift what follows.
    page.y -= 320;
}

void printCorrected(Page& page, const Receipt& receipt) {
    page.printLine(1400, 700, 50, "Korygowane");
    printTitleField(page, 50, "Faktura:", receipt.correctedInvoice);
    printTitleField(page, 100, "Data faktury:", receipt.correctedInvoiceDate);
    page.y -= 100;
}

void printPayment(Page& page, const Record& document) {
    const Text form = document[ZAPLATA].trimmed();
    const Date due = document[TERMIN];
    if (!form.blank()) page.text(page.lineBox(0, 1000, 50), "Forma płatności: " + form);
    if (!due.empty()) page.text(page.lineBox(1100, 1000, 50), "Termin płatności: " + page.host().DTOCDRUK(due));
    page.y -= 75;
}

void printHeader(Page& page, const Receipt& receipt) {
    const Record& document = receipt.document;
    const double belowSeller = printLetterhead(page, {receipt.isCorrection() ? "Korekta przyjęcia" : "Przyjęcie"});
    printNumbersAndDates(page, document);
    if (receipt.isCorrection()) printCorrected(page, receipt);
    // The contractor block starts 50 below the lower of the two columns. The seller's block can be
    // the deeper one, and y alone does not reflect it.
    page.y = std::min(page.y, belowSeller) - 50;
    printContractor(page, {.shortName = document[NAZWA_SKR], .title = "Dostawca", .taxNumber = taxNumberOf(document)});
    printPayment(page, document);
}

std::vector<ItemColumn> columns(const Receipt& receipt) {
    Host& host = receipt.host();
    const auto rate = [&](const Line& line) {
        return host.FUNKCJEMAGAZYNU.stawkaVAT(line.rateCode, {receipt.vatDate});
    };
    const auto inZloty = [&](const Line& line) { return receipt.inZloty(receipt.valueOf(line)); };
    // The cells call back into the receipt, so it must outlive the table built from these columns.
    // The order of the two value columns matters: printSumRow finds their sums by position, the
    // document's currency first and złoty second.
    return {
        textColumn("Magazyn", 100, &Line::warehouse).ruledIf(true),
        textColumn("Indeks", 300, &Line::index),
        nameColumn("Nazwa", 900, &Line::name),
        quantityColumn(host, 150),
        unitColumn(150),
        priceColumn(host, "Cena", 200, std::bind_front(&Receipt::priceOf, &receipt)),
        rateColumn("VAT", host[MagazynIMPP_Wydruk], rate).onlyIf(receipt.vatPayer),
        valueColumn(host, "Wartość", 200, std::bind_front(&Receipt::valueOf, &receipt)),
        valueColumn(host, "Wartość (PLN)", 200, inZloty).onlyIf(receipt.alsoInZloty),
    };
}

void printSumCell(const Page& page, const ColumnSum& column, double amount) {
    page.greyBox({column.x, page.y - 45}, {column.x + column.width, page.y});
    page.text(page.lineBox(column.x + 5, column.width - 10, 45), page.host().ZLOTY(amount), rightAligned);
}

/// The sum in złoty is the converted sum, as in the summary, and not the sum of the converted rows.
void printSumRow(const Receipt& receipt, Page& page, const std::vector<ColumnSum>& sums, bool more) {
    const ColumnSum& value = sums.at(0);
    ruleAcross(page);
    // The label covers the 200 units left of the value column. That is the width requested for
    // both the VAT column and the price column, whichever of them stands there.
    page.greyBox({value.x - 200, page.y - 45}, {value.x, page.y});
    page.text(page.lineBox(value.x - 190, 180, 45), more ? "Do przeniesienia" : "Razem", centred);
    printSumCell(page, value, value.amount);
    if (receipt.alsoInZloty) printSumCell(page, sums.at(1), receipt.inZloty(value.amount));
    page.y -= 45;
}

void printListing(DocumentPages& pages, const Receipt& receipt, const Listing& listing) {
    // The receipt is bound through std::cref because bind_front would otherwise store a copy of it
    // with all its lines. The table is a local object whose callbacks point back to it, so it is
    // printed before this function returns.
    ItemTable items(receipt.host(), columns(receipt), listing.lines,
                    {.caption = listing.caption(),
                     .ruleContinuedNotes = false,
                     .foot = std::bind_front(printSumRow, std::cref(receipt))});
    pages.print({items.section()});
}

Section whereItFits(const Note& note) {
    // The height is measured here and copied into the condition, which therefore does not depend
    // on the note object. The comparison is strict: a note 200 high does not fit at y 200.
    return note.section([height = note.height()](const Page& page) { return page.y > height; });
}

/// Each table has a note under it; a first note without room there joins the second.
void printCorrectionTables(Page& page, DocumentPages& pages, const Receipt& receipt) {
    const Note first(page, receipt.remarks.notes.first);
    printListing(pages, receipt, receipt.listings.front());
    // Decided once, where the first table ended, and kept in a variable because the second table
    // moves y. With a note 200 high, a table ending at y 180 sends the note below the second
    // table, and one ending at 260 lets it follow at once.
    const bool firstFits = page.y > first.height();
    if (firstFits) pages.print({whereItFits(first)});
    printListing(pages, receipt, receipt.listings.back());
    if (!firstFits) pages.print({whereItFits(first)}, ruleEmptyTable);
    pages.print({whereItFits(Note(page, receipt.remarks.notes.second))}, ruleEmptyTable);
}

}  // namespace

void DRUKUJMPZ(Host& host, DocumentForm form) {
    host.application.kopiuj();
    printCurrentDocument(host, [&](Page& page, const Record& document) {
        // Read ahead of DocumentPages, whose header callback already uses it.
        const Receipt receipt = Receipt::read(document, form);
        DocumentPages pages(page, [&](Page& top) { printHeader(top, receipt); });
        if (receipt.isCorrection()) {
            printCorrectionTables(page, pages, receipt);
        } else {
            printListing(pages, receipt, receipt.listings.front());
        }
        pages.print(summaryOf(page, receipt), ruleEmptyTable);
    });
}

}  // namespace selvane
