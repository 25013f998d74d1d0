/*
 * Lays out the document that orders and offers share, from Terms and the header and closing
 * supplied by the caller. printTerms sends three parts through one DocumentPages: the item table,
 * the notes, the closing block. Sections may move to a new page, so they measure the space at the
 * moment they are placed. They borrow the terms, the table and the closing, which must live until
 * printTerms returns.
 */
#include "warehouse/documents/orders/terms.h"

#include <algorithm>
#include <utility>

#include "warehouse/documents/shared/item_table.h"
#include "warehouse/documents/shared/notes.h"

namespace selvane::warehouse_documents {
namespace {

void printRow(Page& page, const TermsRow& row) {
    const LabelledValue pair{
        .label = row.label, .value = row.value, .valueHeight = 55, .valueRise = -2, .step = 50, .boldValue = true};
    // The host returns the height it used, so the next row starts below a value that needed more
    // than one line.
    page.y -= page.host().drawing.DRUKUJTEKSTYDWA(page.surface(), {1400, page.y, 700, 50}, pair);
}

void printHeader(Page& page, const TermsHeader& header, const Text& contractor) {
    const double belowSeller = printLetterhead(page, header.letterhead);
    page.y -= 170;
    for (const TermsRow& row : header.rows) {
        if (row.shown) printRow(page, row);
    }
    // Continues below whichever is lower, the rows at the right or the seller's block, with a gap
    // of 50.
    page.y = std::min(page.y, belowSeller) - 50;
    printContractor(page, {.shortName = contractor, .title = header.contractorTitle});
    page.y -= 30;
    if (!header.recipientTitle) return;
    page.y -= DRUKUJMKONTRAHENTODBIORCA(page, {.y = page.y, .width = 2100},
                                        {.shortName = contractor, .title = *header.recipientTitle});
}

/// Even without notes the closing block leaves a page whose table ends at its very bottom.
Section notes(const Canvas& canvas, const Text& text) {
    if (text.blank()) return startedAbove(80, [](Page& /*page*/) {});
    // The closure keeps its state between calls, because notes that do not fit are continued on a
    // further page. The note remembers how far it got, and begun keeps the heading from being
    // repeated.
    return [note = Note(canvas, text, {.measured = 2100}), begun = false](Page& page) mutable {
        if (!page.isAbove(note.height() + 80)) return Progress::NeedsPage;
        if (!std::exchange(begun, true)) page.printLine(0, 2100, 40, page.host().TXTTRANSLATE("Uwagi:"));
        const Progress progress = note.print(page);
        page.y -= 20;
        return progress;
    };
}

void printClosing(Page& page, const TermsClosing& closing) {
    Host& host = page.host();
    if (host.WALUTA.obca(closing.currency)) {
        page.printLine(0, 1025, 40, host.TXTTRANSLATE("Wszystkie kwoty podane w") + " " + closing.currency);
    }
    closing.draw(page);
}

/// On a full page the signature hook has a place of its own before the closing block.
double closingTop(const Page& page) {
    // At y = 200 the block starts at 100; at y = 300 it starts right there.
    return page.y <= 250 ? page.y - 100 : page.y;
}

Section closingSection(Host& host, const TermsClosing& closing) {
    const double depth = (host.WALUTA.obca(closing.currency) ? 40 : 0) + closing.textDepth;
    const auto fits = [depth, &closing](const Page& page) {
        // Two total lines in the home currency are 145 deep: from y = 300 they end at 155 and fit,
        // while from y = 240 they would start at 140 and end at -5, so the block takes the next
        // page. With no text at all, the end of what stands above is tested instead.
        const double lastTextY = depth > 0 ? closingTop(page) - depth : page.y;
        return lastTextY >= closing.lowestTextY;
    };
    return keptWhole(fits, [&closing](Page& page) {
        // Worked out again for the page on which the block finally lands, by the same rule as in
        // the check.
        page.y = closingTop(page);
        printClosing(page, closing);
    });
}

}  // namespace

Terms Terms::read(const Record& header, const DocumentKey& key, const TermsKind& kind) {
    Host& host = header.host();
    // The price side is taken as stored, even without VAT; priceOf then uses 0 percent, which
    // makes both sides equal. Record number 0 means that there is no header record, and the lines
    // are not read.
    return {.kind = kind,
            .date = header[DATA_DOK],
            .contractor = header[NAZWA_SKR],
            .deadline = header[TERMIN],
            .fulfilled = header[ZREALIZ],
            .paymentForm = header[ZAPLATA].trimmed(),
            .side = pricesOf(header[CENA_BRT]),
            .transactionType = header[TYP_FAKT],
            .currency = header[WALUTA],
            .notes = header[UWAGI].trimmed(),
            .vatPayer = host.oFirma.CzyWVAT(header[DATA_DOK]),
            .lines = header.number() != 0 ? readLines(host, kind.lines, key) : std::vector<Line>()};
}

void printTerms(Page& page, const Terms& terms, const TermsHeader& header, const TermsClosing& closing) {
    if (terms.lines.empty()) return printClosing(page, closing);

    Host& host = page.host();
    // Has to outlive the notes, since the hook passed with them takes the sums from this table.
    ItemTable items(host, columnsOf(host, terms), terms.lines, {});
    DocumentPages pages(page, [&](Page& top) { printHeader(top, header, terms.contractor); });
    pages.print({items.section()});
    pages.print({notes(page, terms.notes)}, [&](Page& top) {
        ruleAcross(top);
        items.printSums(top);
    });
    pages.print({closingSection(host, closing)});
}

void dropToSignature(Page& page) {
    // Drops by 220 but stops at the lowest place: 500 becomes 280, and 200 becomes 25 instead of
    // -20.
    page.y = std::max(page.y - 220, lowestSignatureY);
}

}  // namespace selvane::warehouse_documents
