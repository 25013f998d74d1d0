/*
 * Builds the end of a receipt as two sections: the sums with the remarks beside them, then the
 * total with the signatures. The sums are computed once in summaryOf and copied into the sections,
 * which run later, while the receipt itself is only referred to. Where the receipt asks for złoty
 * as well, the single sum and the total show the converted amount in brackets after the original.
 */
#include <algorithm>

#include "common/number_texts.h"
#include "warehouse/documents/receipt/receipt.h"
#include "warehouse/documents/shared/blocks.h"
#include "warehouse/documents/shared/pages.h"
#include "warehouse/documents/shared/vat_table.h"

namespace selvane::warehouse_documents {
namespace {

Text figure(const Receipt& receipt, double amount) {
    Host& host = receipt.host();
    return host.ZLOTY(amount) + (receipt.alsoInZloty ? " (" + host.ZLOTY(receipt.inZloty(amount)) + " PLN)" : Text());
}

Text words(const Receipt& receipt, double amount) {
    Host& host = receipt.host();
    const Text own = inWords(host, amount, {receipt.document[WALUTA]});
    return receipt.alsoInZloty ? own + " (" + inWords(host, receipt.inZloty(amount), {"PLN"}) + ")" : own;
}

void printSingleSum(Page& page, const Text& sum) {
    page.greyBox({1400, page.y - 40}, {1700, page.y});
    page.text(page.lineBox(1410, 280, 40), "Razem");
    page.greyBox({1700, page.y - 40}, {2000, page.y});
    page.printLine(1705, 290, 40, sum, rightAligned);
}

void printSums(Page& page, const Receipt& receipt, const RateSums& sums) {
    // Without VAT there is nothing to split by rate, so one box with the net total replaces the
    // VAT table.
    if (!receipt.vatPayer) return printSingleSum(page, figure(receipt, sums.total().net));
    VatTable{.vatFrom = 1650, .totalLabelWidth = 250, .labelRise = 5, .rateDate = receipt.vatDate}.print(page, sums);
}

Section sumsAndNotes(const Canvas& canvas, const Receipt& receipt, const RateSums& sums) {
    const auto& [notes, reason] = receipt.remarks;
    double room = receipt.vatPayer ? 520 : 150;
    std::optional<Note> note;
    if (receipt.isCorrection()) {
        // A correction's notes are printed with its tables, so no note is handed over here and
        // only the room grows. Without VAT, a second note 180 high raises it from 150 to 230.
        room = std::max(room, Note(canvas, notes.second).height() + 50);
    } else {
        note.emplace(canvas, notes.first, Note::Widths{.printed = receipt.vatPayer ? 1150.0 : 1350.0});
    }
    // The sums are captured by value because they belong to summaryOf, which has returned by the
    // time the section is printed.
    return SideNotes(canvas, note, reason)
        .beside([&receipt, sums](Page& page) { printSums(page, receipt, sums); }, room);
}

void printClosing(Page& page, const Receipt& receipt, double total) {
    // Everything below is placed from this y, which is not allowed under 50. Started at 1000, it
    // becomes 550, with the total at 895, its words at 850 and the exchange rate at 805. Started
    // at 480, it is held at 50 instead of 30.
    page.y = std::max(page.y - 450, 50.0);
    printSignatures(page, page.y, receipt.vatPayer ? IssuerSigns::Right : IssuerSigns::Left);
    printTotal(page, page.y + 345, {figure(receipt, total), words(receipt, total)});
    if (!receipt.alsoInZloty) return;

    const Record& document = receipt.document;
    const ExchangeRate rate{document[WALUTA], document[KURS], document[TABELA], document[TABELA_D]};
    page.text({0, page.y + 255, 2100, 45}, DRUKFAKTURAZASTOSOWANOKURS(page.host(), rate));
}

}  // namespace

std::vector<Section> summaryOf(const Canvas& canvas, const Receipt& receipt) {
    const RateSums sums = receipt.sumsByRate();
    const Draw closing = [&receipt, total = sums.total().gross](Page& page) { printClosing(page, receipt, total); };
    return {sumsAndNotes(canvas, receipt, sums), startedAbove(450, closing)};
}

}  // namespace selvane::warehouse_documents
