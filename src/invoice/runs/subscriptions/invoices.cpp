/*
 * Turns invoices generated from subscriptions into a batch and hands it to the shared batch
 * printing. The host's rows come in through markedRows and SubscriptionInvoice::read. The output
 * mode decides which preparation the run options carry, and for a printer run that may still
 * change in the dialog.
 */
#include <algorithm>

#include "common/document_query.h"
#include "invoice/runs/batch.h"
#include "invoice/runs/subscriptions/subscriptions.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace runs;

Batch batchOf(const SubscriptionInvoices& invoices, const SubscriptionRun& run) {
    Batch batch{.mode = isPdfOrMail(run.mode) ? run.mode : OutputMode::Printer, .showsPdf = invoices.size() == 1};
    for (const SubscriptionInvoice& invoice : invoices) batch.items.push_back({invoice.key, invoice.contractor});
    // The composition is called after this function returns, so it holds a copy of the run.
    batch.composition = [run](const Record& /*invoice*/, const Buyer& buyer) {
        return InvoiceComposition{
            .copies = std::max(run.copies, 1), .recipientPerson = buyer.receivingPerson, .issuingPerson = run.issuer};
    };
    return batch;
}

std::function<bool()> uprightOutput(Host& host, OutputMode mode) {
    return [&host, mode] {
        host.set(DrukarkaOrientacja, Orientation::Portrait);
        return prepareBatchOutput(host, mode);
    };
}

}  // namespace

std::vector<Input> markedRows(const Input& marks, const Input& rows) {
    std::vector<Input> marked;
    // Both arrays count from 1, and the shorter one ends the loop: with 5 marks and 3 rows, marks
    // 4 and 5 are ignored.
    for (int i = 1; i <= std::min(marks.size(), rows.size()); ++i) {
        if (marks[i][1].isTrue()) marked.push_back(rows[i]);
    }
    return marked;
}

SubscriptionInvoice SubscriptionInvoice::read(const Input& row) {
    // The key takes its parts from columns 7, 4, 6 and 5, in that order.
    const DocumentKey key{row[7].integer(), row[4].text(), row[6].integer(), row[5].integer()};
    return {row[1].orElse(""), key};
}

void PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY(Host& host, const SubscriptionInvoices& invoices) {
    for (const SubscriptionInvoice& invoice : invoices) {
        const Query document(host, table::OBROTYD, byKey(invoice.key));
        // A query can run and still match nothing, so both are checked before a record is marked.
        if (ranForBatch(document, table::OBROTYD, invoice.key) && document.found()) markToBeSent(document);
    }
}

void DRUKUJABONAMENTFAKTURYWYDRUK(Host& host, const SubscriptionInvoices& invoices, const SubscriptionRun& run) {
    if (invoices.empty()) return refuseEmptyBatch(host);
    const AreaGuard place(host);
    const ScopedSetting printedCaption(host, DrukowanaFakturaOryginalKopia);
    const ScopedSetting mailedCaption(host, WysylanaFakturaOryginalKopia);
    if (run.mode == OutputMode::Mail) PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY(host, invoices);

    RunOptions options{.name = "Wydruk faktur na podstawie abonamentu", .dialog = {.invoice = true}};
    if (isPdfOrMail(run.mode)) {
        options.prepareOutput = uprightOutput(host, run.mode);
    } else {
        // Once PDF is chosen in the dialog, the passes that follow are those of a PDF run.
        options.beforeSetUp = [&] {
            // The options are captured by reference because the change must reach the object in
            // use; it lives until printBatch returns.
            if (host[lDrukPDF]) options.prepareOutput = uprightOutput(host, OutputMode::Pdf);
        };
    }
    printBatch(host, batchOf(invoices, run), options);
}

}  // namespace selvane
