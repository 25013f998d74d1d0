/*
 * Sets up the paper and the dialog of a run, sorts symbols into kinds by comparing them with fixed
 * lists, and reads a contractor's fields from KLIENT.
 */
#include "invoice/runs/basics.h"

#include <algorithm>

#include "common/document_query.h"

namespace selvane::runs {
namespace {

bool isOneOf(const Text& symbol, std::initializer_list<const char*> symbols) {
    return std::ranges::any_of(symbols, [&](const char* candidate) { return sameKey(symbol, candidate); });
}

}  // namespace

Paper setUpInvoicePaper(Host& host) {
    // Read once and returned, so that the caller can open its job with the same paper that the
    // field was set up for.
    const Paper paper = host.printer.DRUKARKAPAPERSIZE();
    host.printer.PRZYGOTUJPOLEWYDRUKU(paper, {.ownTopMargin = true});
    return paper;
}

PrinterDialog invoiceDialog(Host& host) {
    // A setting of 0 or 1 leaves the transfer form out; 2 or more includes it.
    return {.transferForm = host[DrukujPrzelewNaFakturze] > 1, .invoice = true};
}

bool isPrintableInBatch(const Text& symbol) {
    return isOneOf(symbol, {"WZ", "KWZ", "WZ+", "FA", "KFA", "FW", "KFW", "RR", "KRR", "FP", "FZ", "KFZ"});
}

bool isFarmerInvoice(const Text& symbol) {
    return isOneOf(symbol, {"RR", "KRR"});
}

Buyer lookUpBuyer(Host& host, const Text& shortName) {
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    return Buyer{contractor[OSOBA_FAKT], contractor[EMAIL], contractor[NAZWA_PEL]};
}

}  // namespace selvane::runs
