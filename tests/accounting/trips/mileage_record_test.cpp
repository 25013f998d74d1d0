/*
 * Prints trip records through a Trial and measures the finished pages: texts, amounts, positions
 * and ruled lines. A test builds its Trial from a demo job, may empty the trips and append its
 * own, calls run(), and only then reads the pages and the printer's log. Heights count upwards
 * from the foot of the page, a line of text takes 40, and amounts are compared in hundredths, so
 * 423'00 stands for 423,00. The tests of page ends depend on these measures.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr Name trips = "PRZEJAZD";
constexpr const char* job = "trips/mileage_record";
// Empties the trips and makes their area the current one of the first argument, so that the
// printed rows are exactly those that a test appends.
const char* const emptied = R"({"tables": {"PRZEJAZD": []}, "args": {"1": {"WorkSpace": {"$area": "PRZEJAZD"}}}})";

// The value is free of distance and rate: 10 at 0.8358 would come to 8.36, while the tests store 1
// or 5. The totals therefore show that stored values are summed.
void addTrip(Trial& trial, double value, const Text& route = "Kalisz - Sieradz", const Text& remarks = "") {
    trial.append(trips, {NUMER_REJ.is("PK 4172J"), DATA_PRZ.is(Date(2026, 3, 2)), TRASA.is(route), CEL.is("Dostawa"),
                         ODLEGLOSC.is(10), STAWKA.is(0.8358), WARTOSC.is(value), UWAGI.is(remarks)});
}

TEST(MileageRecord, OfOneVehicleNamesItAndItsUser) {
    Trial trial(demoJob(job));
    // Distance times rate would be 56 x 1.15 = 64,40. Storing 70 makes the two differ, so the row
    // shows which one is printed.
    trial.update(trips, {DATA_PRZ.is(Date(2026, 3, 9))}, {WARTOSC.is(70)});
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Ewidencja przebiegu pojazdu Marzec 2026 rok"));
    EXPECT_TRUE(page.has("Numer rejestracyjny pojazdu: PK 4172J") && page.has("Pojemność silnika: 2299cm3"));
    EXPECT_TRUE(page.has("Nazwisko, imię i adres zamieszkania osoby") && !page.has("Pojazd"));
    EXPECT_THAT(page.line("09-03-2026"), ElementsAre("3", "09-03-2026", "Kalisz - Ostrów Wielkopolski -",
                                                     "Dostawa materiałów", "56,00", "1.1500", "70,00"))
        << "the value is printed as stored";
    EXPECT_THAT(page.amounts("Suma"), ElementsAre(423'00, 492'05));
    // Down from the top of the last trip: two lines of 40 for the trip, a gap of 15, and the 40 of
    // the sum's own line.
    EXPECT_DOUBLE_EQ(page.box("Suma").bottom, page.box("20-03-2026").top - 80 - 15 - 40);
    EXPECT_EQ(trial.printerLog().dialogs.front().name, "Ewidencja przebiegu pojazdu - Marzec 2026");
    expectHostAtRest(trial);
}

TEST(MileageRecord, OfAllVehiclesNamesTheVehicleOfEachTrip) {
    Trial trial(demoJob("trips/mileage_record_all"));
    trial.run();
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Ewidencja przebiegu pojazdu 2026 rok"));
    EXPECT_FALSE(page.contains("Numer rejestracyjny") || page.contains("Nazwisko"));
    EXPECT_EQ(page.after("05-02-2026"), "PK 9058H");
    EXPECT_DOUBLE_EQ(page.box("Kalisz - Łódź - Kalisz").left, 465);
    EXPECT_THAT(page.amounts("Suma"), ElementsAre(917'00, 1'054'55));
    EXPECT_DOUBLE_EQ(page.box("Suma").left, 1110);
    EXPECT_EQ(trial.printerLog().dialogs.front().name, "Ewidencja przebiegu pojazdu - 2026");
}

TEST(MileageRecord, RunsOverPagesWithTheVehicleOnTheFirstOnly) {
    Trial trial(demoJob(job), emptied);
    for (int i = 0; i < 80; ++i) addTrip(trial, 1);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));

    const Page first = trial.page(1);
    const int onFirst = first.count("Kalisz - Sieradz");
    const double lastTop = first.box("Kalisz - Sieradz", -1).top;
    // With rows from 2570 in steps of 40, the 62nd starts at 130. The next would start at 90,
    // below the limit of 105, and opens the second page.
    EXPECT_THAT(lastTop, AllOf(Gt(105), Le(145)));
    EXPECT_TRUE(first.hasRule({0, lastTop - 40 - 15}, {1900, lastTop - 40 - 15}));
    EXPECT_FALSE(first.has("Suma"));

    const Page second = trial.page(2);
    EXPECT_TRUE(second.has("Ewidencja przebiegu pojazdu Marzec 2026 rok"));
    EXPECT_FALSE(second.contains("Numer rejestracyjny"));
    EXPECT_TRUE(second.has(std::to_string(onFirst + 1)));
    // The sums cover both pages: 80 trips of 10 and of 1, not just the 18 on this page.
    EXPECT_THAT(second.amounts("Suma"), ElementsAre(800'00, 80'00));
}

TEST(MileageRecord, WithoutTripsPrintsTheEmptyTableAndZeros) {
    Trial trial(demoJob(job), emptied);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(1));
    EXPECT_THAT(trial.page().amounts("Suma"), ElementsAre(0, 0));
    EXPECT_TRUE(trial.page().has("Pojemność silnika: 2299cm3"));
}

TEST(MileageRecord, ALastTripWaitsWhenTheSumWouldLeaveTheField) {
    // The last row of a full page starts just above 105. Made as many lines high as still end on the field, it would
    // leave no room for "Suma" 15 below it.
    Trial full(demoJob(job), emptied);
    for (int i = 0; i < 80; ++i) addTrip(full, 1);
    full.run();
    const int onFirst = full.page(1).count("Kalisz - Sieradz");
    // For a last row at 130 this gives 130 / 40 = 3 lines, which end at 10. The sum would start at
    // -5.
    const int lines = static_cast<int>(full.page(1).box("Kalisz - Sieradz", -1).top / 40);
    Text route = "WYSOKA";
    for (int line = 1; line < lines; ++line) route += "\r\nx";

    Trial trial(demoJob(job), emptied);
    for (int i = 1; i < onFirst; ++i) addTrip(trial, 1);
    // The tall trip takes the place of the last one that fitted, and no trip follows it. The sum
    // must therefore come right after it, which sends both to the second page.
    addTrip(trial, 5, route);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));
    EXPECT_FALSE(trial.page(1).has("WYSOKA") || trial.page(1).has("Suma"));
    EXPECT_THAT(trial.page(2).amounts("Suma"), ElementsAre(onFirst * 10'00, (onFirst - 1) * 1'00 + 5'00));
    expectSoundPages(trial);
}

TEST(MileageRecord, ATallRowThatStaysOnTheFieldIsNotKeptOffByThePagesRule) {
    // The rows start at 2570. The 62nd starts at 130 and, of three lines, ends at 10: it stays, and the rule of the
    // page's end falls 15 lower, into the margin.
    Trial trial(demoJob(job), emptied);
    for (int i = 1; i <= 61; ++i) addTrip(trial, 1);
    addTrip(trial, 1, "Kalisz\r\nSieradz\r\nWieluń");
    // One more trip follows, so the sum need not fit under the tall row. That is what lets the row
    // stay here.
    addTrip(trial, 1, "Ostatni przejazd");
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(2));

    const Page first = trial.page(1);
    EXPECT_DOUBLE_EQ(first.box("Kalisz - Sieradz").top, 2570);
    EXPECT_DOUBLE_EQ(first.box("Wieluń").bottom, 10);
    EXPECT_TRUE(first.hasRule({0, -5}, {1900, -5}));
    EXPECT_THAT(trial.page(2).line("Ostatni przejazd").front(), "63");
    EXPECT_THAT(trial.page(2).amounts("Suma"), ElementsAre(630'00, 63'00));
}

TEST(MileageRecord, PrintsEveryRowOnce) {
    for (const char* sample : {job, "trips/mileage_record_all"}) {
        // The sweep supplies amount and text, which become the trip's value and route. Both
        // layouts go through the same data.
        expectEveryRowOnce({.job = demoJob(sample),
                            .overrides = emptied,
                            .addRow = [](Trial& trial, const SweepRow& row) { addTrip(trial, row.amount, row.text); },
                            .totalLabel = "Suma",
                            .longText = 150});
    }
}

}  // namespace
}  // namespace selvane::test
