/*
 * Draws the header from the top of the page down, with y falling as the blocks are added. The
 * seller fills the left column while the title and the references fill the right one, both
 * starting from the same y. The copy's caption and the parties then go below whichever column
 * reaches lower. A later page may stop after its title.
 */
#include "invoice/composer/header/header.h"

#include <algorithm>

#include "invoice/composer/body/style.h"
#include "layout/page_head.h"

namespace selvane::composer {
namespace {

void printDuplicateLine(Page& page) {
    const Text line = page.host().TXTTRANSLATE("DUPLIKAT NA PRAWACH ORYGINAŁU z dnia ") + DTOC(page.host().DATE());
    page.text({0, page.y - 47, fullWidth, 50}, line, {.align = Align::Centre, .bold = true});
    page.y -= 50;
}

/// A logo for which the page is too short is left out.
void printWideLogo(Page& page) {
    Host& host = page.host();
    const Size box = onPaper(host, Size{fullWidth, 2000});
    const Size logo = host.WYBORLOGA.drukujRozmiar(page.surface(), onPaper(host, Point{0, page.y}), box);
    // The logo is measured in paper units and y is in field units, so the height is converted
    // before the two are compared. A height of 300 needs y above 320 and lowers it by 310.
    const double height = inField(host, logo).height;
    if (height <= 0 || page.y <= height + 20) return;
    host.WYBORLOGA.drukuj(page.surface(), onPaper(host, Point{0, page.y - height}), {box.width, logo.height});
    page.y -= height + 10;
}

// Gives nothing when the logo has the full width, as `printWideLogo` has then dealt with it. A
// width setting of 0 means 400.
std::optional<Size> logoBesideSeller(const Page& page) {
    const Host& host = page.host();
    if (host[lFakturaDrukujLogoNaCalaSzerokosc]) return {};
    return logoInFrame(page, host[nSzerokoscLogaWRamceFirmy] == 0 ? 400 : host[nSzerokoscLogaWRamceFirmy]);
}

double printCompany(const Page& page, BlockPlace frame, SellerBlock seller) {
    BlockPlace place = frame;
    if (const std::optional<Size> logo = logoBesideSeller(page)) {
        place.x = logo->width + 20;
        place.width -= logo->width + 60;
        seller.frameAroundLogo = seller.logo = true;
    }
    // Only `place` was narrowed for the logo. `frame` keeps its full width, so the issuer's block
    // below spans the whole column.
    frame.y = DRUKUJMFIRMA(page, place, seller);
    return DRUKUJMWYSTAWCA(page, frame, {.title = "Wystawca"});
}

/// The left column. Gives the y below it.
double printSeller(const Page& page, const Document& document) {
    const Record& record = document.record;
    // The right column starts at 1400, so even without the setting 20 remain between the two. A
    // setting of 80 leaves a frame 1300 wide.
    const BlockPlace frame{.y = page.y, .width = 1380 - page.host()[nDrukujOdsuniecieRamkiFirmy]};
    const SellerBlock seller{.title = document.issuedByBuyer() ? "Nabywca" : "Sprzedawca", .account = document.account};
    // This block takes the short name and the tax number from the record and is given no bank
    // account.
    if (document.kind.farmer) {
        return DRUKUJMFIRMARR(page, frame,
                              {.shortName = record[NAZWA_SKR],
                               .title = seller.title,
                               .taxNumber = document.taxNumber(),
                               .captions = Captions::Translated});
    }
    return record[W_OS_FIZ] ? DRUKUJMFIRMAOSOBAFIZYCZNA(page, frame, seller) : printCompany(page, frame, seller);
}

// The caption is translated here, so callers pass it untranslated.
void printCopyCaption(Page& page, const Text& caption) {
    const Style style = Style::chosen(page.host());
    page.y -= 30 + style.gap(20);
    page.printLine(0, fullWidth, 60, page.host().TXTTRANSLATE(caption), centred);
    page.y -= style.gap(50);
}

}  // namespace

std::optional<Size> logoInFrame(const Page& page, double greatestWidth) {
    Host& host = page.host();
    const Size logo = host.WYBORLOGA.drukujRozmiar(page.surface(), onPaper(host, Point{40, page.y - 270}),
                                                   onPaper(host, Size{greatestWidth, 240}));
    return logo.height > 0 ? std::optional(logo) : std::nullopt;
}

void printHeader(Page& page, const Document& document, const HeaderOptions& options) {
    const Host& host = page.host();
    if (options.duplicate) printDuplicateLine(page);
    printPageNumber(page, page.y - 35, host.TXTTRANSLATE("Strona "));
    if (options.laterPage && host[lFakturaDrukujKolejneStronyBezPelnegoNaglowka]) {
        // `printTitle` may raise y by 60, and the 230 count from there: from 2800 the items start
        // below 2630 if the number fits beside the title, and below 2570 otherwise.
        printTitle(page, document);
        page.y -= 230;
        return;
    }

    if (host[lFakturaDrukujLogoNaCalaSzerokosc]) printWideLogo(page);
    // Must come before `printTitle`, which can move y and would shift the seller's frame with it.
    const double belowSeller = printSeller(page, document);
    printTitle(page, document);
    // The references start from the y that `printTitle` has left, and give their lower end without
    // moving it.
    page.y = std::min({page.y, belowSeller, printReferences(page, document)});
    printCopyCaption(page, options.copyCaption);
    printParties(page, document);
}

}  // namespace selvane::composer
