/*
 * Draws the blocks that the heads and ends of the documents share, such as the seller, title
 * fields, contractor, total and signatures. They are placed from a y given by the caller or held
 * by the page. Only the contractor block moves the page's y; after the others the caller makes the
 * room itself.
 */
#include "warehouse/documents/shared/blocks.h"

#include "common/number_texts.h"
#include "layout/page_head.h"
#include "layout/signature.h"

namespace selvane::warehouse_documents {
namespace {

void printSignature(const Canvas& canvas, Point at, const Text& purpose) {
    printSignatureLine(canvas, at, "", "podpis osoby upoważnionej");
    canvas.text({at.x, at.y - 50, 1025, 50}, purpose, centred);
}

}  // namespace

double printSeller(const Page& page, const BankAccount& account) {
    // The setting narrows the block from 1380. At 0 it ends 20 units short of the right column,
    // which starts at 1400.
    const double width = 1380 - page.host()[nDrukujOdsuniecieRamkiFirmy];
    return DRUKUJMFIRMA(page, {.y = page.y, .width = width}, {.account = account});
}

double printLetterhead(const Page& page, const Letterhead& letterhead) {
    printPageNumber(page, page.y - 35, letterhead.pageLabel);
    const double belowSeller = printSeller(page, letterhead.account);
    page.text({1400, page.y - 72, 700, 55}, letterhead.title, bold);
    return belowSeller;
}

void printTitleField(const Page& page, double depth, const Text& label, const Text& value) {
    page.text({1400, page.y - depth, 700, 50}, label);
    page.text({1400, page.y - depth - 2, 700, 55}, value, {.align = Align::Right, .bold = true});
}

void printContractor(Page& page, const ContractorBlock& block) {
    page.y -= DRUKUJMKONTRAHENT(page, {.y = page.y, .width = 2100}, block);
}

Text taxNumberOf(const Record& document) {
    // The parts are not trimmed, and the space is added even when one of them is empty.
    return document[NIP_KOD] + " " + document[NIP];
}

Total Total::of(Host& host, double amount, const Text& currency) {
    return {host.ZLOTY(amount), inWords(host, amount, {currency})};
}

void printTotal(const Canvas& canvas, double y, const Total& total, double step) {
    canvas.text({0, y, 2100, 50}, "razem: " + total.figure);
    canvas.text({0, y - step, 2100, 45}, "słownie: " + total.words);
}

void printSignatures(const Canvas& canvas, double y, IssuerSigns side) {
    // The receiver gets the other place through 1075 - issuerX: an issuer at 0 puts the receiver
    // at 1075, and an issuer at 1075 puts it at 0. The captions are 1025 wide, which leaves 50
    // between them.
    const double issuerX = side == IssuerSigns::Left ? 0 : 1075;
    printSignature(canvas, {issuerX, y}, "do wystawienia dokumentu");
    printSignature(canvas, {1075 - issuerX, y}, "do przyjęcia dokumentu");
    PODPISZDRUKMAGAZYNU(canvas, y - 75);
}

}  // namespace selvane::warehouse_documents
