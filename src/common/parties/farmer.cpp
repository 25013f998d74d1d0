/*
 * Prints the framed block of a farmer as the seller, with the contractor's data from KLIENT and
 * KONTRAHENT. The fields of KLIENT are first gathered into a Farmer, then printFarmer sends them
 * through a LineCursor, and the frame comes last because its lower edge depends on where the text
 * ended. Unlike the unframed buyer blocks, this one returns a y position and not a height.
 */
#include "common/document_query.h"
#include "common/parties/buyer.h"
#include "common/parties/frame.h"
#include "common/parties/party_texts.h"
#include "common/parties/seller.h"

namespace selvane {
namespace {

using namespace parties;

struct IdentityDocument {
    Text number;
    Date issued;
    Text authority;
};

/// What the block takes from `KLIENT` itself; the rest comes from `KONTRAHENT`.
struct Farmer {
    Text country;
    Text phone;
    Text personalNumber;
    Registrations registrations;
    BankAccount account;
    IdentityDocument identity;
};

std::optional<Farmer> findFarmer(Host& host, const Text& shortName) {
    const NeededQuery farmer(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    if (!farmer.found()) return {};
    return Farmer{.country = farmer[KRAJ].trimmed(),
                  .phone = farmer[TELEFON],
                  .personalNumber = farmer[PESEL],
                  .registrations = Registrations(farmer),
                  .account = {farmer[KONTO], farmer[BANK]},
                  .identity = {farmer[DOWOD], farmer[DOWOD_DATA], farmer[DOWOD_ORG]}};
}

void printTaxNumbers(LineCursor& lines, const Text& taxNumber, const Text& personalNumber) {
    const double width = lines.area().width;
    // PESEL starts at 5/12 of the width, which is 500 of 1200, or at the left edge when there is
    // no NIP to stand beside. The row leaves out blank items, so the two never overlap at 0.
    const double secondColumn = taxNumber.blank() ? 0 : width * 5 / 12;
    lines.row(
        {{0, width, lines.labelled("NIP", taxNumber)}, {secondColumn, width, lines.labelled("PESEL", personalNumber)}});
}

void printIdentity(LineCursor& lines, const IdentityDocument& identity) {
    // The number decides for the whole group: without it, neither the date of issue nor the
    // authority is printed.
    if (identity.number.blank()) return;
    const double width = lines.area().width;
    // An empty date has to become an empty text here, so that labelled drops its caption as well.
    const Text issued = identity.issued.empty() ? Text() : DTOC(identity.issued);
    lines.row({{0, width, lines.labelled("Nr dokumentu", identity.number)},
               {width * 7 / 12, width, lines.labelled("Data wydania", issued)}});
    lines.optionalLine(lines.labelled("Wydany przez", identity.authority));
}

void printFarmer(LineCursor& lines, const Farmer& farmer, const FarmerBlock& block) {
    Host& host = lines.host();
    const Text& key = block.shortName;
    printSellerName(lines, DRUKUJPOBIERZNAZWEKONTRAHENTA(host, key), "\n");
    // Town first, then street, in one line that is taken even when both are blank.
    lines.line(joinFilled({host.KONTRAHENT.kodIMiejscowosc(key), host.KONTRAHENT.ulica(key)}, ", "));
    if (!farmer.country.empty()) lines.line(host.TXTTRANSLATE(farmer.country));
    lines.optionalLine(farmer.phone);
    printTaxNumbers(lines, contractorTaxNumber(host, key, block.taxNumber), farmer.personalNumber);
    lines.optionalLine(joinFilled(farmer.registrations.labelled(Captions::Translated), itemGap));
    lines.optionalLine(lines.labelled("Bank", farmer.account.bank));
    lines.optionalLine(lines.labelled("Konto", farmer.account.number));
    printIdentity(lines, farmer.identity);
}

}  // namespace

double DRUKUJMFIRMARR(const Canvas& canvas, BlockPlace place, const FarmerBlock& block) {
    Host& host = canvas.host();
    // The inset puts the text framePadding below place.y, so that the frame's top edge, drawn
    // later, falls on place.y itself.
    LineCursor lines(canvas, insetArea(place), block.captions);
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(block.shortName);
    if (const auto farmer = findFarmer(host, block.shortName)) {
        printFarmer(lines, *farmer, block);
    } else if (host[SprzedawcaWJednejLinii]) {
        lines.line(block.shortName);
    } else {
        lines.freeText(block.shortName);
    }
    drawFrame(lines, {.title = block.title});
    // This is the bottom of the text; the frame's lower edge lies framePadding further down.
    return lines.y();
}

}  // namespace selvane
