/*
 * Drives a printout through its passes. `runPasses` loops on the mode kept in the host:
 * `chooseOutput` settles the target, a due count changes the mode, the callback draws, and
 * `endPass` shows the result or finishes. `printRun` supplies a callback made of the job and
 * document pieces below, while `printThroughWydruk` leaves the loop to the printout object. The
 * mode, the counting flag and the current surface are host variables, so the order of these calls
 * matters.
 */
#include "layout/print_run.h"

#include "platform/guards.h"

namespace selvane {
namespace {

PrintMode mode(Host& host) {
    return host[DrukarkaTrybDrukowania];
}

void startRun(Host& host, const RunOptions& options) {
    host.set(DrukarkaTrybDrukowania, PrintMode::Preview);
    host.set(StronaMaks, 0);
    // With `prepareOutput` the dialog branch is never reached, so this is the value that
    // `preparePdf` passes on.
    host.set(StronaMaksLiczTeraz, options.counting == Counting::AsChosen && host[StronaMaksLicz]);
    host.printer.ZRESETUJDOWYBORUDRUKARKI();
    host.printer.DRUKARKAUSTALORIENTACJEPREFEROWANA(options.preferredOrientation.value_or(options.field.orientation));
}

bool chooseOutput(Host& host, const RunOptions& options) {
    if (options.prepareOutput) return options.prepareOutput();
    if (mode(host) == PrintMode::Printer) return true;
    // The count for a preview is over, so the preview itself follows without asking again.
    if (mode(host) == PrintMode::CountForPreview) {
        host.set(DrukarkaTrybDrukowania, PrintMode::Preview);
        return true;
    }
    host.set(StronaMaksLiczTeraz, options.counting != Counting::Never && host[StronaMaksLicz]);
    if (!options.name.empty()) host.printer.PROPONOWANANAZWAWYDRUKU(options.name);
    return host.printer.WYBORDRUKARKI(options.dialog);
}

void turnIntoCountingPass(Host& host) {
    // Reads the mode that `chooseOutput` has settled, so it must run after it; the counting mode
    // still tells which target the count is for.
    host.set(DrukarkaTrybDrukowania, isFinalPass(host) ? PrintMode::CountForPrinter : PrintMode::CountForPreview);
}

void destroySurface(Host& host) {
    // The variable is still nil if a pass failed before any surface was made.
    if (!host.variables.get(PrzestrzenDruku.name).isNil()) host[PrzestrzenDruku]->destroy();
}

void endPass(Host& host, const Paper& paper) {
    // Modes above `Printer` hand their surface to `ZROBPODGLAD` and it is not destroyed here; a
    // printer pass destroys its own and ends the loop.
    if (mode(host) > PrintMode::Printer) {
        host.printer.ZROBPODGLAD(*host[PrzestrzenDruku], paper);
    } else {
        host.set(DrukarkaTrybDrukowania, PrintMode::Finished);
        destroySurface(host);
    }
    host.set(StronaMaksLiczTeraz, false);
}

}  // namespace

RunResult runPasses(Host& host, const RunOptions& options, const std::function<Paper()>& pass) {
    // Runs on every way out, cancelling and exceptions included, so no mode or counting flag is
    // left over for the next run.
    const Finally finish([&] {
        host.set(DrukarkaTrybDrukowania, PrintMode::Finished);
        host.set(StronaMaksLiczTeraz, false);
    });
    startRun(host, options);
    while (mode(host) >= PrintMode::Printer) {
        if (!chooseOutput(host, options)) return RunResult::Cancelled;
        if (host[StronaMaksLiczTeraz]) turnIntoCountingPass(host);
        if (options.beforeSetUp) options.beforeSetUp();
        const Finally afterPass(options.afterPass);

        // Declared after `afterPass`, so on an exception the job is closed and the surface
        // destroyed before `afterPass` runs. It is dismissed only after `endPass`, so a failure
        // there is covered too.
        Finally abandon([&] {
            host.printer.DRUKZAKONCZ();
            destroySurface(host);
        });
        endPass(host, pass());
        abandon.dismiss();
    }
    return RunResult::Printed;
}

RunResult printRun(Host& host, const RunOptions& options, const Draw& drawPass) {
    return runPasses(host, options, [&] {
        const Paper paper = host.printer.DRUKARKAPAPERSIZE();
        // The call must stand first: with `maySplit` on the left, a field that may not split would
        // never be set up.
        const bool split = host.printer.PRZYGOTUJPOLEWYDRUKU(paper, options.field) && options.field.maySplit;
        openJob(host, paper);
        openDocument(host);
        Page page(host);
        if (split) page.splitAt(rightSheetOffset(host, paper));
        drawPass(page);
        closeJob(host);
        return paper;
    });
}

RunResult printThroughWydruk(Host& host, const Text& title, const std::function<void(Page&, WYDRUK&)>& drawPass) {
    const auto printout = host.printerObjects.newPrintout(title);
    printout->Rozpocznij({});
    while (printout->Aktywny()) {
        if (!printout->Poczatek()) return RunResult::Cancelled;
        printout->NastepnaStrona();
        Page page(host);
        // Page breaks asked for by the page go through the printout, which began the first page
        // itself.
        page.breakPagesWith([&] { printout->NastepnaStrona(); });
        drawPass(page, *printout);
        printout->Koniec();
    }
    return RunResult::Printed;
}

bool preparePdf(Host& host, PdfOutput output) {
    host.set(lDrukPDFPokazujPDF, !output.mail);
    host.set(DrukarkaPoczatkowa, 1);
    output.counting = host[StronaMaksLiczTeraz];
    return host.printer.PRZYGOTUJDRUKARKE(output);
}

void setMailMessage(Host& host, MailMessage message) {
    // The body is left out of this loop, so its line breaks survive.
    for (Text* header : {&message.address, &message.recipientName, &message.fileName, &message.subject}) {
        *header = withoutControlCharacters(*header);
    }
    // For example, "A/7:2" becomes "A-7-2".
    for (const Text separator : {"/", "\\", ":"}) message.fileName = message.fileName.replaced(separator, "-");
    host.printer.DRUKWYSLIJ(message);
}

void openJob(Host& host, const Paper& paper) {
    // A count for the printer is not on screen, so unless `oDruk` is set it is laid out on the
    // printer's own device, like the pass it counts for.
    const bool onScreen =
        mode(host) == PrintMode::Preview || mode(host) == PrintMode::CountForPreview || !host[oDruk].isNil();
    host.printer.DRUKROZPOCZNIJ();
    host.set(PrzestrzenDruku, host.surfaces.create(host[onScreen ? UrzadzenieDoPodgladu : Drukarka], paper));
}

void openDocument(Host& host, const Text& name) {
    host.printer.DRUKARKAPOCZATEK(*host[PrzestrzenDruku], name);
}

void closeJob(Host& host) {
    host.printer.DRUKARKAKONIEC(*host[PrzestrzenDruku]);
    host.printer.DRUKZAKONCZ();
}

double rightSheetOffset(Host& host, const Paper& paper) {
    const Margins margins = host[DrukarkaAktualneMarginesy];
    // With a printable edge at 2000 and margins of 50 left and 30 right, this gives 2000 - 61 -
    // 130 = 1809.
    return paper.printableTo.x - 61 - (margins.right + 2 * margins.left);
}

bool isFinalPass(Host& host) {
    return mode(host) == PrintMode::Printer;
}

bool isForPrinter(Host& host) {
    return mode(host) == PrintMode::Printer || mode(host) == PrintMode::CountForPrinter;
}

}  // namespace selvane
