/*
 * Fills a mail's placeholders with the data of the own company and of one contractor. The
 * company's record stays open throughout, since its account number is read last, after the
 * contractor's query. When `KLIENT` cannot be queried, `UnqueriedTable` leaves this code uncaught,
 * with the sender already registered and the account number not.
 */
#include "common/mail_placeholders.h"

#include "common/document_query.h"
#include "common/multiline.h"
#include "common/parties/party_texts.h"

namespace selvane {
namespace {

using parties::joinFilled;

/// Unlike on documents, the number keeps its dashes after a country prefix.
Text taxNumber(const Record& party) {
    const Text number = party[NIP].trimmed();
    // A code "PL" gives "PL 123-456-78-90"; a blank one leaves no leading space.
    return party[NIP_KOD].blank() ? number : party[NIP_KOD].trimmed() + " " + number;
}

void registerSender(ZAMIENZMIENNE& replacer, const Record& company) {
    const Text street = joinFilled({company[ULICA], parties::houseAndFlat(company)}, " ");
    replacer.Zmieniaj("%nazwaNadawcy%", onOneLine(company[NAZWAPELNA]));
    replacer.Zmieniaj("%nipNadawcy%", taxNumber(company));
    replacer.Zmieniaj("%adresNadawcy%", street + " " + parties::postcodeAndTown(company));
}

void registerRecipient(Host& host, ZAMIENZMIENNE& replacer, const Text& shortName) {
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    // A contractor that is not in `KLIENT` is no error: the recipient's three placeholders are
    // simply not registered, and the caller continues.
    if (!contractor.found()) return;
    const Text town = joinFilled({contractor[KOD], contractor[MIASTO]}, " ");
    replacer.Zmieniaj("%nazwaOdbiorcy%", onOneLine(contractor[NAZWA_PEL]));
    replacer.Zmieniaj("%nipOdbiorcy%", taxNumber(contractor));
    replacer.Zmieniaj("%adresOdbiorcy%", contractor[ADRES].trimmed() + " " + town);
}

}  // namespace

void FIRMAIKONTRAHENTUZUPELNIJDOMAILA(Host& host, ZAMIENZMIENNE& replacer, const Text& shortName) {
    const OpenTable company(host, table::FIRMA);
    registerSender(replacer, company);
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(shortName);
    registerRecipient(host, replacer, shortName);
    replacer.Zmieniaj("%numerKonta%", company[KONTO].trimmed());
}

}  // namespace selvane
