/*
 * Gathers from the selected record the facts that the other parts of the invoice share.
 * SalesDocument::current fills in the document's own data first; for a correction, readCorrected
 * then looks up the corrected document and replaces the date that decides the rates. soldWithVat()
 * reads that date, so its answer holds only after this step.
 */
#include "invoice/text/content/sales_document.h"

#include "common/document_query.h"

namespace selvane::textmode {
namespace {

Text saleDateOf(const Record& document, const DocumentKind& kind) {
    Host& host = document.host();
    // The month replaces the day only if the setting is on and the document is standalone or sells
    // nothing but services.
    if (host[DrukarkaDataFA] && (kind.standalone || sellsOnlyServices(document))) {
        return monthAndYear(host, document[DATA_DOK]);
    }
    return host.DTOCDRUK(kind.farmer ? document[DATA_DOK] : saleDay(document));
}

/// The corrected invoice's month of sale: its name untrimmed, and the year as `STR` writes it, ten places wide.
Text correctedMonth(Host& host, Date day) {
    // An empty date has no month with which to index Miesiace.
    if (day.empty()) return {};
    return host.TXTTRANSLATE(host[Miesiace][day.month()].text()) + " " + STR(day.year());
}

void readCorrected(SalesDocument& correction) {
    Host& host = correction.host();
    const NeededQuery query(host, table::OBROTYD, byKey(correction.record.correctedKey()));
    const Record& dated = query;
    const bool byMonth = correction.kind.standalone && host[DrukarkaDataFA];
    // NumerFaktury takes no key, so it is called while the query on the corrected document is
    // open.
    correction.corrected = {
        .number = query.found() ? host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed() : Text(),
        .date = host.DTOCDRUK(dated[DATA_FAKT]),
        .saleDate = byMonth ? correctedMonth(host, saleDay(dated)) : host.DTOCDRUK(saleDay(dated)),
    };
    // If the corrected document is not found, the correction's own invoice date decides the rates.
    correction.rates.date = query.found() ? query[DATA_DOK] : correction.record[DATA_FAKT];
}

}  // namespace

SalesDocument SalesDocument::current(Host& host) {
    const Record record = Area::selected(host);
    const DocumentKind kind = kindOf(record);
    SalesDocument document{
        .record = record,
        .kind = kind,
        .side = pricesOf(record[CENA_BRT]),
        .rates = {.date = record[DATA_DOK], .transactionType = record[TYP_FAKT], .country = host.KONTRAHENT.kraj()},
        .taxedAbroad = !host.FUNKCJEKSIEGOWE.krajOpodatkowaniaPozaPolska().blank(),
        .saleDate = saleDateOf(record, kind),
    };
    if (kind.correction) readCorrected(document);
    return document;
}

}  // namespace selvane::textmode
