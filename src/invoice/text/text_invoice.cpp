/*
 * Composes an invoice, lays it out once and sends its pages to the character printer for each
 * copy. Only the caption line differs between copies, so it is overwritten in the finished pages
 * before each one. The content is complete before the printer's job is started.
 */
#include "invoice/text/text_invoice.h"

#include "common/document_query.h"
#include "invoice/text/content/sales_document.h"
#include "invoice/text/layout/invoice_pages.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace textmode;

Text captionOfCopy(const Host& host, const CopyCaptions& captions, int copy, int copies) {
    const CopyMarking marking = copyMarking(host);
    if (marking == CopyMarking::Original) return captions.first;
    if (marking == CopyMarking::Copy) return captions.further;
    // Without a fixed marking, three copies get the first caption once and the further one twice;
    // a single copy carries both, joined by a slash.
    if (copies > 1) return copy == 1 ? captions.first : captions.further;
    return captions.first + "/" + captions.further;
}

void setCaption(Host& host, InvoicePages& invoice, const Text& caption) {
    if (!invoice.captionLine) return;
    // One line replaces one line, so the page keeps its length and the caption of the copy before
    // is gone.
    const Text line = wrapped(host, caption, TextPaper::of(host).width, Align::Centre).front();
    for (Lines& page : invoice.pages) page[*invoice.captionLine] = line;
}

void printCopies(Host& host, const TrescFaktury& content, int copies) {
    // Named so that it lasts through the layout and all the printing.
    const Translation translation(host);
    InvoicePages invoice = layOutInvoice(host, content);
    bool firstPage = true;
    for (int copy = 1; copy <= copies; ++copy) {
        setCaption(host, invoice, captionOfCopy(host, content.cNaglowek, copy, copies));
        for (const Lines& page : invoice.pages) {
            // Feeds go between pages, across copies too, but not before the first or after the
            // last: 3 copies of 2 pages take 5 feeds.
            if (!firstPage) host.characterPrinter.IGLOWANASTEPNASTRONA();
            firstPage = false;
            for (const Text& line : page) host.characterPrinter.IGLOWALINIA(line);
        }
    }
}

}  // namespace

TrescFaktury composeTextInvoice(Host& host, const InvoiceChoices& choices) {
    TrescFaktury content;
    content.lDrukujLp = !TextPaper::of(host).narrow();
    content.Stworz(host, choices);
    return content;
}

void DRUKARKAIGLOWAFAKTURA(Host& host, const TextInvoiceRun& run, const InvoiceChoices& choices) {
    std::optional<TrescFaktury> content;
    const Text number = host.FUNKCJEMAGAZYNU.PelenNumer(Area::selected(host).key());
    // `content` is dereferenced below, so a true result must mean that the lambda ran to its end.
    if (!printsUnlessUnqueried(host, number, [&] { content = composeTextInvoice(host, choices); })) return;
    DRUKARKAIGLOWADRUKUJ(host, *content, run);
}

void DRUKARKAIGLOWADRUKUJ(Host& host, const TrescFaktury& content, const TextInvoiceRun& run) {
    if (run.jobOpen) return printCopies(host, content, run.copies);

    if (!host.characterPrinter.IGLOWASTART()) return;
    // Set only after a successful start, and dismissed only after the job is closed, so an
    // exception in between abandons the job.
    Finally abandon([&host] { host.characterPrinter.abandon(); });
    printCopies(host, content, run.copies);
    host.characterPrinter.IGLOWAKONIEC();
    abandon.dismiss();
}

}  // namespace selvane
