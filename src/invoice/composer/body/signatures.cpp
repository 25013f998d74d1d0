#include <algorithm>

#include "common/document_names.h"
#include "common/multiline.h"
#include "invoice/composer/body/summary.h"
#include "layout/signature.h"

namespace selvane::composer {
namespace {

/// One of the two columns, from the top.
struct SigningPlace {
    Text name;
    bool line = false;
    Text caption;  ///< Of one line, or the user's own.
    bool ownCaption = false;
    Text act;
};

struct SigningPlaces {
    SigningPlace left;
    SigningPlace right;
};

/// The right place is always there, the left one only when the recipient signs too. On a farmer purchase invoice the
/// buyer issues the document, and so the names, the acts and the recipient's own caption change sides.
SigningPlaces placesOf(Host& host, const DocumentKind& kind, const Signatories& signatories) {
    const bool both =
        host[kind.receipt ? DrukarkaDrukujPodpisOdbiorcyNaParagonie : DrukarkaDrukujPodpisOdbiorcyNaFakturze];
    const Text standard = host.TXTTRANSLATE(
        host[lFakturaDrukujOsobaZamiastPodpisOsoby] ? "osoba upoważniona do" : "podpis osoby upoważnionej do");
    const Text own = host[cFakturaDrukujPodpisOdbiorcy];
    const Text document = DrukMagazynu::wydrukDokumentuNazwa(host, kind.receipt);

    SigningPlaces places{
        .right = {.name = kind.farmer ? signatories.recipient : signatories.issuer, .line = true, .caption = standard}};
    if (both) {
        places.left = {
            .name = kind.farmer ? signatories.issuer : signatories.recipient, .line = true, .caption = standard};
    }
    if (both && !own.blank()) {
        SigningPlace& recipient = kind.farmer ? places.right : places.left;
        recipient.caption = PODZIELHASHEMNALINIE(host.TXTTRANSLATE(own));
        recipient.ownCaption = true;
    }
    const bool issuerOnLeft = kind.farmer && !kind.receipt;
    (issuerOnLeft ? places.left : places.right).act = host.TXTTRANSLATE("wystawienia " + document);
    if (both && own.blank()) (issuerOnLeft ? places.right : places.left).act = host.TXTTRANSLATE("odbioru " + document);
    return places;
}

/// The block is pushed up rather than let its acts go lower than this.
double lowestAct(const Page& page) {
    return std::max(90.0, page.reserve);
}

/// y is the lower edge of the act.
void printPlace(const Page& page, double x, const SigningPlace& place) {
    const auto lineAt = [&](double rise) { return TextBox{x, page.y + rise, 1025, 50}; };
    page.text(lineAt(100), place.name.trimmed(), centred);
    if (place.line) page.line({x + 200, page.y + 100}, {x + 825, page.y + 100});
    if (place.ownCaption) {
        page.paragraph(lineAt(50), place.caption, {.style = centred});
    } else {
        page.text(lineAt(50), place.caption, centred);
    }
    page.text(lineAt(0), place.act, centred);
}

}  // namespace

Section signatures(const Summary& summary) {
    Host& host = summary.host;
    if (!summary.values.signatories) return always([](Page& page) { PODPISZDRUKMAGAZYNUF(page, page.y - 25); });

    const double space = inField(host, Size{0, host[MiejsceNaPodpisyNaFakturze] * 10}).height;
    const auto draw = [space, places = placesOf(host, summary.values.kind, *summary.values.signatories)](Page& page) {
        page.y = std::max(page.y - space - 100 - (page.fresh() ? 200 : 0), lowestAct(page));
        printPlace(page, 0, places.left);
        printPlace(page, 1075, places.right);
        PODPISZDRUKMAGAZYNUF(page, page.y - 25);
        page.y -= 50;
    };
    // Pushed up, the block may use up the space for signing, but must not reach into the text above it.
    const auto fits = [space](const Page& page) { return page.isAbove(space + 50) && page.y - 100 >= lowestAct(page); };
    return keptWhole(fits, draw);
}

}  // namespace selvane::composer
