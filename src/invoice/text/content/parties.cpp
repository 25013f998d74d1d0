/*
 * Writes the text blocks of the parties to an invoice: the seller, a separate issuer, the buyer
 * and a separate recipient. Each method reads the company's or the contractor's record and passes
 * its fields through a BlockWriter, which titles one block of TrescFaktury and appends lines to
 * it. The two RR methods change the sides, so that the farmer fills the seller's block and the
 * company the buyer's. A block's title is replaced but its lines are added to, so each block
 * should be filled once for a printout.
 */
#include "common/document_query.h"
#include "common/parties/party_texts.h"
#include "invoice/text/content/invoice_content.h"
#include "invoice/text/content/sales_document.h"
#include "platform/guards.h"

namespace selvane::textmode {
namespace {

using parties::joinFilled;

/// Appends trimmed lines to a block.
class BlockWriter {
public:
    // Sets the translated title at once, before a line is written. It keeps a reference to the
    // block's lines, so the block must outlive the writer.
    BlockWriter(Host& host, Block& block, const Text& title) : host_(host), lines_(block.lines) {
        block.title = host.TXTTRANSLATE(title);
    }

    // A blank text still takes up a line here, which optionalLine avoids.
    void line(const Text& text) { lines_.push_back(text.trimmed()); }
    void optionalLine(const Text& text) {
        if (!text.blank()) line(text);
    }
    /// Nothing for a blank value.
    void labelled(const Text& label, const Text& value) { optionalLine(labelledText(label, value)); }

    void country(const Record& contractor) {
        if (!contractor[KRAJ].blank()) line(host_.TXTTRANSLATE(contractor[KRAJ].trimmed()));
    }
    void bracketedName(const Text& name) {
        if (host_[NaFADrukujSkroconaNazwe]) line("[" + name.trimmed() + "]");
    }
    // The Swift code depends on the bank's name and is left out with it, while the account number
    // stands for itself. If only the Swift code is blank, line() trims the three spaces before it.
    void account(const BankAccount& account) {
        if (!account.bank.blank()) {
            line(labelledText("Bank", account.bank) + "   " + labelledText("Swift", account.swift));
        }
        labelled("Konto", account.number);
    }

private:
    Text labelledText(const Text& label, const Text& value) const {
        return parties::labelledValue(host_, Captions::Translated, label, value);
    }

    Host& host_;
    Lines& lines_;
};

/// "00-001 Miasto, Ulica 5/2"; with a post office "Wieś, Ulica 5/2  00-001 Poczta".
Text ownAddress(const Record& company, const Text& beforeStreet) {
    // With a post office the postcode belongs to the office, so it moves from the front of the
    // address to the end.
    const bool withPostOffice = company[DR_POCZTA];
    const Text place = withPostOffice ? company[MIEJSCOWOS] : parties::postcodeAndTown(company);
    // The space before the house number is added even when there is no number, so an address
    // without data is blank but not empty; test it with blank().
    Text line = joinFilled({place, company[ULICA]}, beforeStreet) + " " + company[NRDOMU].trimmed();
    if (!company[NRLOKALU].blank()) line += "/" + company[NRLOKALU].trimmed();
    if (withPostOffice) line += "  " + company[KOD].trimmed() + " " + company[POCZTA].trimmed();
    return line;
}

/// The country prefix is shown, and the dashes dropped, only on transactions that are not domestic.
Text ownTaxNumber(const Record& company, int transactionType) {
    // An empty result makes labelled() leave out the whole line, label included.
    if (company.host()[saved(lFakturaUkryjNIPFirmyNaWydruku)]) return {};
    if (transactionType == 0 || company[NIP_KOD].blank()) return company[NIP];
    // For example, "PL" and "111-222-33-44" give "PL 1112223344"; a domestic transaction, type 0,
    // prints "111-222-33-44".
    return (company[NIP_KOD] + " " + company[NIP]).replaced("-", "");
}

/// The comma stands also when no street follows it.
Text placeThenStreet(const Text& place, const Text& street) {
    // With a blank street the text ends in a comma and a space, and optionalLine trims the space.
    return place.blank() ? street : place.trimmed() + ", " + street.trimmed();
}

/// Looks a contractor up, and tells the printer library whom the printout is for.
NeededQuery addressee(Host& host, const Text& shortName) {
    // This happens at each lookup, also when KontrahentOdbiorca then finds no separate recipient.
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(shortName);
    return {host, table::KLIENT, {NAZWA_SKR.is(shortName)}};
}

void writeIdentityDocument(BlockWriter& block, const Record& farmer) {
    // Without a number the date and the issuing authority are left out too, even if they are
    // filled.
    if (farmer[DOWOD].blank()) return;
    block.labelled("Nr dokumentu", farmer[DOWOD]);
    if (!farmer[DOWOD_DATA].empty()) block.labelled("Data wydania", DTOC(farmer[DOWOD_DATA]));
    block.labelled("Wydany przez", farmer[DOWOD_ORG]);
}

}  // namespace

void TrescFaktury::Firma(Host& host, const Text& title, int transactionType, BankAccount account) {
    BlockWriter block(host, aFirma, title);
    const OpenTable company(host, table::FIRMA);
    block.line(company[NAZWAPELNA]);
    block.line(ownAddress(company, ", "));
    block.optionalLine(company[TELEFON]);
    block.labelled("NIP", ownTaxNumber(company, transactionType));
    block.labelled("KRS", company[KRS]);
    for (const Text& line : parties::Registrations(company).labelled(Captions::Translated)) block.optionalLine(line);
    // The caller's account takes precedence. Without a number it is replaced whole, so its bank
    // and Swift code never stand beside the company's own number.
    if (account.number.blank()) account = bankAccount(host, company[KONTO]);
    block.account(account);
    block.labelled("Adres e-mail", company[EMAIL]);
    block.labelled("Adres korespondencyjny", company[ADRES_KOR].replaced("#", ""));
}

void TrescFaktury::FirmaWystawca(Host& host, const Text& title) {
    const OpenTable company(host, table::FIRMA);
    // Tested before issuer() is called and a writer is made, so a company without this setting
    // gets neither a title nor lines.
    if (!company[M_WYSTAW]) return;
    BlockWriter block(host, issuer(), title);
    block.line(company[MW_NAZWA]);
    block.optionalLine(company[MW_ADRES1]);
    block.optionalLine(company[MW_ADRES2]);
}

// The company is the buyer here, so it goes into the contractor's block, with a space instead of a
// comma before the street and without the account and the registrations that Firma prints.
void TrescFaktury::FirmaJakoKontrahentRR(Host& host, const Text& title, int transactionType) {
    BlockWriter block(host, aKontrahent, title);
    const OpenTable company(host, table::FIRMA);
    block.line(company[NAZWAPELNA]);
    // Goes past the writer and is therefore not trimmed, but it keeps its place because the writer
    // appends to the same lines.
    if (const Text address = ownAddress(company, " "); !address.blank()) aKontrahent.lines.push_back(address);
    block.labelled("NIP", ownTaxNumber(company, transactionType));
    block.bracketedName(company[NAZWAPELNA]);
}

void TrescFaktury::Kontrahent(Host& host, const ContractorParty& buyer) {
    BlockWriter block(host, aKontrahent, buyer.title);
    const Text& key = buyer.shortName;
    // The record supplies the country, while the name and the address come from the KONTRAHENT
    // functions by the same short name.
    const NeededQuery contractor = addressee(host, key);

    block.line(host.KONTRAHENT.nazwa(key));
    block.optionalLine(placeThenStreet(host.KONTRAHENT.kodIMiejscowosc(key), host.KONTRAHENT.ulica(key)));
    block.country(contractor);
    block.labelled("NIP", parties::contractorTaxNumber(host, key, buyer.taxNumber));
    block.bracketedName(key);
}

void TrescFaktury::KontrahentOdbiorca(Host& host, const ContractorParty& buyer) {
    const NeededQuery contractor = addressee(host, buyer.shortName);
    if (contractor[O_NAZWA].blank()) {
        // The layout of the head tests this title and skips the block when it is blank. The block
        // still gets one empty line.
        aKontrahentOdbiorca.title = "";
        aKontrahentOdbiorca.lines.emplace_back();
        return;
    }
    BlockWriter block(host, aKontrahentOdbiorca, buyer.title);
    block.line(contractor[O_NAZWA]);
    block.optionalLine(
        placeThenStreet(joinFilled({contractor[O_KOD], contractor[O_MIASTO]}, " "), contractor[O_ADRES]));
}

void TrescFaktury::KontrahentJakoFirmaRR(Host& host, const ContractorParty& farmer) {
    BlockWriter block(host, aFirma, farmer.title);
    const Text& key = farmer.shortName;
    const NeededQuery contractor = addressee(host, key);

    block.line(host.KONTRAHENT.nazwa(key));
    // Unlike in Kontrahent, the address line is written even when it is blank, and the comma
    // depends on joinFilled.
    block.line(joinFilled({host.KONTRAHENT.kodIMiejscowosc(key), host.KONTRAHENT.ulica(key)}, ", "));
    block.country(contractor);
    block.optionalLine(contractor[TELEFON]);
    block.labelled("NIP", parties::contractorTaxNumber(host, key, farmer.taxNumber));
    block.labelled("PESEL", contractor[PESEL]);
    // No Swift code is given, so at most the bank and the number are printed, with no fallback to
    // another account.
    block.account({.number = contractor[KONTO], .bank = contractor[BANK]});
    writeIdentityDocument(block, contractor);
}

}  // namespace selvane::textmode
