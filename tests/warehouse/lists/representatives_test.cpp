/*
 * Prints the list of representatives with DRUKUJMPRZEDSTAWICIELE, where the remarks stand in a box
 * under their row. The main concern is how a page may end: between two rows, inside long remarks,
 * or between a row and its remarks. Rows and remarks carry numbers in their texts, so a test can
 * tell which ones were parted.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;

const std::string job = listJob("DRUKUJMPRZEDSTAWICIELE");

TEST(Representatives, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(listed, {NAZWISKO.is("Nowak"), UWAGI.is(row.text)});
    };
    expectEveryRowOnce({.job = job, .addRow = addRow, .longText = 400});
}

TEST(Representatives, TheNumberSharesItsBoxWithTheRemarks) {
    Trial trial(job);
    trial.append(listed, {PRZED_HAND.is("TK"), IMIE.is("Tomasz"), NAZWISKO.is("Król"), TELEFON.is("62 500"),
                          REJON.is("Kalisz"), UWAGI.is(linesOfText(2))});
    trial.run();

    const Page page = trial.page();
    const double y = page.box("Tomasz").bottom;
    EXPECT_THAT(page.line("Tomasz"), ElementsAre("1", "TK", "Tomasz", "Król", "62 500", "Kalisz"));
    // Above y is the row with its six columns, below it the remarks with the outer edges alone.
    // The rule between them starts at 100, so the number's box stays open downwards.
    EXPECT_THAT(page.columnRules(y + 25), ElementsAre(0, 100, 200, 700, 1300, 1700, 2100));
    EXPECT_THAT(page.columnRules(y - 25), ElementsAre(0, 2100));
    EXPECT_TRUE(page.hasRule({100, y}, {2100, y}));
    EXPECT_FALSE(page.hasRule({0, y}, {2100, y}));
    // Two lines of remarks, 50 each, come between the row and the signature.
    EXPECT_EQ(page.box("(sporządził)").bottom, y - 100 - 250);
}

TEST(Representatives, LongRemarksGoOnWithoutTheirRow) {
    Trial trial(job);
    trial.append(listed, {NAZWISKO.is("Król"), UWAGI.is(linesOfText(120))});
    trial.append(listed, {NAZWISKO.is("Sęk")});
    trial.run();

    const Strings texts = trial.texts();
    EXPECT_EQ(std::ranges::count(texts, "Król"), 1);
    for (int n = 1; n <= 120; ++n) EXPECT_EQ(std::ranges::count(texts, "wiersz " + std::to_string(n)), 1) << n;
    // The remarks carried over take no number, so the next person is number 2, though two pages
    // further on.
    EXPECT_THAT(trial.page(3).line("Sęk"), ElementsAre("2", "Sęk"));
}

TEST(Representatives, RemarksGoOnWhileTheYBeforeALineIsAboveTheLimit) {
    Trial trial(job);
    for (int n = 1; n <= 24; ++n) trial.append(listed, {NAZWISKO.is("Osoba " + STRTRIM(n)), UWAGI.is("Uwaga")});
    trial.append(listed, {NAZWISKO.is("Ostatnia"), UWAGI.is(linesOfText(4))});
    trial.run();

    // The last row runs from 305 to 255. The y before the second line is 205, above 160; before the third, 155.
    const Page first = trial.page(1);
    // The limit is compared with the y before a line, not after it. So wiersz 2 may start at 205
    // and end at 155, below the limit, and only wiersz 3 moves to the next page.
    EXPECT_EQ(first.box("Ostatnia").bottom, 255);
    EXPECT_EQ(first.box("wiersz 1").bottom, 205);
    EXPECT_EQ(first.box("wiersz 2").bottom, 155);
    EXPECT_FALSE(first.has("wiersz 3"));
    EXPECT_TRUE(first.hasRule({0, 155}, {2100, 155}));
    EXPECT_THAT(first.columnRules(180), ElementsAre(0, 2100));
    const Page second = trial.page(2);
    EXPECT_FALSE(second.has("Ostatnia"));
    EXPECT_EQ(second.box("wiersz 4").bottom, second.box("wiersz 3").bottom - 50);
}

TEST(Representatives, RemarksWithoutRoomUnderTheirRowOpenTheNextPage) {
    Trial trial(job);
    for (int n = 1; n <= 60; ++n) {
        // The first has no remarks, or else no page would end between a row and its remarks.
        trial.append(listed, {NAZWISKO.is("Osoba " + STRTRIM(n)), UWAGI.is(n == 1 ? Text() : "Uwaga " + STRTRIM(n))});
    }
    trial.run();

    int parted = 0;
    // The last page is left out because the body looks at the page after.
    for (int sheet = 1; sheet < std::ssize(trial.pages()); ++sheet) {
        const TextItem last = trial.page(sheet).item("Osoba", -1);
        // Cutting the five letters of "Osoba" leaves the blank and the number, so "Osoba 17" gives
        // "Uwaga 17".
        const std::string remark = "Uwaga" + textOf(last).substr(5);
        if (trial.page(sheet).has(remark)) continue;
        ++parted;
        EXPECT_LT(last.field.bottom, 210);
        EXPECT_EQ(textOf(trial.page(sheet + 1).item("Uwaga")), remark);
    }
    // Without this the test would also pass if no page ended between a row and its remarks, and
    // nothing had been compared.
    EXPECT_GT(parted, 0);
}

}  // namespace
}  // namespace selvane::test::stock
