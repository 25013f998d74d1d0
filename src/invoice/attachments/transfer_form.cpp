/*
 * Fills in a transfer or cash-deposit form for the selected document and draws it at a fixed place
 * on the invoice page. The constructor fills the form once; Drukuj then decides by the copy number
 * whether to draw it, and records that in lAktywny. PotrzebneMiejsce answers from the same flag,
 * so it has to be asked after Drukuj.
 */
#include "invoice/attachments/transfer_form.h"

#include <algorithm>

#include "common/document_query.h"
#include "common/multiline.h"
#include "common/parties/party_texts.h"
#include "invoice/attachments/payment.h"
#include "layout/canvas.h"

namespace selvane {
namespace {

// On the paper, in 0.1 mm.
constexpr Point formCorner{680, 1125};
constexpr double bandHeight = 1130;
constexpr double formScale = 0.95;

/// The values of `DrukujPrzelewNaFakturze`.
enum FormChoice { NoForm = 1, Transfer, CashDeposit, ByPayersAccount };
constexpr int captionedAsCopy = 3;

struct Party {
    Text nameAndAddress;
    Text account;
};

Text nameAndAddress(const Text& name, const Text& street, const Text& town, const Text& postcode) {
    const Text address = AJOIN({street, town.trimmed(), postcode.trimmed()}, " ").trimmed();
    return (onOneLine(name) + " " + address).trimmed();
}

Party ownCompany(const Record& document) {
    const OpenTable company(document.host(), table::FIRMA);
    const Text street = company[ULICA].trimmed() + " " + parties::houseAndFlat(company);
    return {nameAndAddress(company[NAZWAPELNA], street, company[MIEJSCOWOS], company[KOD]),
            NVL(document[KONTO], company[KONTO]).replaced(" ", "")};
}

// Also passes the contractor's short name to the printer object, so filling in a form has that
// side effect even when the company pays.
Party contractorOf(const Record& document) {
    document.host().printer.PROPONOWANYKONTRAHENTWYDRUKU(document[NAZWA_SKR]);
    const NeededQuery contractor(document.host(), table::KLIENT, {NAZWA_SKR.is(document[NAZWA_SKR])});
    return {nameAndAddress(contractor[NAZWA_PEL], contractor[ADRES].trimmed(), contractor[MIASTO], contractor[KOD]),
            contractor[KONTO]};
}

Text titleOf(const Record& document) {
    FunkcjeMagazynu& documents = document.host().FUNKCJEMAGAZYNU;
    const Text kind = sameKey(document[SYMBOL], "FP") ? "Faktura pro forma " : "Faktura ";
    Text plain = kind + documents.NumerFaktury().trimmed();
    if (!documents.mechanizmPodzielonejPlatnosci()) return plain;

    // For a split payment the title is coded: a VAT of 23 and the NIP "PL123-45" give
    // "/VAT/23,00/IDC/12345/INV/" and then the plain title.
    const Text vat = decimalText(WARTOSCPRZELEWUVAT(document), 2).replaced(".", ",");
    const Text taxNumber = document[NIP].replaced("-", "").replaced("PL", "").trimmed();
    return "/VAT/" + vat + "/IDC/" + taxNumber + "/INV/" + plain.trimmed();
}

PrzelewDowolneDane filledForm(const Record& document, bool companyPays) {
    Host& host = document.host();
    Party payee = ownCompany(document);
    Party payer = contractorOf(document);
    // The swap has to come before the account test below, which must look at the one who really
    // pays.
    if (companyPays) std::swap(payee, payer);

    const double amount = WARTOSCPRZELEWU(document);
    const int choice = host[DrukujPrzelewNaFakturze];
    // Choice 4 gives a transfer when the payer has an account and a cash deposit when not. Just
    // that second case fills amountInWords; a deposit chosen outright leaves it empty.
    const bool cashForLackOfAccount = choice == ByPayersAccount && payer.account.blank();
    return {
        .Waluta = host.WALUTA.obca(document[WALUTA]) ? document[WALUTA] : Text(),
        .Rodzaj = choice == CashDeposit || cashForLackOfAccount ? TransferKind::CashDeposit : TransferKind::Transfer,
        .Kwota = host.ZLOTY(amount).replaced(" ", ""),
        .Tytulem = titleOf(document),
        .NazwaZleceniodawcy = payer.nameAndAddress,
        .NrRachunkuZleceniodawcy = host.transferForms.formatujKonto(payer.account),
        .NazwaOdbiorcy = payee.nameAndAddress,
        .NrRachunkuOdbiorcy = host.transferForms.formatujKonto(payee.account),
        .amountInWords = cashForLackOfAccount ? std::optional(amount) : std::nullopt,
    };
}

}  // namespace

// The band's height is converted from paper to field units, and a result below 0 counts as no
// height.
DrukFakturaPrzelew::DrukFakturaPrzelew(Host& host, TransferFormOptions options)
    : host_(&host), nMiejsceY(std::max(0.0, inField(host, Point{0, bandHeight}).y)) {
    // A setting of 1 or less leaves form_ empty, and Drukuj then draws nothing.
    if (options.wanted && host[DrukujPrzelewNaFakturze] > NoForm) {
        form_ = filledForm(Area::selected(host), options.companyPays);
    }
}

bool DrukFakturaPrzelew::CzyJestSensDrukowac(int copy) const {
    return copy <= 1 && (*host_)[DrukowanaFakturaOryginalKopia].value() != Value(captionedAsCopy);
}

bool DrukFakturaPrzelew::Drukuj(int copy) {
    lAktywny = form_ && CzyJestSensDrukowac(copy);
    if (lAktywny) host_->transferForms.Drukuj(*form_, formScale, formCorner);
    return lAktywny;
}

}  // namespace selvane
