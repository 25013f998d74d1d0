/*
 * Carries out a print run as one or more passes. Rozpocznij resets the run, each Poczatek settles
 * the mode and opens a pass, NastepnaStrona and Naglowek work within it, and Koniec closes it. The
 * mode kept in the host links the passes: after a preview or a count the run can stay active, so
 * Poczatek is asked again until it returns false.
 */
#include "host/objects/printout.h"

#include <utility>

#include "platform/guards.h"

namespace selvane::standin {
namespace {

constexpr double gapUnderTitle = 20;

}  // namespace

Printout::~Printout() {
    try {
        if (running_) finish();
    } catch (const std::exception&) {
        // The error that cut the run short is the one worth reporting.
    }
}

void Printout::Rozpocznij(const PrintField& field) {
    field_ = field;
    running_ = true;
    host_.set(DrukarkaTrybDrukowania, PrintMode::Preview);
    host_.set(StronaMaks, 0);
    host_.set(StronaMaksLiczTeraz, host_[StronaMaksLicz]);
    host_.printer.ZRESETUJDOWYBORUDRUKARKI();
    host_.printer.DRUKARKAUSTALORIENTACJEPREFEROWANA(field.orientation);
}

bool Printout::Aktywny() {
    // Once false, this stays false until Rozpocznij, whatever the mode becomes later.
    running_ = running_ && host_[DrukarkaTrybDrukowania] != PrintMode::Finished;
    return running_;
}

bool Printout::Poczatek() {
    if (!Aktywny()) return false;
    if (!chooseMode()) {
        finish();
        return false;
    }
    openPass();
    return true;
}

void Printout::NastepnaStrona() {
    // A pass opens without a page number, so its first call only takes the starting one; from 1,
    // the second call moves on to page 2.
    if (!page_) {
        page_ = host_[DrukarkaPoczatkowa];
        return;
    }
    host_.printer.DRUKARKANASTEPNASTRONA(surface(), ++*page_);
    host_.printer.DRUKARKANOWASTRONA();
}

double Printout::Naglowek(const Text& title, double height, Align align) {
    const double top = host_[DrukarkaPY];
    const int page = page_.value_or(host_[DrukarkaPoczatkowa]);
    host_.headers.DRUKUJDATE(top, surface());
    // Heights fall down the page: if the header returns 800 and the title is 30 high, its box
    // starts at 770 and the caller goes on from 750.
    const double y = host_.headers.DRUKNAGLOWEK(top, surface(), page, HeaderMode::Full) - height;
    host_.drawing.DRUKUJTEKST(surface(), {0, y, host_[DrukarkaPX], height}, title, {.align = align});
    return y - gapUnderTitle;
}

void Printout::Koniec() {
    if (jobOpen_) {
        host_.printer.DRUKARKAKONIEC(surface());
        // Cleared before the closing call, so that finish does not close the job again should that
        // call throw.
        jobOpen_ = false;
        host_.printer.DRUKZAKONCZ();
    }
    if (host_[DrukarkaTrybDrukowania] <= PrintMode::Printer) return finish();
    host_.printer.ZROBPODGLAD(surface(), paper_);
    host_.set(StronaMaksLiczTeraz, false);
    std::exchange(surface_, nullptr)->destroy();
}

/// False when the user cancels the dialog.
bool Printout::chooseMode() {
    const PrintMode mode = host_[DrukarkaTrybDrukowania];
    if (mode == PrintMode::CountForPreview) {
        // The count is done, so the preview follows without another dialog.
        host_.set(DrukarkaTrybDrukowania, PrintMode::Preview);
    } else if (mode > PrintMode::Printer) {
        host_.set(StronaMaksLiczTeraz, host_[StronaMaksLicz]);
        host_.printer.PROPONOWANANAZWAWYDRUKU(title_);
        if (!host_.printer.WYBORDRUKARKI({})) return false;
    }
    if (host_[StronaMaksLiczTeraz]) {
        const bool forPrinter = host_[DrukarkaTrybDrukowania] == PrintMode::Printer;
        host_.set(DrukarkaTrybDrukowania, forPrinter ? PrintMode::CountForPrinter : PrintMode::CountForPreview);
    }
    return true;
}

void Printout::openPass() {
    const PrintMode mode = host_[DrukarkaTrybDrukowania];
    const bool onScreen = mode == PrintMode::Preview || mode == PrintMode::CountForPreview || !host_[oDruk].isEmpty();
    paper_ = host_.printer.DRUKARKAPAPERSIZE();
    host_.printer.PRZYGOTUJPOLEWYDRUKU(paper_, field_);
    page_.reset();
    if (callOpensJobs_ && callOpensJobs_()) return;
    host_.printer.DRUKROZPOCZNIJ();
    jobOpen_ = true;
    surface_ = host_.surfaces.create(host_[onScreen ? UrzadzenieDoPodgladu : Drukarka], paper_);
    // Pen takes its surface from this host value, which is how other objects draw on the pass
    // opened here.
    host_.set(PrzestrzenDruku, surface_);
    host_.printer.DRUKARKAPOCZATEK(*surface_);
}

/// Ends the run, and throws away a pass that is still open.
void Printout::finish() {
    running_ = false;
    host_.set(DrukarkaTrybDrukowania, PrintMode::Finished);
    host_.set(StronaMaksLiczTeraz, false);
    // Runs on the way out, so the surface outlasts the call that closes the job and is destroyed
    // even if that call throws.
    const Finally release([this] {
        if (surface_) std::exchange(surface_, nullptr)->destroy();
    });
    if (std::exchange(jobOpen_, false)) host_.printer.DRUKZAKONCZ();
}

Surface& Printout::surface() const {
    if (!surface_) throw Error("WYDRUK: no pass has begun");
    return *surface_;
}

}  // namespace selvane::standin
