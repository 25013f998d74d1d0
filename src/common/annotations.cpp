/*
 * Works out texts and one listing rule for sales and warehouse documents from the host's settings,
 * the document and the arguments. The functions do not depend on one another and keep nothing
 * between calls, so they may be called in any order.
 */
#include "common/annotations.h"

#include "common/document_names.h"
#include "platform/guards.h"

namespace selvane {
namespace {

bool showsReverseCharge(Host& host) {
    FunkcjeMagazynu& document = host.FUNKCJEMAGAZYNU;
    // The annotation is held back only when Faktura_OO is on and the document is also outside the
    // country; either one alone leaves it.
    return document.odwrotneObciazenie() && !(host[Faktura_OO] && document.pozaTerytoriumKraju());
}

}  // namespace

std::vector<Text> USTALDODATKOWYOPISNAFAKTURE(Host& host) {
    FunkcjeMagazynu& document = host.FUNKCJEMAGAZYNU;
    // The texts come out in the order of these tests, and several may apply at once. The margin
    // scheme's wording is the host's description, not a fixed text.
    std::vector<Text> annotations;
    if (host.FUNKCJEKSIEGOWE.metodaKasowa()) annotations.emplace_back("Metoda kasowa");
    if (document.fakturaMarza()) annotations.push_back(host.application.pobierzOpis(Area::selected(host)[FAKTURAT]));
    if (document.samofakturowanie()) annotations.emplace_back("Samofakturowanie");
    if (showsReverseCharge(host)) annotations.emplace_back("Odwrotne obciążenie");
    if (document.mechanizmPodzielonejPlatnosci()) annotations.emplace_back("Mechanizm podzielonej płatności");
    return annotations;
}

bool DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO(Host& host, const DocumentKey& key, LineChanges changes) {
    if (host[lFakturaDrukujWszystkiePozycjeFakturKorygujacych]) return true;
    const Query lines(host, table::OBROTYT, byKey(key));
    // One changed line settles it, and the rest are not read. With no lines at all the answer is
    // true, as when none changed.
    for (const Record& line : lines.fromHere()) {
        if (isChanged(line, changes)) return false;
    }
    return true;
}

Text DRUKFAKTURAUSTALNAZWEODBIORCY(Host& host, ReceivedDocument document) {
    Text recipient = host.TXTTRANSLATE("Odbiorca");
    if (!host[DrukujOdbiorcaFakturyRachunku]) return recipient;
    const Text name = document.receipt
                          ? "paragonu"
                          : DRUKMFAKTURANAZWAFAKTURY(host, GrammaticalCase::Genitive, document.date).lower();
    // The two words are translated separately, so the lower-case name, such as "faktury", is a
    // text to translate by itself.
    return recipient + " " + host.TXTTRANSLATE(name);
}

Text DRUKFAKTURAZASTOSOWANOKURS(Host& host, const ExchangeRate& rate) {
    Text line = host.TXTTRANSLATE("Zastosowano kurs") + " " + STRTRIM(host.WALUTA.przelicznik(rate.currency)) + " " +
                rate.currency.trimmed() + " = " + decimalText(rate.rate, 4) + " PLN";
    if (rate.table.blank()) return line;
    return line + " (" + host.TXTTRANSLATE("Tabela") + " " + rate.table.trimmed() + " " + host.TXTTRANSLATE("z dnia") +
           " " + DTOC(rate.tableDate) + ")";
}

}  // namespace selvane
