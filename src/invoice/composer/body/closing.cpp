/*
 * Builds sections that close an invoice: the footer, the farmer's statement, the VAT marks, the
 * transfer QR code and the bottom logo. Most builders settle at once whether there is something to
 * print and return an empty section if not; the logo finds out while printing. The drawing itself
 * comes later, when a page has room, and moves page.y downwards.
 */
#include "invoice/composer/body/summary.h"

namespace selvane::composer {
namespace {

FreeText footerText(const Summary& summary) {
    const bool centre = summary.host[saved(lFakturaDrukujStopkeWysrodkowana)];
    return {summary.values.footer, summary.style.text, centre ? Align::Centre : Align::Left};
}

FreeText farmerText(const Summary& summary) {
    return {summary.host.TXTTRANSLATE("Oświadczam, że jestem rolnikiem ryczałtowym zwolnionym od podatku od towarów i "
                                      "usług na podstawie art. 43 ust. 1 pkt 3 ustawy o podatku od towarów i usług."),
            summary.style.text};
}

/// The footer keeps room for the farmer's statement as well.
double roomForFooter(const Summary& summary) {
    // The text is measured with the same FreeText that is later printed, so a change to its
    // wording or size changes the room as well.
    const Canvas canvas(summary.host);
    const double footer = footerText(summary).measure(canvas);
    return summary.values.farmerStatement ? footer + farmerText(summary).measure(canvas) + summary.style.text : footer;
}

// The text is copied into the section, which runs after the builder has returned.
Section paragraph(const FreeText& text, double room) {
    return inTurn({keptAbove(room, [text](Page& page) { text.print(page); }), gapOf(text.lineHeight + 10)});
}

}  // namespace

Section footerInFlow(const Summary& summary) {
    if (summary.values.footer.empty() || summary.host[lDrukujStopkeFakturyNaDole]) return nothing;
    return paragraph(footerText(summary), roomForFooter(summary));
}

Section footerAtBottom(const Summary& summary) {
    if (summary.values.footer.empty() || !summary.host[lDrukujStopkeFakturyNaDole]) return nothing;
    const double room = roomForFooter(summary);
    const auto draw = [text = footerText(summary), room](Page& page) {
        // The footer is placed from the foot of the page, whatever y was: a room of 120, a reserve
        // of 300 and lines of 30 put y at 450.
        page.y = room + page.reserve + text.lineHeight;
        text.print(page);
        page.y -= text.lineHeight + 10;
    };
    return keptWhole([room](const Page& page) { return page.isAbove(room); }, draw);
}

Section farmerStatement(const Summary& summary) {
    return summary.values.farmerStatement ? paragraph(farmerText(summary), summary.style.text) : nothing;
}

Section vatMarks(const Summary& summary) {
    const Text& marks = summary.values.vatMarks;
    if (marks.blank()) return nothing;
    const double height = summary.style.text;
    const FreeText text{summary.host.TXTTRANSLATE("Oznaczenie dokumentu na potrzeby VAT") + ": \r\n" + marks,
                        height + 10};
    // The block reaches 20 up into the gap above it.
    const auto draw = [text](Page& page) {
        page.y += 20;
        text.print(page);
        // Undoes the raise, so that y has moved by the text alone.
        page.y -= 20;
    };
    return inTurn({keptAbove(height, draw), gapOf(height + 20)});
}

Section qrCode(const Summary& summary, const Text& payload) {
    if (payload.empty()) return nothing;
    const double x = summary.host[nWyrownanieQR].value() == Value(1) ? 1600 : 0;
    const auto draw = [x, payload](Page& page) {
        // The 550 here and the 50 after the caption make up the 600 that isAbove asks for.
        page.y -= 550;
        page.host().drawing.QRCODE_PRINT(page.surface(), {x, page.y}, {500, 500}, payload);
        page.text({x, page.y, 500, 30}, "Kod QR przelewu", centred);
        page.y -= 50;
    };
    return keptWhole([](const Page& page) { return page.isAbove(600); }, draw);
}

Section bottomLogo(const Summary& summary) {
    return [&host = summary.host](Page& page) {
        const Size box = onPaper(host, Size{fullWidth, host[lFakturaDrukujLogoNaDoleNaCalaSzerokosc] ? 2000.0 : 300.0});
        const Size logo =
            host.WYBORLOGA.drukujRozmiar(page.surface(), onPaper(host, Point{0, page.y}), box, Logo::Bottom);
        // A missing logo counts as finished; it takes no space and asks for no page.
        if (logo.height <= 0) return Progress::Done;
        const double height = inField(host, logo).height;
        // The 20 covers 10 above the logo and 10 below it, both taken from y further down.
        if (!page.isAbove(height + 20)) return Progress::NeedsPage;

        page.y = host[lFakturaDrukujLogoNaDoleNaSamymDole] ? page.reserve : page.y - 10 - height;
        host.WYBORLOGA.drukuj(page.surface(), onPaper(host, Point{0, page.y}), {box.width, logo.height}, Logo::Bottom);
        page.y -= 10;
        // The logo goes straight to the surface, past the page's own methods, so the page has to
        // be told that it was drawn on.
        page.markUsed();
        return Progress::Done;
    };
}

}  // namespace selvane::composer
