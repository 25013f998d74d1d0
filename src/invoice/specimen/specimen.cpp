/*
 * Prints a template as a sample invoice. The print run's callback finds the template's lines,
 * builds a body from them and lets it print, with the header handed over as a callback. The header
 * functions share the page and lower its y as they go, so the order of the calls is the order on
 * paper. A template whose lines are not found ends the callback before anything is printed.
 */
#include "invoice/specimen/specimen.h"

#include "invoice/composer/body/body.h"
#include "invoice/composer/body/style.h"
#include "invoice/composer/header/header.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace composer;

void printSeller(Page& page) {
    // A logo narrows the block from the left and its right edge stays at 1250: one 300 wide gives
    // x = 360 and a width of 890.
    BlockPlace place{.y = page.y, .width = 1250};
    const std::optional<Size> logo = logoInFrame(page, 400);
    if (logo) {
        place.x = logo->width + 60;
        place.width -= place.x;
    }
    page.y = DRUKUJMFIRMA(page, place, {.title = "Sprzedawca", .frameAroundLogo = bool(logo), .logo = bool(logo)}) - 50;
}

void printTerms(Page& page, const InvoiceTemplate& shown) {
    // Only exactly 1 takes the singular: 1 gives "1 dzień", while 0 and 14 give "0 dni" and "14
    // dni".
    const Text term =
        "Termin płatności: " + STRTRIM(shown.terminZaplaty) + (shown.terminZaplaty == 1 ? " dzień" : " dni");
    page.text(page.lineBox(0, 1000, 50), "Forma płatności: " + shown.formaZaplaty);
    // Without a form of transport the term fills the right half of the first row. Otherwise
    // transport stands there and the term gets a row of its own below.
    if (shown.formaTransportu.blank()) return page.printLine(1100, 1000, 50, term);
    page.text(page.lineBox(1100, 1000, 50), "Forma transportu:");
    page.printLine(1100, 1000, 50, shown.formaTransportu, rightAligned);
    page.printLine(0, 1000, 50, term);
}

void printHeader(Page& page, const InvoiceTemplate& shown) {
    printPageNumber(page, page.y - 35);
    printSeller(page);
    page.printLine(0, fullWidth, 60, "Szablon faktury");
    page.printLine(0, fullWidth, 80, shown.nazwaSzablonu.trimmed());
    page.y -= 20;
    printTerms(page, shown);
    page.y -= 20;
}

BodyValues specimenValues(Host& host) {
    // The VAT status is asked for today's date, as for an invoice issued now. The VAT layout also
    // needs the undated check to hold, so it is never on while the lines are unrated.
    const bool rated = host.oFirma.CzyWVAT(host.DATE());
    return {.taxation = {.ratedLines = rated,
                         .vatLayout = rated && host.oFirma.CzyWVAT(),
                         .side = pricesOf(host[CenyBrutto]),
                         .rates = {.date = host.DATE()},
                         .abroad = !host.FUNKCJEKSIEGOWE.krajOpodatkowaniaPozaPolska().blank()},
            .discountColumns = host[drukujRabat]};
}

/// Nothing for a template without lines.
std::optional<Body> bodyOf(Host& host, const Text& name) {
    const BodyValues values = specimenValues(host);
    const OpenTable lines(host, table::SzablonT);
    if (!lines.seek(host.FUNKCJEMAGAZYNU.kluczSzablonu(name))) return {};

    // The walk starts at the row the seek found, so the first visit needs no check. It stops at
    // the first row with another name, which relies on a template's rows being adjacent in the
    // table's order.
    const auto forEachLine = [&](const auto& visit) {
        do {
            visit(lines);
            lines.skip();
        } while (!lines.atEnd() && sameKey(lines[NAZWA_SZ], name));
        return true;
    };
    return Body(host, values, {forEachLine});
}

}  // namespace

InvoiceTemplate InvoiceTemplate::read(const Input& object) {
    return {object["nazwaSzablonu"].text(), object["terminZaplaty"].number(), object["formaZaplaty"].text(),
            object["formaTransportu"].text()};
}

void DRUKUJABONAMENTSZABLON(Host& host, const InvoiceTemplate& invoiceTemplate) {
    const AreaGuard area(host);
    // A setting of 1 means no transfer form, so only values above it turn the dialog's option on.
    const RunOptions options{.name = "Szablon faktury " + invoiceTemplate.nazwaSzablonu,
                             .dialog = {.transferForm = host[DrukujPrzelewNaFakturze] > 1}};
    printRun(host, options, [&](Page& page) {
        const std::optional<Body> body = bodyOf(host, invoiceTemplate.nazwaSzablonu);
        if (body) body->print(page, {.head = [&](Page& top) { printHeader(top, invoiceTemplate); }});
    });
}

}  // namespace selvane
