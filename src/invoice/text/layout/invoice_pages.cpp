/*
 * Lays out one copy of an invoice on text pages. The head is prepared once, an ordered list of
 * stages is built, and each stage is called until it says it is done. A stage that returns false
 * gets a new page with the same head and is called again, so its progress has to live in its
 * closure or in the object it refers to. The stages hold references to the host and the content,
 * which must outlive the loop.
 */
#include "invoice/text/layout/invoice_pages.h"

#include <algorithm>
#include <functional>

#include "invoice/text/layout/head.h"
#include "invoice/text/table/table_printer.h"

namespace selvane::textmode {
namespace {

/// Places what fits on the last page, and says whether it is done. On a fresh page it always places something.
using Stage = std::function<bool(TextPages&)>;

// Must match what beginPage puts over the head, the page number and an empty line, or the
// caption's index points at a wrong line.
constexpr std::size_t linesAboveHead = 2;

void beginPage(Host& host, TextPages& pages, const Head& head) {
    // Comes before the number is made, so that the count already includes this page and the first
    // one is number 1.
    pages.beginPage();
    const Text number =
        host.TXTTRANSLATE("Strona").trimmed() + " " + STRTRIM(static_cast<double>(pages.pages().size()));
    // Only the first wrapped line is kept, so this heading takes two lines on every page.
    pages.addHeading({wrapped(host, number, pages.paper().width, Align::Right).front(), ""});
    pages.addHeading(head.lines);
}

SumsStyle sumsStyle(const TrescFaktury& content) {
    // Clamped before the cast: a mode of 5 becomes 2, and -1 becomes 0.
    const auto columns = static_cast<SumColumns>(std::clamp(content.nTabelaSumTryb, 0, 2));
    return {.columns = columns, .currency = content.cWaluta, .rate = content.nKurs};
}

/// Names stand on the rule and captions hang from it. The right rule is drawn even when nobody is to sign there.
Lines signatureBlock(Host& host, const std::array<Signature, 2>& signatures, const TextPaper& paper) {
    // Shares are rounded down and the middle gap takes the remainder: 81 characters are split 8 +
    // 28 + 9 + 28 + 8.
    const int width = paper.share(35);
    const int margin = paper.share(10);
    const auto centred = [&](const Text& text) { return wrapped(host, text, width, Align::Centre); };
    const auto pair = [&](const Lines& left, const Lines& right) {
        return sideBySide(
            {{blanks(margin)}, left, {blanks(paper.width - 2 * (width + margin))}, right, {blanks(margin)}});
    };
    const auto& [left, right] = signatures;
    const Lines leftName = centred(left.name);
    const Lines rightName = centred(right.name);
    const bool leftSigned = !left.name.blank() || !left.caption.blank();

    Lines lines(3);
    // Each name is lowered to the height of the other, so a one-line name beside a two-line one
    // still ends on the rule.
    append(lines, pair(lowered(leftName, heightOf(rightName), width), lowered(rightName, heightOf(leftName), width)));
    append(lines, pair({repeated(leftSigned ? "_" : " ", width)}, {repeated("_", width)}));
    append(lines, pair(centred(left.caption), centred(right.caption)));
    return lines;
}

Stage signatureStage(Host& host, const TrescFaktury& content) {
    return [&](TextPages& pages) {
        return pages.placeAtRight(signatureBlock(host, content.aPodpisy, pages.paper()), TextPages::Gap::BlankLine);
    };
}

Stage remarksStage(Host& host, const Remarks& remarks) {
    // The index is kept in the closure between calls, so a new page goes on with the remark that
    // had to wait.
    return [&, next = std::size_t{0}](TextPages& pages) mutable { return DrukujUwagi(host, pages, remarks, next); };
}

Stage attachmentStage(Attachment* attachment) {
    // Runs while the stages are being listed, before the first page is begun, and so once however
    // many pages follow.
    if (attachment) attachment->PrzygotujDoDrukuIglowej();
    return [attachment](TextPages& pages) { return !attachment || attachment->DrukujIglowa(pages); };
}

}  // namespace

InvoicePages layOutInvoice(Host& host, const TrescFaktury& content) {
    TextPages pages(TextPaper::of(host));
    const Head head = layOutHead(host, content, pages.paper());
    IglowaTabelaDruk table(host, *content.oTabela);
    const Stage stages[] = {
        [&](TextPages& on) { return table.DrukujTabele(on); },
        [&](TextPages& on) { return table.DrukujSumy(on, sumsStyle(content)); },
        attachmentStage(content.oZamowienieNaFakturze.get()),
        remarksStage(host, content.aUwagi),
        signatureStage(host, content),
        attachmentStage(content.oNiezaplaconeFaktury.get()),
        remarksStage(host, content.aUwagiDolne),
    };

    beginPage(host, pages, head);
    for (const Stage& stage : stages) {
        while (!stage(pages)) beginPage(host, pages, head);
    }
    // A caption on index 4 of the head is on index 6 of the page.
    return {pages.pages(), head.captionLine ? std::optional(linesAboveHead + *head.captionLine) : std::nullopt};
}

}  // namespace selvane::textmode
