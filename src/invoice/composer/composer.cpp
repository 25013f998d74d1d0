/*
 * Prints an invoice in all its copies and gives the number of pages of each. `printCopies` reads
 * the document and its values once, then sends each copy through `Invoice::printCopy`, either in a
 * job of its own or within a common one. Much of the state passes through the host's settings,
 * such as the page selection and the page total, so these are set anew before a copy's first page
 * is made. `queryInvoice` goes through the same document, lines and attachments without printing
 * them.
 */
#include "invoice/composer/composer.h"

#include <algorithm>

#include "invoice/attachments/order_block.h"
#include "invoice/attachments/payment.h"
#include "invoice/attachments/transfer_form.h"
#include "invoice/attachments/unpaid_invoices.h"
#include "invoice/composer/body/body.h"
#include "invoice/composer/body/style.h"
#include "invoice/composer/header/header.h"
#include "layout/print_run.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace composer;

template <class Attachment>
Section sectionOf(Host& host, Attachment attachment) {
    const Style style = Style::chosen(host);
    // Prepared before the closure copies it, so the copy starts out ready. That copy is mutable
    // and lives as long as the section, which lets the attachment keep its place from one page to
    // the next.
    attachment.PrzygotujDoDruku();
    return [attachment, style](Page& page) mutable {
        return attachment.Drukuj(page, {.textHeight = style.text, .rowHeight = style.row});
    };
}

Section orderBlock(const Document& document) {
    if (!document.kind.advance) return {};
    const DrukFakturaZam order(document.host(), document.record.key());
    // An empty `Section` stands for no block, here also when the order reports an error.
    return order.lBlad ? Section() : sectionOf(document.host(), order);
}

Section unpaidInvoices(const Document& document) {
    Host& host = document.host();
    return host[DrukujNiezaplaconeFakturyNaFakturze] ? sectionOf(host, DrukFakturaZap(host, document.record.key()))
                                                     : Section();
}

Text qrPayload(const Document& document) {
    if (!document.host()[DrukujPrzelewQRNaFakturze]) return {};
    return STWORZKODQRPRZELEWU(document.host(),
                               document.kind.farmer ? std::optional(document.record[NAZWA_SKR]) : std::nullopt);
}

// Keeps what all copies share. The attachments are made inside `printCopy` instead, because their
// sections change as they print and could not serve a second copy.
class Invoice {
public:
    Invoice(const Document& document, const InvoiceComposition& composition, const BodyValues& values)
        : document_(document),
          body_(document.host(), values, linesOf(document, values.taxation)),
          duplicate_(composition.duplicate) {}

    /// Gives the number of its pages.
    int printCopy(int copy, const Text& caption) const {
        Host& host = document_.host();
        // One transfer cannot pay into two accounts.
        const bool oneAccount = document_.record[VOK_KONTO].blank();
        DrukFakturaPrzelew form(host, {.companyPays = document_.kind.farmer, .wanted = oneAccount});
        const Attachments attachments{
            .order = orderBlock(document_),
            .unpaidInvoices = unpaidInvoices(document_),
            .qrPayload = oneAccount && form.CzyJestSensDrukowac(copy) ? qrPayload(document_) : Text(),
        };
        form.Drukuj(copy);

        Page page(host);
        // Set before the body prints, so that the room for the transfer form is known from the
        // first page on.
        page.reserve = form.PotrzebneMiejsce();
        body_.print(page, frame(caption, page.number), attachments, {&host});
        // `page.number` has moved on with the body's page breaks: a copy that starts on page 3 and
        // ends on page 5 has 5 - 3 + 1 = 3 pages.
        return page.number - host[DrukarkaPoczatkowa] + 1;
    }

private:
    PageFrame frame(const Text& caption, int firstPage) const {
        // Refers to this `Invoice`, which must live until the body is printed. The first page's
        // number is copied, as `page.number` changes while the later heads are printed.
        const auto head = [this, caption, firstPage](Page& page) {
            const PageTrace trace{&page.host()};
            trace("naglowek");
            printHeader(page, document_,
                        {.duplicate = duplicate_, .copyCaption = caption, .laterPage = page.number != firstPage});
            trace("po naglowku, oznacz ze nie bylo nic");
        };
        return {.head = head, .beforeBreak = [](Page& page) { traceStep(page.host(), "następna strona"); }};
    }

    Document document_;
    Body body_;
    bool duplicate_;
};

/// The printer library has judged the first copy's first page. That of a later copy counts as page 1.
void selectFirstPageAgain(Host& host) {
    bool taken = true;
    if (!host[DrukarkaWszystkie]) {
        host.set(DrukarkaOstatnia, 0);
        const auto takesFirst = [&](const Text& item) { return host.printer.DRUKARKASTRONAPASUJE(item, 1); };
        // Page 1 is odd, so it drops out only when even pages are chosen and odd ones are not.
        // With both or neither chosen, the list of pages decides.
        taken = std::ranges::any_of(host[DrukarkaStrony].split(","), takesFirst) &&
                (host[DrukarkaNieparzyste] || !host[DrukarkaParzyste]);
    }
    host.set(DrukarkaPisz, taken);
    host.set(DrukarkaPierwszaByla, taken);
}

void printAsOwnJob(Host& host, const Paper& paper, const std::function<void()>& print) {
    openJob(host, paper);
    const Finally release([&] { host[PrzestrzenDruku]->destroy(); });
    // Declared after `release`, so it runs first: on an exception the print is ended before its
    // print space is destroyed. An exception from `openJob` reaches neither guard.
    Finally abandon([&] { host.printer.DRUKZAKONCZ(); });
    openDocument(host);
    print();
    closeJob(host);
    // Dismissed only after `closeJob`, so a failure while closing still ends the print.
    abandon.dismiss();
}

/// On paper, whoever stands at the printer puts in the sheet for the next copy.
void printCopyAsOwnJob(Host& host, const InvoiceComposition& composition, bool moreCopies,
                       const std::function<void()>& print) {
    printAsOwnJob(host, composition.paper, print);
    if (moreCopies && !composition.pdfOrMail) {
        host.messages.POWIADOMIENIE("Zakończono wydruk egzemplarza faktury.\r\nProszę umieścić następną kartkę.");
    }
}

/// Within one job, the next copy, or the next invoice of the job, starts on a page of its own.
void printCopyInJob(Host& host, const InvoiceComposition& composition, bool moreCopies,
                    const std::function<void()>& print) {
    print();
    // Two copies of the last invoice in a shared job get one new page, between them. After the
    // second there is none, so the job does not end on a blank page.
    if (moreCopies || (composition.sharedJob && !composition.lastDocument)) {
        // Starts again from the first page number, against which `printCopy` counts the pages of
        // each copy.
        Page(host).startPage(host[DrukarkaPoczatkowa]);
    }
}

/// The total that a copy's page numbers show, where a counting pass has found its pages.
void setCountedTotal(Host& host, const CopyPages& counted, int copy) {
    const auto index = static_cast<size_t>(copy - 1);
    // A counting pass, or a copy for which no pages were counted, leaves the total as it is.
    if (host[StronaMaksLiczTeraz] || index >= counted.size()) return;
    // The number of the last page, not the count: a copy of 4 pages that starts at 3 shows 6.
    host.set(StronaMaks, host[DrukarkaPoczatkowa] + counted[index] - 1);
}

/// Fills `pages` rather than returning them: the guards' destructors may throw, and a result being returned is then
/// never destroyed (GCC 12).
void printCopies(Host& host, const InvoiceComposition& composition, CopyPages& pages) {
    const AreaGuard documents(host);
    const Translation translation(host);
    if (!host[NSNFAKTURA]) host.NUMERFAKTURY.sprawdzCzyZachowanaCiaglosc();

    const CopyCaption first = host.FUNKCJEMAGAZYNU.oryginalKopia(composition.copies);
    const Text laterCaption = copyMarking(host) == CopyMarking::OriginalAndCopy ? "Kopia" : first.caption;
    // By the count that the run went by when it opened its job or left that to us.
    const bool ownJobs = printsCopiesAsOwnJobs(host, composition.copies, composition.sharedJob);
    const Document document = Document::current(host);
    const Invoice invoice(document, composition, bodyValues(document, composition));

    for (int copy = 1; copy <= first.copies; ++copy) {
        const auto print = [&] {
            // Has to come before `printCopy` makes its `Page`, so that the copy's first page
            // already finds the new selection.
            if (copy > 1) selectFirstPageAgain(host);
            // Taken before the counted total is set, so that one copy's total does not carry over
            // to the next.
            const ScopedSetting total(host, StronaMaks);
            setCountedTotal(host, composition.counted, copy);
            pages.push_back(invoice.printCopy(copy, copy == 1 ? first.caption : laterCaption));
        };
        const bool moreCopies = copy < first.copies;
        if (ownJobs) {
            printCopyAsOwnJob(host, composition, moreCopies, print);
        } else {
            printCopyInJob(host, composition, moreCopies, print);
        }
    }
}

}  // namespace

bool printsCopiesAsOwnJobs(Host& host, int copies, bool sharedJob) {
    // A single copy outside a shared job gives false, and `printCopyInJob` then prints it without
    // opening a job.
    return !host[DrukujFaktureCalaOdRazu] && (copies > 1 || sharedJob) && isFinalPass(host);
}

CopyPages DRUKUJMFAKTURETERAZSAMAFAKTURA(Host& host, const InvoiceComposition& composition) {
    CopyPages pages;
    printCopies(host, composition, pages);
    return pages;
}

// Its conditions follow those in `printCopy`, so an attachment added there needs its counterpart
// here. The QR payload is the exception: it is asked for without `CzyJestSensDrukowac`, which
// needs the number of a copy.
void queryInvoice(Host& host, const InvoiceComposition& composition) {
    const AreaGuard documents(host);
    const Translation translation(host);
    const Document document = Document::current(host);
    const BodyValues values = bodyValues(document, composition);
    // The empty callback is intended: going through the lines is the whole purpose.
    linesOf(document, values.taxation).forEach([](const Record&) {});
    const DocumentKey key = document.record.key();
    if (document.kind.advance) static_cast<void>(DrukFakturaZam(host, key));
    if (host[DrukujNiezaplaconeFakturyNaFakturze]) DrukFakturaZap::buduj(host, key);
    const bool oneAccount = document.record[VOK_KONTO].blank();
    const DrukFakturaPrzelew form(host, {.companyPays = document.kind.farmer, .wanted = oneAccount});
    if (oneAccount) static_cast<void>(qrPayload(document));
}

}  // namespace selvane
