/*
 * Takes one invoice from the selected record to a printer, a PDF file, a mail or the fiscal
 * printer. DRUKUJMFAKTURETERAZ builds the options once and hands runPasses a callback that draws
 * one pass. The passes share one CopyPages, which carries what a counting pass finds to those
 * after it. withDocument brackets work on a document found by key, and the PDF entry point joins
 * it to unattendedRun and a forced file setting.
 */
#include "invoice/runs/single_invoice.h"

#include <algorithm>

#include "common/document_query.h"
#include "common/invoice_names.h"
#include "invoice/composer/composer.h"
#include "invoice/runs/mail.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace runs;

/// The document's own address comes before its contractor's.
Buyer recipientOf(const Record& document) {
    // A field that the record lacks reads as empty text, so the test for a blank address below
    // covers both cases.
    const auto ifKept = [&](const Field<Text>& field) { return document.has(field) ? document[field] : Text(); };
    const Buyer own{.address = ifKept(EMAIL), .name = ifKept(NAZWA_PEL)};
    // The two sources are not mixed: with a blank address the document's own name is dropped as
    // well.
    return own.address.blank() ? lookUpBuyer(document.host(), document[NAZWA_SKR]) : own;
}

RunOptions optionsFor(const Area& document, OutputMode mode) {
    Host& host = document.host();
    RunOptions options{.name = STWORZNAZWEDRUKUFAKTURY(host, document.key(), document[NAZWA_SKR]),
                       .preferredOrientation = host[DrukarkaOrientacjaFaktury],
                       .dialog = invoiceDialog(host)};
    if (!isPdfOrMail(mode)) return options;

    // The step runs after this function has returned, so it keeps its own copies of the area and
    // the output. It selects the document again because the selection may have moved by then.
    options.prepareOutput = [&host, document, output = PdfOutput{options.name, mode == OutputMode::Mail}] {
        document.select();
        if (output.mail) setInvoiceMessage(host, recipientOf(document), MailedNumber::Printed);
        return preparePdf(host, output);
    };
    return options;
}

/// `counted` keeps what a counting pass finds for the passes after it.
Paper printPass(const Area& document, const InvoiceRun& run, CopyPages& counted) {
    Host& host = document.host();
    const Paper paper = setUpInvoicePaper(host);
    // The last argument is true only for a mail run in its final pass.
    const SendingLock sending(document, document.key(), run.mode == OutputMode::Mail && isFinalPass(host));
    if (sending.refused()) return paper;
    // A mail gets 1 whatever was asked. Otherwise 0 or -2 becomes 1, and 3 stays 3.
    const int copies = run.mode == OutputMode::Mail ? 1 : std::max(run.copies, 1);
    const bool oneJob = !printsCopiesAsOwnJobs(host, copies, false);
    if (oneJob) {
        openJob(host, paper);
        openDocument(host);
    }
    document.select();
    CopyPages pages = DRUKUJMFAKTURETERAZSAMAFAKTURA(host, {.paper = paper,
                                                            .copies = copies,
                                                            .duplicate = run.duplicate,
                                                            .recipientPerson = run.receiver,
                                                            .issuingPerson = run.issuer,
                                                            .farmerStatement = run.farmerStatement,
                                                            .pdfOrMail = isPdfOrMail(run.mode),
                                                            .counted = counted});
    // Outside a counting pass the earlier result stays in place, so later passes read the same
    // one.
    if (host[StronaMaksLiczTeraz]) counted = std::move(pages);
    // Here no job was opened above, so there is none to close.
    if (!oneJob) return paper;

    // The result is stored before the job ends, so that a failure there cannot hide a message that has gone out.
    host.printer.DRUKARKAKONIEC(*host[PrzestrzenDruku]);
    sending.storeResult();
    host.printer.DRUKZAKONCZ();
    return paper;
}

void goBackOrTrace(const Area& area, int position) {
    try {
        area.select();
        // Number 0 means that no position was recorded, so the area is only selected.
        if (area.number() != 0) area.goTo(position);
    } catch (const Error&) {
        area.host().application.trace("Wystapil problem z wydrukiem faktury");
    }
}

}  // namespace

// The persons stay empty unless invoices are signed, which also saves both lookups. The run is not
// marked as a duplicate.
InvoiceRun unattendedRun(const Area& document, OutputMode mode) {
    Host& host = document.host();
    InvoiceRun run{
        .mode = mode, .copies = host[IloscDrukowanychFaktur], .farmerStatement = isFarmerInvoice(document[SYMBOL])};
    if (signsInvoices(host)) {
        run.receiver = lookUpBuyer(host, document[NAZWA_SKR]).receivingPerson;
        run.issuer = OpenTable(host, table::FIRMA)[OSOBA_FAKT].trimmed();
    }
    return run;
}

void DRUKUJMFAKTURETERAZ(Host& host, const InvoiceRun& run) {
    const Area document = Area::selected(host);
    const AreaGuard place(host);
    if (run.mode != OutputMode::Fiscal) {
        // Declared outside the callback, so that it outlives each single pass.
        CopyPages counted;
        printsUnlessUnqueried(host, host.FUNKCJEMAGAZYNU.PelenNumer(document.key()), [&] {
            runPasses(host, optionsFor(document, run.mode), [&] { return printPass(document, run, counted); });
        });
    } else if (Fiskalizacja* fiscalPrinter = host.application.fiscalPrinter()) {
        // The fiscal printer needs neither options nor passes. When there is none, the run ends
        // without printing.
        fiscalPrinter->drukujFakture(document.key(), run.copies);
    }
}

void DRUKUJMFAKTUREKONKRETNADOPDF(Host& host, const Value& file, const DocumentKey& key) {
    withDocument(host, key, [&](const Area& document) {
        // Set up before the setting is changed, so that the file name is cleared even when the run
        // throws; otherwise it would still be in force for a later print.
        const Finally forget([&] { host.set(WymusWydrukDoPlikuPDF, Value()); });
        host.set(WymusWydrukDoPlikuPDF, file);
        DRUKUJMFAKTURETERAZ(host, unattendedRun(document, OutputMode::Pdf));
    });
}

void withDocument(Host& host, const DocumentKey& key, const std::function<void(const Area&)>& action) {
    // The caller's area and position are read before the query is opened, since opening it may
    // change both. Declared later, the query is also closed first, and only then does the caller's
    // record come back.
    const Area caller(host, host.areas.SELECT());
    const Finally goBack(
        [caller, position = caller.number() != 0 ? caller.position() : 0] { goBackOrTrace(caller, position); });
    const Query document(host, table::OBROTYD, byKey(key));
    if (ranQuery(document, table::OBROTYD, key)) action(document);
}

}  // namespace selvane
