/*
 * Warns when the number just before the current invoice's is missing from its series, once for the
 * same document in a row.
 */
#include "host/services/numbering.h"

#include "host/services/backing_fields.h"
#include "platform/guards.h"

namespace selvane::standin::business {
namespace {

bool exists(Host& host, const DocumentKey& key) {
    return Query(host, table::OBROTYD, byKey(key)).found();
}

// Looks for a lower number with the same year, symbol and month.
bool seriesBeganBefore(Host& host, const DocumentKey& key) {
    const Query series(host, table::OBROTYD, {ROK.is(key.year), SYMBOL.is(key.symbol), MIESIAC.is(key.month)});
    for (const Record& document : series.fromHere()) {
        if (document[NUMER] < key.number) return true;
    }
    return false;
}

}  // namespace

void Numbering::sprawdzCzyZachowanaCiaglosc() {
    const Lenient invoice = Lenient::current(host_);
    if (invoice[FAKTURA].blank() || invoice.key() == lastChecked_) return;
    // Remembered before the checks, so the later passes of a printout stop above whatever the
    // outcome.
    lastChecked_ = invoice.key();
    DocumentKey previous = lastChecked_;
    --previous.number;
    // For number 5 it warns if 4 is missing and 3 exists; if nothing precedes 4, the series simply
    // began at 5.
    if (previous.number < 1 || exists(host_, previous) || !seriesBeganBefore(host_, previous)) return;
    host_.messages.POWIADOMIENIE("Nie zachowano ciągłości numeracji: brak dokumentu " +
                                 host_.FUNKCJEMAGAZYNU.PelenNumer(previous) + ".");
}

}  // namespace selvane::standin::business
