/*
 * Prints envelopes for a small table of contractors and checks where the sender and the addressee
 * land on the sheet, in coordinates whose vertical axis points up. Most tests go through a whole
 * run, in which a callback walks the table and prints one envelope per record; the last calls the
 * set-up alone and reads the variables it leaves behind.
 */
#include "common/envelope.h"

#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

// A # in a name starts a new line. BETA has a long name without one and no address, which shows
// the block growing sideways.
constexpr const char* addressees = R"({
  "select": "KLIENT",
  "tables": {
    "FIRMA": [{"NAZWAPELNA": "Młyn#Nowak", "KOD": "05-123", "MIEJSCOWOS": "Wólka", "NRDOMU": "12"}],
    "KLIENT": [{"NAZWA_SKR": "ALFA", "NAZWA_PEL": "Alfa # sp. j.", "ADRES": "Długa 1", "KOD": "00-001", "MIASTO": "Ełk",
                "KRAJ": "Polska"},
               {"NAZWA_SKR": "BETA", "NAZWA_PEL": "Bardzo Długa Nazwa Przedsiębiorstwa Wielobranżowego i Handlowego Beta"}]
  },
  "variables": {"DrukarkaNazwaSkroconaNaKopertach": false, "StronaMaksLicz": true}
})";

// The area is moved by the callback, and each envelope is printed for the record it stands on. The
// loop begins with goTop, so it does not depend on where the area was left.
RunResult printAll(Trial& trial) {
    const Area contractors = trial.area(table::KLIENT);
    return printEnvelopes(trial.host(), "Koperty", [&](const auto& printEnvelope) {
        for (contractors.goTop(); !contractors.atEnd(); contractors.skip()) printEnvelope();
    });
}

TEST(Envelope, TheAddresseeGrowsUpwardsAndToTheLeft) {
    Trial trial(addressees);
    ASSERT_EQ(printAll(trial), RunResult::Printed);
    ASSERT_EQ(trial.pages().size(), 2U);

    const Page page = trial.page(1);
    EXPECT_THAT(page.lines(),
                ElementsAre("Młyn", "Nowak", "05-123 Wólka 12", "Alfa", "sp. j.", "Długa 1", "00-001   Ełk", "Polska"));
    EXPECT_EQ(page.box("Młyn"), (Rect{50, 1990, 1230, 2060}));
    // Rows are 150 high: the country stands at 400, and four rows up the first name line stands at
    // 1000.
    EXPECT_EQ(page.box("Alfa"), (Rect{1750, 1000, 2950, 1150}));
    EXPECT_EQ(page.box("Polska").bottom, 400);
    // A single name line stays one row lower, at 850, and the long name moves the left edge from
    // 1750 to 450 while the right edge stays at 2950.
    EXPECT_EQ(trial.page(2).box("Bardzo"), (Rect{450, 850, 2950, 1000}));
    expectSoundPages(trial);
}

TEST(Envelope, MakesRoomForTheLogoAndTheShortName) {
    Trial trial(
        addressees,
        R"({"logos": {"top": "../company/logo.png"}, "variables": {"DrukarkaNazwaSkroconaNaKopertach": true}})");
    printAll(trial);

    const Page page = trial.page(1);
    // The short name takes the row above the full name, 1000 + 150.
    EXPECT_EQ(page.box("ALFA").bottom, 1150);
    ASSERT_EQ(page.sheet().images.size(), 1U);
    EXPECT_NEAR(page.box("Młyn").right, 1350, 1e-6);
    // The logo must end at least 30 before the sender's text; the small tolerance absorbs
    // rounding.
    EXPECT_LE(page.sheet().images[0].field.right, page.box("Młyn").left - 30 + 1e-6);
}

TEST(Envelope, ARunCountsNoPagesAndPutsTheOrientationBack) {
    Trial trial(addressees);
    Printer& printer = trial.host().printer;
    // The dialog's answer has to be queued before the run asks for it.
    trial.script().printerDialogs.push_back({.preview = true});
    printAll(trial);
    EXPECT_THAT(trial.printerLog().passes, ElementsAre(PrintMode::Preview, PrintMode::Printer));
    EXPECT_GT(trial.page().sheet().size.width, trial.page().sheet().size.height);
    EXPECT_EQ(printer.DRUKARKAGETORIENTATION(), Orientation::Portrait);

    // An exception from the callback reaches the caller, but the orientation is still put back and
    // the job closed.
    EXPECT_THROW(printEnvelopes(trial.host(), "Koperty", [](const auto&) { throw Error("no addressee"); }), Error);
    EXPECT_EQ(printer.DRUKARKAGETORIENTATION(), Orientation::Portrait);
    EXPECT_EQ(trial.printerLog().openJobs, 0);
}

TEST(Envelope, TheSetUpScalesTheFieldOntoThePrintableArea) {
    Trial trial;
    Host& host = trial.host();
    // Four different margins, so that a mix-up of sides shows: left 40 and bottom 30 come back as
    // the origin (-40, -30).
    host.set(DrukarkaAktualneMarginesy, {.top = 10, .right = 20, .bottom = 30, .left = 40});
    const Value returned = trial.call("DRUKUJKOPERTYPOCZATEK");
    // Read after the call, so the expected size is that of the paper as the set-up left it.
    const Paper paper = host.printer.DRUKARKAPAPERSIZE();
    const double width = paper.printableTo.x - paper.printableFrom.x;
    const double height = paper.printableTo.y - paper.printableFrom.y;

    EXPECT_EQ(returned, Value::arrayOf({2970, 2100, 0, 0, width, height}));
    EXPECT_EQ((Point{host[DrukarkaWX], host[DrukarkaWY]}), (Point{width - 121, height - 100}));
    EXPECT_EQ((Point{host[DrukarkaX], host[DrukarkaY]}), (Point{-40, -30}));
    EXPECT_EQ((Point{host[DrukarkaPX], host[DrukarkaPY]}), (Point{2960, 2110}));
    EXPECT_EQ((Point{host[DrukarkaPapierX], host[DrukarkaPapierY]}), (Point{width, height}));
    EXPECT_EQ(trial.printerLog().openDocuments, 1);
}

}  // namespace
}  // namespace selvane::test
