#include "invoice/runs/batch.h"

#include "common/document_query.h"
#include "common/invoice_names.h"
#include "platform/guards.h"

namespace selvane::runs {
namespace {

/// An item of the batch, and what the counting pass has found out about it.
struct CountedItem : BatchItem {
    CopyPages pages;
};

/// Whether the invoice is there and can be composed whole. Every query of it is run here, before the passes, so that
/// one which cannot be run passes the invoice over with nothing of it printed, and in every pass alike.
bool composable(Host& host, const BatchItem& item) {
    if (!ranForBatch(host, item.key, [&] { lookUpBuyer(host, item.contractor); })) return false;
    const Query invoice(host, table::OBROTYD, byKey(item.key));
    if (!ranForBatch(invoice, table::OBROTYD, item.key) || !invoice.found()) return false;
    return ranForBatch(host, item.key, [&] { queryInvoice(host, {}); });
}

std::vector<CountedItem> existing(Host& host, const std::vector<BatchItem>& items) {
    std::vector<CountedItem> found;
    for (const BatchItem& item : items) {
        if (composable(host, item)) found.push_back({item});
    }
    return found;
}

/// The printer library counts to the last page of the longest invoice, but each must show its own: "Strona 1/1".
void compose(Host& host, CountedItem& item, InvoiceComposition composition) {
    composition.counted = item.pages;
    CopyPages pages = DRUKUJMFAKTURETERAZSAMAFAKTURA(host, composition);
    if (host[StronaMaksLiczTeraz]) item.pages = std::move(pages);
}

/// One pass over the invoices, in a job of its own.
class BatchPass {
public:
    BatchPass(Host& host, const Batch& batch)
        : host_(host),
          batch_(batch),
          // PDF may also have been chosen in the printer dialog.
          oneToADocument_(isPdfOrMail(batch.mode) || host[lDrukPDF]),
          limit_(oneToADocument_ ? 1 : host[DrukarkaMaksEgzemplarzyNaRaz]) {}

    Paper print(std::vector<CountedItem>& items);

private:
    bool printInvoice(CountedItem& item, bool lastOfBatch);
    void startDocument(const BatchItem& item, const Buyer& buyer);
    Area mailRecordOf(const BatchItem& item, const Area& invoice) const;
    bool send(const SendingLock& sending);

    Host& host_;
    const Batch& batch_;
    bool oneToADocument_;
    int limit_;
    Paper paper_;
    bool documentOpen_ = false;
    int invoicesInDocument_ = 0;
};

Paper BatchPass::print(std::vector<CountedItem>& items) {
    if (!batch_.showsPdf) host_.set(lDrukPDFPokazujPDF, false);
    paper_ = setUpInvoicePaper(host_);
    openJob(host_, paper_);
    // A printer's first document is opened before its first invoice, without a name of its own; only the documents
    // that later invoices start are named after them.
    documentOpen_ = !oneToADocument_;
    if (documentOpen_) openDocument(host_);

    for (CountedItem& item : items) {
        if (!printInvoice(item, &item == &items.back())) break;
    }
    closeJob(host_);
    return paper_;
}

/// False when the batch is to stop.
bool BatchPass::printInvoice(CountedItem& item, bool lastOfBatch) {
    Buyer buyer;
    if (!ranForBatch(host_, item.key, [&] { buyer = lookUpBuyer(host_, item.contractor); })) return true;
    const Query invoice(host_, table::OBROTYD, byKey(item.key));
    if (!ranForBatch(invoice, table::OBROTYD, item.key) || !invoice.found()) return true;
    // Locked before anything of the invoice is drawn, since a document once begun is sent when it ends.
    const bool sends = batch_.mode == OutputMode::Mail && isFinalPass(host_);
    const SendingLock sending(sends ? mailRecordOf(item, invoice) : Area(host_, 0), item.key, sends);
    if (sending.refused()) return true;
    if (!documentOpen_ || invoicesInDocument_ >= limit_) startDocument(item, buyer);
    ++invoicesInDocument_;

    InvoiceComposition composition = batch_.composition(invoice, buyer);
    composition.paper = paper_;
    composition.sharedJob = true;
    composition.lastDocument = lastOfBatch || invoicesInDocument_ >= limit_;
    composition.pdfOrMail = oneToADocument_;
    compose(host_, item, composition);
    return !sends || send(sending);
}

Area BatchPass::mailRecordOf(const BatchItem& item, const Area& invoice) const {
    return batch_.mailRecord ? batch_.mailRecord(item) : invoice;
}

void BatchPass::startDocument(const BatchItem& item, const Buyer& buyer) {
    if (documentOpen_) host_.printer.DRUKARKAKONIEC(*host_[PrzestrzenDruku]);
    setInvoiceMessage(host_, buyer, batch_.mailedNumber);
    openDocument(host_, STWORZNAZWEDRUKUFAKTURY(host_, item.key, item.contractor));
    documentOpen_ = true;
    invoicesInDocument_ = 0;
}

bool BatchPass::send(const SendingLock& sending) {
    host_.printer.DRUKARKAKONIECTYLKOWYSLIJ();
    documentOpen_ = false;
    sending.storeResult();
    if (host_[nDrukPDFRezultatWyslania] != SENDMAILREZULTATWYSYLKI::Przerwany) return true;

    host_.messages.POWIADOMIENIE(
        "Przerwano wysyłanie faktur.\r\r"
        "Faktury zostały zaznaczone do wysłania i można je wysłać w oknie wysyłania faktur.");
    return false;
}

}  // namespace

bool prepareBatchOutput(Host& host, OutputMode mode) {
    if (mode == OutputMode::Pdf) return preparePdf(host, {.batch = true});
    setMailMessage(host, {});
    return preparePdf(host, {.mail = true});
}

void printBatch(Host& host, const Batch& batch, const RunOptions& options) {
    const ScopedSetting oneJob(host, DrukujFaktureCalaOdRazu, true);
    std::vector<CountedItem> items = existing(host, batch.items);
    runPasses(host, options, [&] { return BatchPass(host, batch).print(items); });
}

void refuseEmptyBatch(Host& host) {
    host.messages.NIEPOWODZENIE("Zaznacz przynajmniej jedną fakturę, aby móc wykonać wydruk.");
}

}  // namespace selvane::runs
