/*
 * Prints each envelope of a run on a landscape page of its own, with the sender at the upper left
 * and the addressee at the lower right. `printEnvelopes` hands `printPass` to `runPasses`; a pass
 * sets up the job, lets the caller walk its addressees, and draws one page for each call back.
 * Caller and drawing code share the selected area: the record current there during the call is the
 * one printed. The geometry travels through the host's settings, written once before the job is
 * opened and again after it.
 */
#include "common/envelope.h"

#include <algorithm>

#include "common/parties/sender.h"
#include "layout/print_run.h"
#include "platform/area.h"

namespace selvane {
namespace {

constexpr double addresseeRight = 2950;
constexpr double addresseeLineHeight = 150;
constexpr double streetY = 700;

Paper fromOrigin(Paper paper) {
    // The far corner moves first, while `printableFrom` still holds the offset: {40, 50} to {2900,
    // 2000} becomes {0, 0} to {2860, 1950}.
    paper.printableTo = {paper.printableTo.x - paper.printableFrom.x, paper.printableTo.y - paper.printableFrom.y};
    paper.printableFrom = {};
    return paper;
}

/// While the job opens, the scaled area still takes in the left and bottom margins.
void setOpeningGeometry(Host& host, const Paper& paper) {
    const Margins margins = host[DrukarkaAktualneMarginesy];
    host.set(DrukarkaWX, paper.printableTo.x - 61 - margins.right);
    host.set(DrukarkaWY, paper.printableTo.y - 60 - margins.top);
    host.set(DrukarkaX, 0 - margins.left);
    host.set(DrukarkaY, 0 - margins.bottom);
    host.set(DrukarkaPX, landscape.size.width);
    host.set(DrukarkaPY, landscape.size.height);
    host.set(DrukarkaPapierX, paper.printableTo.x);
    host.set(DrukarkaPapierY, paper.printableTo.y);
}

/// Opening the job may have changed the margins, so everything is worked out afresh.
void setFinalGeometry(Host& host, const Paper& paper) {
    setOpeningGeometry(host, paper);
    const Margins margins = host[DrukarkaAktualneMarginesy];
    // The call above has set both extents anew from the paper, so these margins come off only
    // once. With a paper width of 2860 and margins of 20 right and 30 left, 2779 becomes 2749.
    host.set(DrukarkaWX, host[DrukarkaWX] - margins.left);
    host.set(DrukarkaWY, host[DrukarkaWY] - margins.bottom);
}

void printSender(const Canvas& canvas) {
    Host& host = canvas.host();
    const Size logo = host.WYBORLOGA.drukujRozmiar(canvas.surface(), {30, 60}, onPaper(host, Size{240, 240}));
    const bool hasLogo = logo.height > 0;
    BlockPlace place{.x = 30, .y = 2080, .width = 1200, .lineHeight = 70};
    if (hasLogo) {
        // A logo 240 wide moves the text to x 330 and narrows it to 1020. With a logo of any width
        // the block ends at x 1350, without one at 1230.
        place.x += logo.width + 60;
        place.width += 60 - logo.width;
    }
    DRUKUJFIRMEK(canvas, place, {.wrapName = true, .logo = hasLogo});
}

std::vector<Text> nameLines(Host& host, const Text& name) {
    const bool withShortName = host[DrukarkaNazwaSkroconaNaKopertach];
    std::vector<Text> lines = (withShortName ? Area::selected(host)[NAZWA_SKR] + "#" + name : name).split("#");
    for (Text& line : lines) line = line.trimmed();
    return lines;
}

double addresseeWidth(const Canvas& canvas, const std::vector<Text>& lines) {
    double widest = 0;
    for (const Text& line : lines) widest = std::max(widest, canvas.textWidth(addresseeLineHeight, line));
    return std::clamp(widest, 1200.0, 2500.0);
}

/// The street keeps its place on every envelope, and the name grows upwards from it.
void printAddressee(const Canvas& canvas) {
    const ContractorData addressee = canvas.host().KONTRAHENT.odczytaj();
    std::vector<Text> lines = nameLines(canvas.host(), addressee.nazwa);
    // Counted before the address lines join the list, so only the name raises the start: two name
    // lines stand at 1000 and 850, the street at 700 and the postcode at 550.
    double y = streetY + static_cast<double>(lines.size()) * addresseeLineHeight;
    lines.push_back(addressee.adres.trimmed());
    lines.push_back(addressee.kod.trimmed() + "   " + addressee.miejscowosc.trimmed());
    if (!addressee.kraj.blank()) lines.push_back(addressee.kraj.trimmed());

    // Measured once the list is complete, because the widest line sets the left edge of all the
    // boxes, between x 450 and 1750.
    const double width = addresseeWidth(canvas, lines);
    for (const Text& line : lines) {
        canvas.text({addresseeRight - width, y, width, addresseeLineHeight}, line);
        y -= addresseeLineHeight;
    }
}

Paper printPass(Host& host, const Addressees& addressees) {
    const Paper paper = DRUKUJKOPERTYPOCZATEK(host);
    Page page(host);
    addressees([&] {
        // The first envelope takes the page that the set-up began, and a new page waits for the
        // next addressee, so no blank one ends the run.
        if (!page.fresh()) page.next();
        if (host.areas.SELECT() != 0) WYDRUKKOPERTY(host);
        page.markUsed();
    });
    closeJob(host);
    return paper;
}

}  // namespace

Paper DRUKUJKOPERTYPOCZATEK(Host& host) {
    host.printer.DRUKARKASETORIENTATION(Orientation::Landscape);
    const Paper paper = fromOrigin(host.printer.DRUKARKAPAPERSIZE());
    setOpeningGeometry(host, paper);
    openJob(host, paper);
    setFinalGeometry(host, paper);
    openDocument(host);
    return paper;
}

void WYDRUKKOPERTY(Host& host) {
    const Canvas canvas(host);
    printSender(canvas);
    printAddressee(canvas);
}

RunResult printEnvelopes(Host& host, const Text& name, const Addressees& addressees) {
    // Envelopes leave the user's orientation as they found it, so that the next dialog does not open in landscape.
    Orientation orientation = host.printer.DRUKARKAGETORIENTATION();
    // `beforeSetUp` overwrites the orientation read above and `afterPass` puts back the latest
    // one. Both hooks hold the local variable by reference, so it has to outlive `runPasses`.
    const RunOptions options{.name = name,
                             .preferredOrientation = orientation,
                             .counting = Counting::Never,
                             .beforeSetUp = [&] { orientation = host.printer.DRUKARKAGETORIENTATION(); },
                             .afterPass = [&] { host.printer.DRUKARKASETORIENTATION(orientation); }};
    return runPasses(host, options, [&] { return printPass(host, addressees); });
}

}  // namespace selvane
