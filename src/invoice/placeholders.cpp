/*
 * Fills a replacer with the texts of one sales document, its issuer and its buyer. The entry
 * function at the end takes the selected area once and passes it, or a field of it, to one helper
 * for each group of keys. Most values are registered as finished text, some as lambdas that run
 * later. The company's bank account travels from the helper that reads the company to the one for
 * the terms, which falls back on it.
 */
#include "invoice/placeholders.h"

#include "common/document_query.h"
#include "common/invoice_names.h"
#include "common/multiline.h"
#include "common/parties/party_texts.h"
#include "invoice/attachments/unpaid_invoices.h"

namespace selvane {
namespace {

// Each pair gives the older spelling first and then the key that a helper below fills, so a key
// renamed there must be renamed here too.
void addOlderKeys(ZAMIENZMIENNE& replacer) {
    replacer.alias("$miesiac+1$", "%miesiac+1%");
    replacer.alias("$miesiac$", "%miesiac%");
    replacer.alias("$miesiac-1$", "%miesiac-1%");
    replacer.alias("$miesiac_rok_sprzedazy$", "%miesiacRokSprzedazy%");
    replacer.alias("$data_faktury$", "%dataFaktury%");
    replacer.alias("$data_sprzedazy$", "%dataSprzedazy%");
}

/// All follow the invoice's date, also the two that speak of the sale. The year never rolls over with the month.
void addPeriod(Host& host, ZAMIENZMIENNE& replacer, Date date) {
    const Text year = STRTRIM(date.year());
    // Adding 11 keeps the sum from going negative and the result within 1 to 12: January with -1
    // gives (1 - 1 + 11) % 12 + 1 = 12, and December with +1 gives (12 + 1 + 11) % 12 + 1 = 1.
    const auto month = [&](int shift) { return (date.month() + shift + 11) % 12 + 1; };
    const auto monthName = [&](int shift) { return host[Miesiace][month(shift)].text().lower(); };
    // The value is an argument, so it is worked out even for an empty date and only then replaced
    // by "".
    const auto ifDated = [&](const Text& key, const Text& value) {
        replacer.Zmieniaj(key, date.empty() ? Text() : value);
    };

    replacer.Zmieniaj("%rok%", year);
    ifDated("%miesiac+1%", STRZERO(month(+1), 2));
    ifDated("%miesiac%", STRZERO(month(0), 2));
    ifDated("%miesiac-1%", STRZERO(month(-1), 2));
    ifDated("%miesiacSlownie+1%", monthName(+1));
    ifDated("%miesiacSlownie%", monthName(0));
    ifDated("%miesiacSlownie-1%", monthName(-1));
    // In lower case and untranslated, unlike the result of monthAndYear.
    ifDated("%miesiacRokSprzedazy%", monthName(0) + " " + year);
    ifDated("%kwartalRokSprzedazy%", host.ROZLICZENIEKWARTALNE.KwartalSlownie(month(0)) + " kwartał " + year);
    replacer.Zmieniaj("%dzien%", STRZERO(date.day(), 2));
}

void addDocument(Host& host, ZAMIENZMIENNE& replacer, const Record& document) {
    // Copied into the lambdas below, so that they do not need the area to stay on this document.
    // The host is held by reference and must still exist when they run.
    const DocumentKey key = document.key();
    replacer.Zmieniaj("%faktura%", [&host, key] { return STWORZNAZWEFAKTURYMAIL(host, key).trimmed(); });
    replacer.Zmieniaj("%numer%", document[FAKTURA].trimmed());
    replacer.Zmieniaj("%podpis%", [&host] { return host.core.mailSignature().value_or(Text()); });
    replacer.Zmieniaj("%niezaplaconeFaktury%",
                      [&host, key] { return PODZIELHASHEMNALINIE(DrukFakturaZap::buduj(host, key)); });
    replacer.Zmieniaj("%dataFaktury%", DTOC(document[DATA_FAKT]));
    // The sale's date is DATA_DOK here, while saleDay prefers a filled DATA_DOST.
    replacer.Zmieniaj("%dataSprzedazy%", DTOC(document[DATA_DOK]));
}

Text taxNumber(const Record& party) {
    const Text prefix = party[NIP_KOD].trimmed();
    // The blank is added only behind a prefix: "PL" and "123" give "PL 123", and without a prefix
    // the result is "123".
    return (prefix.empty() ? prefix : prefix + " ") + party[NIP].trimmed();
}

/// The blank after the street is always there.
Text address(const Text& street, const Text& postcode, const Text& town) {
    return street.trimmed() + " " + parties::joinFilled({postcode, town}, " ");
}

/// Gives the company's bank account.
Text addCompany(Host& host, ZAMIENZMIENNE& replacer) {
    const OpenTable company(host, table::FIRMA);
    const Text street = company[ULICA].trimmed() + " " + parties::houseAndFlat(company);
    replacer.Zmieniaj("%nazwaWystawiajacego%", onOneLine(company[NAZWAPELNA]));
    replacer.Zmieniaj("%nipWystawiajacego%", taxNumber(company));
    replacer.Zmieniaj("%adresWystawiajacego%", address(street, company[KOD], company[MIEJSCOWOS]));
    // Returned as stored; addTerms trims it after choosing between the two accounts.
    return company[KONTO];
}

void addBuyer(Host& host, ZAMIENZMIENNE& replacer, const Text& shortName) {
    // A side effect beyond the placeholders: the printer is told the contractor as well.
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(shortName);
    const NeededQuery buyer(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    replacer.Zmieniaj("%nazwaNabywcy%", onOneLine(buyer[NAZWA_PEL]));
    replacer.Zmieniaj("%nipNabywcy%", taxNumber(buyer));
    replacer.Zmieniaj("%adresNabywcy%", address(buyer[ADRES], buyer[KOD], buyer[MIASTO]));
    // The receiver comes from the O_ fields of the same KLIENT record, so one query serves both
    // parties.
    replacer.Zmieniaj("%nazwaOdbiorcy%", onOneLine(buyer[O_NAZWA]));
    replacer.Zmieniaj("%adresOdbiorcy%", address(buyer[O_ADRES], buyer[O_KOD], buyer[O_MIASTO]));
    replacer.Zmieniaj("%uwagiKontrahenta%", buyer[OPIS].trimmed());
}

void addTerms(Host& host, ZAMIENZMIENNE& replacer, const Record& document, const Text& companyAccount) {
    FunkcjeMagazynu& documents = host.FUNKCJEMAGAZYNU;
    replacer.Zmieniaj("%przedstawiciel%",
                      [&documents, code = document[PRZED_HAND]] { return documents.przedstawicielHandlowy(code); });
    // An amount in grosze keeps both of its decimals, as the document's field does: "12.50".
    replacer.Zmieniaj("%funduszPromocji%",
                      [&documents, key = document.key()] { return decimalText(documents.funduszPromocji(key), 2); });
    replacer.Zmieniaj("%formaPlatnosci%", host.TXTTRANSLATE(document[ZAPLATA].trimmed()));
    replacer.Zmieniaj("%terminPlatnosci%", host.DTOCDRUK(document[TERMIN]));
    replacer.Zmieniaj("%wartoscFaktury%", host.ZLOTY(document[WARTOSC_F]));
    // Called at once and not in a lambda: it takes no key, so a later call could not be told which
    // document is meant.
    replacer.Zmieniaj("%wartoscRozrachunku%", decimalText(host.FUNKCJEROZLICZENIA.wartoscRozrachunku(true), 2));
    replacer.Zmieniaj("%numerKonta%", NVL(document[KONTO], companyAccount).trimmed());
    // Trimmed before NVL, so that a currency of blanks counts as empty and gives way to "PLN".
    replacer.Zmieniaj("%waluta%", NVL(document[WALUTA].trimmed(), "PLN"));

    // Not every document area has UWAGI. OPIS is tried in its place, and if that is missing too,
    // the key is not registered here.
    const Field<Text>& remarks = document.has(UWAGI) ? UWAGI : OPIS;
    if (document.has(remarks)) replacer.Zmieniaj("%uwagiFaktury%", document[remarks].trimmed());
}

}  // namespace

void FAKTURAUZUPELNIJZMIENNE(Host& host, ZAMIENZMIENNE& replacer) {
    // Bound before the helpers run, because they open and query other tables while this document's
    // fields are still to be read.
    const Area document = Area::selected(host);
    addOlderKeys(replacer);
    addPeriod(host, replacer, document[DATA_FAKT]);
    addDocument(host, replacer, document);
    const Text companyAccount = addCompany(host, replacer);
    addBuyer(host, replacer, document[NAZWA_SKR]);
    addTerms(host, replacer, document, companyAccount);
}

}  // namespace selvane
