/*
 * Checks the trip record kept for VAT: its opening and closing days, the meter readings at both
 * ends, the remarks under a trip, and the signature. The start reading comes from the first trip
 * as its reading less its distance, and the end reading from the last trip. Tests of the page's
 * end first print 80 trips to measure how many fit, then build a record of just that length. Every
 * Trial must run before its pages are read.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr Name trips = "PRZEJAZD";
constexpr const char* job = "trips/mileage_vat";
const char* const emptied = R"({"tables": {"PRZEJAZD": []}, "args": {"1": {"WorkSpace": {"$area": "PRZEJAZD"}}}})";

// Distance and reading are set apart from each other, since the start reading is worked out from
// both. For 10 and 1000 it would be 990.
void addTrip(Trial& trial, double distance, double reading, const Text& route = "Kalisz - Sieradz",
             const Text& remarks = "") {
    trial.append(trips,
                 {NR_EW.is("1"), DATA_PRZ.is(Date(2026, 3, 2)), TRASA.is(route), CEL.is("Dostawa"),
                  ODLEGLOSC.is(distance), LICZNIK_K.is(reading), KIEROWCA.is("Piotr Nikiel"), UWAGI.is(remarks)});
}

/// How many one-line trips the first page takes.
int tripsOfAFirstPage() {
    // Eighty trips are more than a page holds, so the first page is full. Counting its routes
    // gives the capacity without fixing a number here.
    Trial trial(demoJob(job), emptied);
    for (int i = 0; i < 80; ++i) addTrip(trial, 10, 1000 + 10 * i);
    trial.run();
    return trial.page(1).count("Kalisz - Sieradz");
}

TEST(MileageForVat, OpensWithTheRecordAndClosesWithTheLastReading) {
    Trial trial(demoJob(job));
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Ewidencja przebiegu pojazdu dla celów VAT Marzec 2026 rok"));
    // The dialog's name and the page's heading differ in wording, so each is compared with its own
    // text.
    EXPECT_EQ(trial.printerLog().dialogs.front().name, "Ewidencja przebiegu pojazdu dla celu VAT - Marzec 2026 rok");
    EXPECT_THAT(page.line("Dzień rozpoczęcia"), ElementsAre("Dzień rozpoczęcia", "01-01-2026"));
    EXPECT_FALSE(page.has("Dzień zakończenia")) << "the record is not closed";
    // The label stands twice on the page, and the number picks which one is read: first the
    // record's own reading, then the one worked out from the trips.
    EXPECT_THAT(page.amounts("Stan licznika na dzień rozpoczęcia", 1), ElementsAre(84'210'00));
    EXPECT_THAT(page.amounts("Stan licznika na dzień rozpoczęcia", 2), ElementsAre(91'260'00))
        << "the first trip's reading less its distance";
    EXPECT_THAT(page.amounts("Stan licznika na dzień zakończenia"), ElementsAre(91'683'00));

    const Rect remarks = page.box("Objazd przez Gołuchów");
    // The remarks start 5 inside the column that begins at 50.
    EXPECT_DOUBLE_EQ(remarks.left, 55);
    EXPECT_DOUBLE_EQ(remarks.top, page.box("Dębowa 19 - Kalisz").bottom);
    EXPECT_TRUE(page.hasRule({50, remarks.top}, {2100, remarks.top}));
    // Just above the top of the remarks' line the trip has its full set of columns, and just below
    // it one wide cell. The vertical rules are probed 20 to either side, half a line, to stay
    // clear of the horizontal rule between them.
    EXPECT_THAT(page.columnRules(remarks.top - 20), ElementsAre(0, 50, 2100));
    EXPECT_THAT(page.columnRules(remarks.top + 20), ElementsAre(0, 50, 200, 800, 1350, 1500, 1650, 2100));
    expectHostAtRest(trial);
}

TEST(MileageForVat, AClosedRecordNamesItsLastDay) {
    Trial trial(demoJob("trips/mileage_vat_closed"));
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.line("Dzień zakończenia"), ElementsAre("Dzień zakończenia", "28-02-2026"));
    EXPECT_TRUE(page.has("Ewidencja przebiegu pojazdu dla celów VAT 2026 rok"));
    EXPECT_EQ(trial.printerLog().dialogs.front().name, "Ewidencja przebiegu pojazdu dla celu VAT - 2026");
}

/// A record that is not found has empty dates, as the host's runtime prints them.
TEST(MileageForVat, TakesTheHeaderFromTheWindowOnlyWhenTheRecordCannotBeRead) {
    const struct {
        const char* overrides;
        Strings lines;
    } cases[] = {
        {R"({"failingQueries": ["PRZEJAZEW"], "args": {"1": {"aPole": [{"dDataRozpoczecia": "2026-03-01",
             "dDataZakonczenia": "2026-03-31", "lZakonczono": true}]}}})",
         {"Dzień rozpoczęcia | 01-03-2026", "Dzień zakończenia | 31-03-2026",
          "Stan licznika na dzień rozpoczęcia | 0,00"}},
        {R"({"args": {"1": {"cNumerEwidencji": "9"}}})",
         {"Dzień rozpoczęcia | -  -", "Stan licznika na dzień rozpoczęcia | 0,00"}},
    };
    // In the first case the query fails and the window's fields supply the days, but the reading
    // stays 0,00. In the second the query works and finds nothing, so the window is not used and
    // the closing day is left out.
    for (const auto& [overrides, lines] : cases) {
        Trial trial(demoJob(job), overrides);
        trial.run();
        const Page page = trial.page();
        const Strings all = page.lines();
        const auto first = std::find_if(all.begin(), all.end(),
                                        [](const std::string& line) { return line.starts_with("Dzień rozpoczęcia"); });
        ASSERT_NE(first, all.end());
        // The expected lines must follow each other directly from the opening day on, which also
        // shows that no closing day stands between day and reading in the second case.
        EXPECT_EQ(Strings(first, first + static_cast<long>(lines.size())), lines) << overrides;
        expectHostAtRest(trial);
    }
}

TEST(MileageForVat, TheReadingsComeFromTheFirstAndTheLastTrip) {
    Trial trial(demoJob(job), emptied);
    // Here 40 - 50 would be negative, so the label is left with the record's own line alone, hence
    // the count of 1 below.
    addTrip(trial, 50, 40);  // less than its distance: there is no start reading
    addTrip(trial, 10, 900);
    addTrip(trial, 10, 500);
    trial.run();
    const Page page = trial.page();
    EXPECT_EQ(page.count("Stan licznika na dzień rozpoczęcia"), 1);
    EXPECT_THAT(page.amounts("Stan licznika na dzień zakończenia"), ElementsAre(500'00)) << "the last, not the highest";
}

TEST(MileageForVat, WithoutTripsPrintsNoReadingButTheSignature) {
    Trial trial(demoJob(job), emptied);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(1));
    const Page page = trial.page();
    EXPECT_EQ(page.count("Stan licznika na dzień rozpoczęcia"), 1);
    EXPECT_FALSE(page.has("Stan licznika na dzień zakończenia"));
    // The signature's caption hangs directly under its line, so the top of the caption gives the
    // height to look for.
    const double lineY = page.box("Podpis").top;
    EXPECT_TRUE(page.hasRule({100, lineY}, {900, lineY}));
}

TEST(MileageForVat, TheSignatureStopsAt30AndAPageEndsInAShortRule) {
    const int onFirst = tripsOfAFirstPage();
    Trial trial(demoJob(job), emptied);
    // One trip more than fits leaves a second page with a single trip, and the first must end in a
    // rule instead of the signature.
    for (int i = 0; i < onFirst + 1; ++i) addTrip(trial, 10, 1000 + 10 * i);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));
    const Page first = trial.page(1);
    const double bottom = first.box("Kalisz - Sieradz", -1).bottom;
    EXPECT_GT(first.box("Kalisz - Sieradz", -1).top, 155);
    EXPECT_TRUE(first.hasRule({0, bottom - 15}, {1900, bottom - 15}));
    EXPECT_FALSE(first.has("Podpis"));

    Trial full(demoJob(job), emptied);
    for (int i = 0; i < onFirst; ++i) addTrip(full, 10, 1000 + 10 * i);
    full.run();
    ASSERT_THAT(full.pages(), SizeIs(1));
    // With the page exactly full the signature does not move to a new page. It is held at 30, the
    // lowest place it takes.
    EXPECT_DOUBLE_EQ(full.page().box("Podpis").top, 30);
    EXPECT_TRUE(full.page().hasRule({100, 30}, {900, 30}));
}

TEST(MileageForVat, ALastTripWaitsWhenTheEndReadingWouldLeaveTheField) {
    const int onFirst = tripsOfAFirstPage();
    Trial probe(demoJob(job), emptied);
    for (int i = 0; i < 80; ++i) addTrip(probe, 10, 1000 + 10 * i);
    probe.run();
    // The probe is the same 80 trips again, now read for the height of the last row rather than
    // for their number.
    const double lastTop = probe.page(1).box("Kalisz - Sieradz", -1).top;

    // Remarks as long as still end on the field leave no room for the end reading 15 below them.
    Text remarks = "UWAGA";
    // The trip's own line counts too. From a top of 170, for example, 170 / 40 gives 4 lines: the
    // trip, "UWAGA" and two more, which end at 10.
    for (int line = 2; line < static_cast<int>(lastTop / 40); ++line) remarks += "\r\nx";
    Trial trial(demoJob(job), emptied);
    for (int i = 1; i < onFirst; ++i) addTrip(trial, 10, 1000 + 10 * i);
    addTrip(trial, 10, 5000, "Kalisz - Sieradz", remarks);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));
    EXPECT_FALSE(trial.page(1).has("UWAGA"));
    // The reading of 5000 belongs to the postponed trip alone, so finding it here shows that trip
    // and end reading moved together.
    EXPECT_THAT(trial.page(2).amounts("Stan licznika na dzień zakończenia"), ElementsAre(5'000'00));
    expectSoundPages(trial);
}

TEST(MileageForVat, PrintsEveryRowOnce) {
    expectEveryRowOnce({.job = demoJob(job),
                        .overrides = emptied,
                        .addRow =
                            [](Trial& trial, const SweepRow& row) {
                                // Every third trip gets remarks of two lines, so rows of different
                                // heights meet the page's end. The reading grows with the row's
                                // number.
                                addTrip(trial, row.amount, 100000 + row.number, row.text,
                                        row.number % 3 ? "" : "Objazd\r\nremont drogi");
                            },
                        .longText = 150});
}

}  // namespace
}  // namespace selvane::test
