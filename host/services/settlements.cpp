/*
 * Works out what is owed on documents: the single-value methods read the host's current record at
 * each call, while the schedule queries the documents of one short name, keeps the unpaid sales
 * and turns each into a receivable in złoty.
 */
#include "host/services/settlements.h"

#include <algorithm>

#include "host/services/backing_fields.h"
#include "platform/guards.h"

namespace selvane::standin::business {
namespace {

bool isUnpaidSale(const Lenient& document) {
    // Symbols are compared at three characters, so "FA" is looked up as "FA " and a bare "F"
    // matches nothing.
    const Text salesSymbols = "FA |KFA|FA+|WZ |KWZ|WZ+|FZ |KFZ";
    return salesSymbols.contains(document[SYMBOL].paddedRight(3)) && !document[FAKTURA].blank() &&
           !sameAmount(document[WARTOSC_F], document[WARTOSC_Z]);
}

// Amount and payment are both converted at the invoice's own KURS, so they stay comparable.
Receivable receivableOf(Host& host, const Lenient& invoice) {
    const auto inZloty = [&](double amount) {
        return host.WALUTA.obca(invoice[WALUTA]) ? host.KURSY.przelicz(amount, invoice[KURS], invoice[WALUTA]) : amount;
    };
    return {.number = invoice[FAKTURA],
            .date = invoice[DATA_FAKT],
            .amount = inZloty(invoice[WARTOSC_F]),
            .due = invoice[TERMIN],
            .paid = inZloty(invoice[WARTOSC_Z])};
}

}  // namespace

double Settlements::wartoscRozrachunku(bool ofSalesDocument) {
    return Lenient::current(host_)[ofSalesDocument ? WARTOSC_F : BRUTTO];
}

double Settlements::zaplacono() {
    return Lenient::current(host_)[WARTOSC_Z];
}

double Settlements::doZaplaty() {
    // Rounding removes the binary residue of the subtraction before `nieRozliczony` tests for
    // zero.
    return ZAOKRAGLIJ(Lenient::current(host_)[BRUTTO] - zaplacono());
}

std::vector<Receivable> Settlements::przygotujTerminarzNaleznosciWPamieci(const Text& shortName) {
    std::vector<Receivable> unpaid;
    const Query documents(host_, table::OBROTYD, {NAZWA_SKR.is(shortName)});
    for (const Record& record : documents.fromHere()) {
        const Lenient document(record);
        if (isUnpaidSale(document)) unpaid.push_back(receivableOf(host_, document));
    }
    // Equal due dates keep the query's order.
    std::ranges::stable_sort(unpaid, {}, &Receivable::due);
    return unpaid;
}

}  // namespace selvane::standin::business
