/*
 * Collects the rows marked in a list and queues, prints, saves or mails their documents. A run
 * checks its mode, queues the rows if it is to mail them, and gathers the printable ones into a
 * batch. That batch goes either to the character printer, invoice by invoice, or to the graphic
 * passes. Its items hold keys and record numbers, so later steps do not depend on where the list
 * stands; the record number leads back to the row when the mail state is written.
 */
#include "invoice/runs/marked_invoices.h"

#include <algorithm>
#include <utility>

#include "common/document_query.h"
#include "invoice/runs/batch.h"
#include "invoice/text/text_invoice.h"

namespace selvane {
namespace {

using namespace runs;

// Text and graphic invoices both take their names from here. When invoices are not signed, both
// names are empty, whatever the buyer's record and the run hold.
textmode::InvoiceChoices choicesFor(Host& host, const MarkedInvoicesRun& run, const Buyer& buyer) {
    const bool signs = signsInvoices(host);
    return {.duplicate = run.duplicate,
            .farmerStatement = run.farmerStatement,
            .receiver = signs ? buyer.receivingPerson : Text(),
            .issuer = signs ? run.issuer : Text()};
}

/// A receipt is printed once and plain, whatever was chosen.
InvoiceComposition compositionOf(const Record& invoice, const MarkedInvoicesRun& run, const Buyer& buyer) {
    // Comes before the early return, so that the contractor is proposed for receipts too.
    invoice.host().printer.PROPONOWANYKONTRAHENTWYDRUKU(invoice[NAZWA_SKR]);
    if (invoice[LPARA]) return {};
    const textmode::InvoiceChoices choices = choicesFor(invoice.host(), run, buyer);
    return {.copies = std::max(run.copies, 1),
            .duplicate = choices.duplicate,
            .recipientPerson = choices.receiver,
            .issuingPerson = choices.issuer,
            .farmerStatement = choices.farmerStatement};
}

Batch batchOf(Host& host, const ListWindow& list, const MarkedInvoicesRun& run) {
    Batch batch{.mode = run.mode, .mailedNumber = MailedNumber::Stored};
    int marked = 0;
    forEachMarked(host, list, [&](const Area& row) {
        // Counts rows of other kinds as well: with one printable and one unprintable row marked,
        // the count is 2 and the PDF is not shown.
        ++marked;
        if (isPrintableInBatch(row[SYMBOL])) batch.items.push_back({row.key(), row[NAZWA_SKR], row.position()});
    });
    batch.showsPdf = marked == 1;
    batch.composition = [run](const Record& invoice, const Buyer& buyer) { return compositionOf(invoice, run, buyer); };
    // Moves the list's own area to the item's row and returns it, so the mail state goes to that
    // row and not to the separately queried invoice. The caller must restore the list's place
    // afterwards.
    batch.mailRecord = [rows = list.area(host)](const BatchItem& item) {
        rows.goTo(item.listRecord);
        return rows;
    };
    return batch;
}

/// Every invoice starts on a page of its own.
void printAsText(Host& host, const std::vector<BatchItem>& items, const MarkedInvoicesRun& run) {
    if (!host.characterPrinter.IGLOWASTART()) return;
    // Armed only once the job has started. Leaving by an exception abandons the job, also when
    // closing it fails, because the dismissal comes after the close.
    Finally abandon([&host] { host.characterPrinter.abandon(); });
    bool first = true;
    for (const BatchItem& item : items) {
        host.printer.PROPONOWANYKONTRAHENTWYDRUKU(item.contractor);
        Buyer buyer;
        if (!ranForBatch(host, item.key, [&] { buyer = lookUpBuyer(host, item.contractor); })) continue;
        const Query invoice(host, table::OBROTYD, byKey(item.key));
        if (!ranForBatch(invoice, table::OBROTYD, item.key) || !invoice.found()) continue;
        // Composed whole first, so that an invoice passed over leaves not even the page feed before it.
        std::optional<textmode::TrescFaktury> content;
        // The composing gets no key, so it has to run while the invoice queried above is current.
        const auto compose = [&] { content = composeTextInvoice(host, choicesFor(host, run, buyer)); };
        if (!ranForBatch(host, item.key, compose)) continue;
        // The first invoice printed gets no page feed, and each later one gets it in front. Since
        // this comes after the checks, an invoice passed over does not use up the first turn.
        if (!std::exchange(first, false)) host.characterPrinter.IGLOWANASTEPNASTRONA();
        DRUKARKAIGLOWADRUKUJ(host, *content, {.copies = std::max(run.copies, 1), .jobOpen = true});
    }
    host.characterPrinter.IGLOWAKONIEC();
    abandon.dismiss();
}

void printGraphically(Host& host, const Batch& batch) {
    RunOptions options{.preferredOrientation = host[DrukarkaOrientacjaFaktury],
                       .dialog = invoiceDialog(host),
                       .counting = Counting::OnlyAfterDialog};
    // A plain printer run leaves this unset. The lambda refers to the batch, which outlives the
    // call to printBatch below.
    if (isPdfOrMail(batch.mode)) options.prepareOutput = [&] { return prepareBatchOutput(host, batch.mode); };
    printBatch(host, batch, options);
}

}  // namespace

void forEachMarked(Host& host, const ListWindow& list, const std::function<void(const Area&)>& visit) {
    const SelectionGuard selection(host);
    const ListedArea rows(list.area(host));
    for (rows.goTop(); !rows.atEnd(); rows.skip()) {
        // The visitor must leave the area on this row, because skip goes on from wherever it
        // stands.
        if (list["zaznaczony"].isTrue()) visit(rows);
    }
}

void PRZEKAZDOWYSLANIA_WIELEFAKTUR(Host& host, const ListWindow& list) {
    // Gathered first, because the list may be filtered or ordered by the very state that is written.
    std::vector<int> records;
    forEachMarked(host, list, [&](const Area& row) { records.push_back(row.position()); });

    const Area rows = list.area(host);
    const RecordGuard place(rows);
    for (const int record : records) {
        rows.goTo(record);
        // A record that cannot be locked is passed over without a word, and the loop goes on with
        // the next.
        markToBeSent(rows);
    }
}

void DRUKUJFAKTURWIELETERAZ(Host& host, const ListWindow& list, const MarkedInvoicesRun& run) {
    const bool asText = run.mode == OutputMode::TextPrinter;
    // Checked before anything is queued or opened, so a wrong mode leaves no trace.
    if (!asText && run.mode != OutputMode::Printer && !isPdfOrMail(run.mode)) {
        throw Error("a batch has no output mode " + std::to_string(static_cast<int>(run.mode)));
    }
    const AreaGuard callersPlace(host);
    const RecordGuard listsPlace(list.area(host));
    // Queued before the sending starts, so that invoices not reached after an interruption stay
    // queued.
    if (run.mode == OutputMode::Mail) PRZEKAZDOWYSLANIA_WIELEFAKTUR(host, list);

    const Batch batch = batchOf(host, list, run);
    // Tests the printable items, so marking only documents of other kinds is refused just like
    // marking none.
    if (batch.items.empty()) return refuseEmptyBatch(host);
    if (asText) return printAsText(host, batch.items, run);
    printGraphically(host, batch);
}

}  // namespace selvane
