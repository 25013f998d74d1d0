#include "invoice/runs/basics.h"

#include <algorithm>

#include "platform/guards.h"

namespace selvane::runs {
namespace {

bool isOneOf(const Text& symbol, std::initializer_list<const char*> symbols) {
    return std::ranges::any_of(symbols, [&](const char* candidate) { return sameKey(symbol, candidate); });
}

}  // namespace

Paper setUpInvoicePaper(Host& host) {
    const Paper paper = host.printer.DRUKARKAPAPERSIZE();
    host.printer.PRZYGOTUJPOLEWYDRUKU(paper, {.ownTopMargin = true});
    return paper;
}

PrinterDialog invoiceDialog(Host& host) {
    return {.transferForm = host[DrukujPrzelewNaFakturze] > 1, .invoice = true};
}

bool isPrintableInBatch(const Text& symbol) {
    return isOneOf(symbol, {"WZ", "KWZ", "WZ+", "FA", "KFA", "FW", "KFW", "RR", "KRR", "FP", "FZ", "KFZ"});
}

bool isFarmerInvoice(const Text& symbol) {
    return isOneOf(symbol, {"RR", "KRR"});
}

std::optional<Buyer> lookUpBuyer(Host& host, const Text& shortName) {
    const Query contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    if (!contractor.ran()) return std::nullopt;
    return Buyer{contractor[OSOBA_FAKT], contractor[EMAIL], contractor[NAZWA_PEL]};
}

}  // namespace selvane::runs
