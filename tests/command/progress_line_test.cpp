/*
 * Checks the progress display in two layers. The free function turns a page count into text that
 * fits a given width, and the line object decides when that text reaches the terminal and when it
 * is wiped. Time comes from a clock the tests advance by hand, so the exact bytes, escape codes
 * included, can be compared.
 */
#include "host/command/progress_line.h"

#include <gmock/gmock.h>

#include <sstream>

namespace selvane::test {
namespace {

using namespace std::chrono_literals;
using standin::PageProgress;
using standin::ProgressLine;
using standin::progressText;

const PageProgress registerPage{.run = "Rejestr sprzedaży VAT - Marzec 2026", .page = 1200, .total = 4763};

TEST(ProgressText, NamesTheRunThePageAndTheTotalThatWasCounted) {
    EXPECT_EQ(progressText(registerPage, 80), "Rejestr sprzedaży VAT - Marzec 2026: page 1,200 of 4,763");
    EXPECT_EQ(progressText({.run = "Zestawienie", .page = 7}, 80), "Zestawienie: page 7");
    EXPECT_EQ(progressText({.run = "Księga", .page = 1'234'567, .counting = true}, 80),
              "Księga: counting the pages, 1,234,567");
}

TEST(ProgressText, StaysWithinTheTerminalCuttingTheName) {
    // One column less than the terminal, so that the cursor never wraps to a new line.
    EXPECT_EQ(progressText(registerPage, 40), "Rejestr sprzeda...: page 1,200 of 4,763");
    // The count alone takes 21 columns, more than the 9 available, so the text is simply cut,
    // without an ellipsis.
    EXPECT_EQ(progressText(registerPage, 10), "Rejestr s");
    // Control characters come out as visible escapes, so a name cannot move the cursor or clear
    // the screen.
    EXPECT_EQ(progressText({.run = "A\r\nB\x1b[2J", .page = 1}, 80), "A\\u000d\\u000aB\\u001b[2J: page 1");
}

class Progress : public testing::Test {
protected:
    std::ostringstream terminal;
    // Declared before the line, whose clock reads it through this fixture.
    std::chrono::steady_clock::time_point now;
    ProgressLine line{terminal, 80, [this] { return now; }};
};

TEST_F(Progress, ShowsNothingDuringTheFirstSecond) {
    line.show(registerPage);
    now += 999ms;
    line.show(registerPage);
    line.clear();
    EXPECT_EQ(terminal.str(), "");
}

TEST_F(Progress, RewritesOneLineAndClearsItAtTheEnd) {
    // At exactly one second the line appears; at 999 ms it does not.
    now += 1s;
    line.show({.run = "R", .page = 1, .total = 3});
    now += 10ms;
    line.show({.run = "R", .page = 2, .total = 3});  // too soon to be worth a rewrite
    now += 100ms;
    line.show({.run = "R", .page = 3, .total = 3});
    line.clear();
    // With nothing left on the terminal, a second clear writes nothing.
    line.clear();
    EXPECT_EQ(terminal.str(), "\rR: page 1 of 3\x1b[K\rR: page 3 of 3\x1b[K\r\x1b[K");
}

TEST_F(Progress, ClearsTheLineBeforeAnyOtherAndWhenDestroyed) {
    std::ostringstream screen;
    {
        ProgressLine shown(screen, 80, [this] { return now; });
        now += 2s;
        shown.show({.run = "R", .page = 1});
        shown.others() << "Pytanie" << '\n';
        // The line is wiped once, before the first foreign text; this second call adds no escape
        // codes.
        shown.others() << "dalej\n";
        now += 1s;
        shown.show({.run = "R", .page = 2});
    }
    EXPECT_EQ(screen.str(), "\rR: page 1\x1b[K\r\x1b[KPytanie\ndalej\n\rR: page 2\x1b[K\r\x1b[K");
}

}  // namespace
}  // namespace selvane::test
