/*
 * Prints the framed blocks of the seller's side: the own company, a partner as a natural person,
 * and the issuer. Each one sets its lines with a LineCursor, draws the frame once the bottom of
 * the text is known, and returns that bottom as a y position. For a logo that is fitted
 * automatically, the company's lines run twice: first only measured, to find the logo's width,
 * then printed beside it. The logo is drawn last, as high as the printed text.
 */
#include "common/parties/seller.h"

#include "common/document_query.h"
#include "common/multiline.h"
#include "common/parties/frame.h"
#include "common/parties/party_texts.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace parties;

BlockPlace sellerArea(BlockPlace place, const Text& title) {
    // A title in the frame's edge needs room above that edge. With lines of 50 the edge moves 25
    // below place.y and the text starts at 45; without such a title the edge is at place.y and the
    // text at 20.
    const double titleRoom = breaksFrame(title) ? place.lineHeight / 2 : 0;
    return {place.x + 10, place.y - titleRoom - framePadding, place.width - 40, place.lineHeight};
}

/// "00-001 Miasto, Ulica 5/2"
Text streetAddress(const Record& seller, const Text& locality) {
    // The house number follows after a blank and not a comma, which is why it stays outside
    // joinFilled. When it is empty, the blank left at the end is trimmed as the line is printed.
    return joinFilled({locality, seller[ULICA]}, ", ") + " " + houseAndFlat(seller);
}

Text withCountry(const Record& seller, const Text& address) {
    return seller.host()[lFakturaDrukujKraj] ? joinFilled({address, seller[KRAJ]}, "  ") : address;
}

Text companyAddress(const Record& company) {
    // With a separate post office the town stands without its postcode, which goes to the end,
    // beside the post office.
    if (!company[DR_POCZTA]) return streetAddress(company, postcodeAndTown(company));
    return streetAddress(company, company[MIEJSCOWOS]) + "  " + company[KOD].trimmed() + " " +
           company[POCZTA].trimmed();
}

void printTaxNumbers(LineCursor& lines, const Text& taxNumber, const Text& statisticalNumber) {
    const double width = lines.area().width * 5 / 12;
    // Of a width of 1200, the NIP gets 500 and REGON starts at 600, which leaves a gap of 100.
    // Without a NIP, REGON moves to the left edge.
    const double secondColumn = taxNumber.blank() ? 0 : lines.area().width * 6 / 12;
    lines.row({{0, width, lines.labelled("NIP", taxNumber)},
               {secondColumn, width, lines.labelled("REGON", statisticalNumber)}});
}

void printAccount(LineCursor& lines, const BankAccount& account) {
    // The setting rules even over an account that the caller passed in. A bank or a number alone
    // is enough for the account to be printed.
    if (!lines.host()[lFakturaDrukujKontoWNaglowku] || (account.bank.blank() && account.number.blank())) return;
    lines.line(lines.caption("Bank") + ": " + account.bank.trimmed() + itemGap +
               lines.labelled("Swift", account.swift));
    lines.optionalLine(lines.labelled("Konto", account.number));
}

BankAccount companyAccount(const Record& company) {
    const Text number = company[KONTO];
    // Without a number there is nothing to look up, and the empty account makes printAccount print
    // nothing.
    if (number.blank()) return {};
    const NeededQuery account(company.host(), table::KONTAB, {KONTO.is(number)});
    // The number comes from the company's record, so it is kept even if KONTAB does not have it;
    // bank and SWIFT then read as empty.
    return {number, account[BANK], account[SWIFT]};
}

void printPlaceOfBusiness(LineCursor& lines, const Record& company) {
    // The caption and the place appear together or not at all.
    if (!lines.host()[CzyMiejsce] || company[MIEJSCE_DZ].blank()) return;
    lines.line("Miejsce prowadzenia działalności:");
    lines.line(company[MIEJSCE_DZ]);
}

void printRegisters(LineCursor& lines, const Record& company) {
    lines.optionalLine(lines.labelled("KRS", company[KRS]));
    if (lines.host()[MagazynZezwolenie]) lines.optionalLine(lines.labelled("Zezwolenie", company[ZEZWOLENIE]));
    lines.optionalLine(lines.labelled("BDO", company[BDO]));
}

void printContacts(LineCursor& lines, const Record& company) {
    Host& host = lines.host();
    if (host[lFakturaDrukujTelefonWNaglowku]) lines.optionalLine(company[TELEFON]);
    if (host[lFakturaDrukujEMailWNaglowku]) lines.optionalLine(lines.labelled("Adres e-mail", company[EMAIL]));
    // The caption is joined on before the text is split into lines, so it stands on the first line
    // only. A blank address gives "", and the check below then keeps an empty paragraph from being
    // set.
    const Text correspondence = lines.labelled("Adres korespondencyjny", company[ADRES_KOR]);
    if (!correspondence.empty()) lines.paragraph(PODZIELHASHEMNALINIE(correspondence));
}

// Runs for measuring as well as for printing, so everything here has to go through the cursor.
// Anything drawn directly on the canvas would appear during the measuring pass and be missing from
// the height that fits the logo.
void printCompany(LineCursor& lines, const Record& company, const BankAccount& account) {
    printSellerName(lines, company[NAZWAPELNA]);
    lines.line(withCountry(company, companyAddress(company)));
    printPlaceOfBusiness(lines, company);
    printTaxNumbers(lines, ownTaxNumber(company), company[REGON]);
    lines.optionalLine(lines.host()[oddzialFirmy]);
    printRegisters(lines, company);
    printAccount(lines, account);
    printContacts(lines, company);
}

/// The width of the logo when it is as high as the measured lines and at most half as wide. The box stays in field
/// units, so that the answer comes in them too.
double fittedLogoWidth(const LineCursor& measured) {
    const Size room{measured.area().width / 2, measured.height()};
    return measured.host().WYBORLOGA.drukujRozmiar(measured.canvas().surface(), {logoLeft, measured.y()}, room).width;
}

// The cursor must already have set all the lines, since its y and height give the logo's lower
// edge and its height. Position and size are converted with onPaper because the logo goes to the
// surface, not through the canvas.
void drawLogo(const LineCursor& lines, double right) {
    Host& host = lines.host();
    host.WYBORLOGA.drukuj(lines.canvas().surface(), onPaper(host, Point{logoLeft, lines.y()}),
                          onPaper(host, Size{right - logoLeft, lines.height()}));
}

}  // namespace

double DRUKUJMFIRMA(const Canvas& canvas, BlockPlace place, const SellerBlock& block) {
    Host& host = canvas.host();
    const OpenTable company(host, table::FIRMA);
    // An account passed in counts only if it has a number; otherwise the company's own replaces it
    // as a whole, bank included.
    const BankAccount account = block.account.number.blank() ? companyAccount(company) : block.account;
    BlockPlace area = sellerArea(place, block.title);
    // Unless the logo is fitted below, it fills the strip from logoLeft to place.x, so the caller
    // sets its width by how far right the block starts.
    double logoRight = place.x;

    if (block.logo && host[lFakturaDrukujLogoWypelnijGoreAutomatycznie]) {
        // The text moves aside without getting narrower, so its height stays and one measurement settles the fit.
        LineCursor measured(canvas, area, block.captions, LineCursor::Mode::Measure);
        printCompany(measured, company, account);
        // A fitted width of 300 puts the text at 330 and the logo between 20 and 310. A frame that
        // leaves the logo out has its left edge at 315, just clear of it.
        area.x = logoLeft + fittedLogoWidth(measured) + 10;
        logoRight = area.x - 20;
    }

    // A new cursor starts again at the top of the area; the measuring one already stands below the
    // last line.
    LineCursor lines(canvas, area, block.captions);
    printCompany(lines, company, account);
    drawFrame(lines, {.title = block.title, .aroundLogo = block.frameAroundLogo});
    if (block.logo) drawLogo(lines, logoRight);
    return lines.y();
}

double DRUKUJMFIRMAOSOBAFIZYCZNA(const Canvas& canvas, BlockPlace place, const SellerBlock& block) {
    const OpenTable person(canvas.host(), table::WSPOLNIK);
    LineCursor lines(canvas, sellerArea(place, block.title), block.captions);
    printSellerName(lines, joinFilled({person[IMIE], person[NAZWISKO]}, " "));
    lines.line(withCountry(person, streetAddress(person, postcodeAndTown(person))));
    // The empty second number leaves the NIP alone in its row, as no REGON is printed for a
    // person.
    printTaxNumbers(lines, ownTaxNumber(person), {});
    // The person's own account has no SWIFT, so only the bank's name and the number come from the
    // record.
    printAccount(lines, block.account.number.blank() ? BankAccount{person[KONTO], person[BANK]} : block.account);
    drawFrame(lines, {.title = block.title, .aroundLogo = block.frameAroundLogo});
    return lines.y();
}

double DRUKUJMWYSTAWCA(const Canvas& canvas, BlockPlace place, const IssuerBlock& block) {
    const OpenTable company(canvas.host(), table::FIRMA);
    // Without an issuer the y comes back unchanged, so the caller can carry on from it as if the
    // block had not been asked for.
    if (!company[M_WYSTAW]) return place.y;

    // Leaves one line free above the frame; it is part of the room used, because the result is
    // counted from here.
    place.y -= place.lineHeight;
    LineCursor lines(canvas, insetArea(place), block.captions);
    printSellerName(lines, company[MW_NAZWA]);
    lines.optionalLine(company[MW_ADRES1]);
    lines.optionalLine(company[MW_ADRES2]);
    drawFrame(lines, {.title = block.title, .aroundLogo = block.frameAroundLogo});
    return lines.y();
}

}  // namespace selvane
