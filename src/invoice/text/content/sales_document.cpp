#include "invoice/text/content/sales_document.h"

#include <algorithm>

#include "platform/guards.h"

namespace selvane::textmode {
namespace {

DocumentKind kindOf(const Record& document) {
    const auto isOneOf = [symbol = document[SYMBOL].trimmed()](std::initializer_list<Text> symbols) {
        return std::ranges::find(symbols, symbol) != symbols.end();
    };
    const bool internal = isOneOf({"FW", "KFW"});
    return {
        .receipt = document[LPARA],
        .correction = isOneOf({"KFW", "KWZ", "KFA", "KRR", "KFZ"}),
        .standalone = isOneOf({"FA", "KFA"}),
        .advance = isOneOf({"FZ", "KFZ"}),
        .proForma = isOneOf({"FP"}),
        .farmer = isOneOf({"RR", "KRR"}),
        .internal = internal,
        .fromPurchase = internal && !document[FAKTURA_D].blank(),
        .margin = document.host().FUNKCJEMAGAZYNU.fakturaMarza(),
    };
}

Text monthAndYear(Host& host, Date date) {
    if (date.empty()) return {};
    return host.TXTTRANSLATE(host[Miesiace][date.month()].text()).trimmed() + " " + STRTRIM(date.year());
}

Date saleDay(const Record& document) {
    return document[DATA_DOST].empty() ? document[DATA_DOK] : document[DATA_DOST];
}

/// A line whose goods are not on file counts as a service.
bool sellsOnlyServices(const Record& document) {
    const Query lines(document.host(), table::OBROTYT, byKey(document.key()));
    for (const Record& line : lines.fromHere()) {
        const Query goods(document.host(), table::TOWAR, {MAGAZYN.is(line[MAGAZYN]), INDEX.is(line[INDEX])});
        if (goods[TOWAR]) return false;
    }
    return true;
}

Text saleDateOf(const Record& document, const DocumentKind& kind) {
    Host& host = document.host();
    if (host[DrukarkaDataFA] && (kind.standalone || sellsOnlyServices(document))) {
        return monthAndYear(host, document[DATA_DOK]);
    }
    return host.DTOCDRUK(kind.farmer ? document[DATA_DOK] : saleDay(document));
}

void readCorrected(SalesDocument& correction) {
    Host& host = correction.host();
    const Query query(host, table::OBROTYD, byKey(correction.record.correctedKey()));
    // When the table cannot be asked, the correction's own dates stand in.
    const Record& dated = query.ran() ? static_cast<const Record&>(query) : correction.record;
    const bool byMonth = correction.kind.standalone && host[DrukarkaDataFA];
    correction.corrected = {
        .number = query.found() ? host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed() : Text(),
        .date = host.DTOCDRUK(dated[DATA_FAKT]),
        .saleDate = byMonth ? monthAndYear(host, saleDay(dated)) : host.DTOCDRUK(saleDay(dated)),
    };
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

BankAccount bankAccount(Host& host, const Text& number) {
    if (number.blank()) return {};
    const Query account(host, table::KONTAB, {KONTO.is(number)});
    return {.number = number, .bank = account[BANK].trimmed(), .swift = account[SWIFT].trimmed()};
}

CopyMarking copyMarking(const Host& host) {
    const Value setting = host[DrukowanaFakturaOryginalKopia].value();
    for (const CopyMarking marking : {CopyMarking::Original, CopyMarking::Copy, CopyMarking::None}) {
        if (setting == Value(marking)) return marking;
    }
    return CopyMarking::OriginalAndCopy;
}

}  // namespace selvane::textmode
