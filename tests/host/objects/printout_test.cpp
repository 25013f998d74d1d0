/*
 * Plays printouts against a scripted printer dialog and checks the passes, pages and jobs that the
 * Trial records. printTwoPages drives a printout from start to end, while the tests vary the
 * dialog's answer, the counting option and a failure in mid-pass. The last test needs no printout:
 * it draws two form fields and checks where label, value and frame lie.
 */
#include <gmock/gmock.h>

#include "support/trial.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PrintMode;

// One turn of the loop is one pass: Poczatek opens it and Koniec closes it. `atEndOfPass` runs
// before Koniec, so an exception from it leaves the pass open.
void printTwoPages(
    Host& host, const std::function<void()>& atEndOfPass = [] {}) {
    const auto run = host.printerObjects.newPrintout("Lista");
    run->Rozpocznij({});
    while (run->Aktywny() && run->Poczatek()) {
        for (const Text title : {"Pierwsza", "Druga"}) {
            run->NastepnaStrona();
            run->Naglowek(title, 80, Align::Left);
        }
        atEndOfPass();
        run->Koniec();
    }
}

TEST(Printout, RunsThePassesThatTheDialogAsksFor) {
    struct Case {
        bool counting;
        bool preview;
        std::vector<PrintMode> passes;
    };
    // Counting adds one pass in front, of the kind of the pass that follows it; a preview precedes
    // the printer's pass and does not replace it.
    for (const Case& run :
         {Case{false, false, {Printer}}, Case{true, false, {CountForPrinter, Printer}},
          Case{false, true, {Preview, Printer}}, Case{true, true, {CountForPreview, Preview, Printer}}}) {
        Trial trial;
        trial.set(StronaMaksLicz, run.counting);
        trial.script().printerDialogs.push_back({.preview = run.preview, .firstPageNumber = 5});

        printTwoPages(trial.host());

        EXPECT_EQ(trial.printerLog().passes, run.passes);
        EXPECT_EQ(trial.printerLog().dialogs.size(), 1U);
        // In the last case three passes draw six pages, yet two are left.
        ASSERT_EQ(trial.pages().size(), 2U);
        EXPECT_EQ(trial.page(1).number(), 5);
        EXPECT_EQ(trial.page(2).number(), 6);
        EXPECT_TRUE(trial.page(2).has("Druga"));
    }
}

TEST(Printout, PrintsNothingAfterACancel) {
    Trial trial;
    trial.script().printerDialogs.push_back({.cancel = true});

    printTwoPages(trial.host());

    EXPECT_THAT(trial.printerLog().passes, IsEmpty());
}

TEST(Printout, AbandonsTheJobWhenAPassFails) {
    Trial trial;
    Host& host = trial.host();
    // With neither counting nor a preview the first pass is the printer's own, so the error
    // strikes there.
    trial.set(StronaMaksLicz, false);

    EXPECT_THROW(printTwoPages(host, [] { throw Error("no such field"); }), Error);

    EXPECT_THAT(trial.pages(), IsEmpty());
    EXPECT_EQ(trial.printerLog().openJobs, 0);
    EXPECT_EQ(host[DrukarkaTrybDrukowania], Finished);
    EXPECT_THROW(host.drawing.DRUKUJLINIA(*host[PrzestrzenDruku], {0, 0}, {10, 0}), Error);
}

TEST(FormField, FramesTheValueFromWhereItStarts) {
    Trial trial;
    trial.draw([&] {
        PrinterObjects& objects = trial.host().printerObjects;
        // The value starts at 400, so the frame runs from 400 to 800 and leaves the label outside.
        // The second field omits the last arguments and gets no frame.
        objects.ProstePole({"Kraj", "Czechy", {0, 955}, {800, 1000}, 45, false, true, 400, true});
        objects.ProstePole({"Uwagi", "brak", {0, 855}, {800, 900}, 45});
    });

    const Page page = trial.page();
    EXPECT_THAT(page.boxes(), ElementsAre(Rect{400, 955, 800, 1000}));
    EXPECT_THAT(page.within({400, 955, 800, 1000}), ElementsAre("Czechy"));
    EXPECT_TRUE(page.item("Czechy").style.bold);
    EXPECT_LT(page.item("Uwagi").paper.right, page.item("brak").paper.left);
}

}  // namespace
}  // namespace selvane::test
