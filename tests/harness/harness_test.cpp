// A check that cannot fail is worth nothing: each one here is shown a printout with the fault that it is meant to find.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Collects the failures of a check as text, so that a test can demand them. An empty string means
// that the check passed.
std::string complaintsOf(const std::function<void()>& check) {
    testing::TestPartResultArray results;
    {
        // While this object lives, failures on this thread go to results and do not fail the
        // running test. It needs a scope of its own, so that the usual reporter is back before the
        // messages are read.
        const testing::ScopedFakeTestPartResultReporter reporter(&results);
        check();
    }
    std::string all;
    for (int i = 0; i < results.size(); ++i) all += results.GetTestPartResult(i).message();
    return all;
}

void write(Host& host, double x, double y, const Text& text) {
    host.drawing.DRUKUJTEKST(*host[PrzestrzenDruku], {x, y, 600, 50}, text, {});
}

TEST(Page, ReadsLinesAmountsAndRules) {
    Trial trial;
    trial.draw([&] {
        Host& host = trial.host();
        // Drawn first, further right and 2 lower than the others, yet it must be read as the end
        // of the same line.
        write(host, 1400, 998, "-1 234,50 zł");
        write(host, 0, 1000, " Razem ");
        write(host, 700, 1000, "23,00%");
        // Stands higher and also begins with "Razem", so after and amounts below must pick the
        // line whose text matches exactly.
        write(host, 0, 2000, "Razem strona");
        host.drawing.DRUKUJLINIA(*host[PrzestrzenDruku], {690, 1100}, {690, 900});
        host.drawing.DRUKUJPROST(*host[PrzestrzenDruku], {2100, 900}, {0, 900});
    });
    const Page page = trial.page();
    EXPECT_THAT(page.lines(), ElementsAre("Razem strona", "Razem | 23,00% | -1 234,50 zł"));
    EXPECT_EQ(page.after("Razem"), "23,00%");
    // The percentage is not an amount and is skipped.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(-1'234'50));
    EXPECT_EQ(page.box("Raz", -1), (Rect{0, 1000, 600, 1050}));
    EXPECT_THAT(page.within({0, 0, 690, 2960}), ElementsAre("Razem strona", "Razem"));
    EXPECT_THAT(page.columnRules(1000), ElementsAre(690));
    EXPECT_TRUE(page.hasRule({2100, 900}, {0, 900}));
    // The error quotes what was on the page, so a failed search shows where to look.
    EXPECT_THAT([&] { page.item("Suma"); }, testing::ThrowsMessage<std::exception>(HasSubstr("Razem | 23,00%")));
}

std::string complaintsAboutTextAt(Point at, const char* job = "{}") {
    Trial trial(job);
    trial.draw([&] {
        write(trial.host(), 0, 1000, "Pierwszy");
        write(trial.host(), at.x, at.y, "Drugi");
    });
    return complaintsOf([&] { expectSoundPages(trial); });
}

TEST(SoundPages, FindsTextsThatCollideOrLeaveTheSheet) {
    // The boxes reach from 960 to 1010 and from 1000 to 1050. An overlap of 10 at the edges is no
    // collision, as the letters do not touch.
    EXPECT_EQ(complaintsAboutTextAt({0, 960}), "") << "only the boxes overlap";
    EXPECT_EQ(complaintsAboutTextAt({300, 1000}), "");
    EXPECT_THAT(complaintsAboutTextAt({50, 985}), HasSubstr("runs into"));
    EXPECT_THAT(complaintsAboutTextAt({0, -200}), HasSubstr("lies off sheet 1"));
    EXPECT_THAT(complaintsAboutTextAt({2250, 500}), HasSubstr("lies off sheet 1"));
    // The same collision as above, but declared in the job; part of a text is enough to name it.
    EXPECT_EQ(complaintsAboutTextAt({50, 985}, R"({"expect": {"overlaps": ["Drug"]}})"), "");

    // A job that prints nothing must not pass as sound.
    Trial idle;
    EXPECT_THAT(complaintsOf([&] { expectSoundPages(idle); }), HasSubstr("printed"));
}

TEST(HostAtRest, FindsWhateverIsLeftBehind) {
    const std::vector<std::pair<std::function<void(Host&)>, const char*>> faults{
        {[](Host& host) { Area::selected(host).skip(); }, "another record"},
        {[](Host& host) { host.areas.DBSELECTAREA(0); }, "is selected"},
        {[](Host& host) { host.tables.OTWORZZBIOR(table::FIRMA, 0); }, "a table is left open"},
        {[](Host& host) { host.tables.XQL(table::FIRMA, {}); }, "openQueries"},
        {[](Host& host) { host.tables.RECLOCK(host.areas.SELECT()); }, "heldLocks"},
        {[](Host& host) { host.translator.TXTDOCUMENT("Faktura"); }, "dictionary"},
        {[](Host& host) { host.printer.DRUKROZPOCZNIJ(); }, "openJobs"},
    };
    for (const auto& [fault, complaint] : faults) {
        Trial trial(R"({"call": "PODPISZDRUKMAGAZYNU", "select": "KLIENT"})");
        trial.run();
        // Proves that the host was at rest before the fault, so the complaint can only come from
        // the fault itself.
        expectHostAtRest(trial);
        fault(trial.host());
        EXPECT_THAT(complaintsOf([&] { expectHostAtRest(trial); }), HasSubstr(complaint));
    }
}

enum class Fault { None, LosesRowAtBreak, RepeatsRowAtBreak, ForgetsCarriedSum, TotalBelowField };

// A small list with running totals that goes wrong in one chosen way. Rows are 100 high from 2000
// down, so the twentieth is written at 0 and the next one turns the page.
void printList(Host& host, const std::vector<SweepRow>& rows, Fault fault) {
    double y = 2000;
    double total = 0;
    int page = 1;
    const auto turnPage = [&] {
        host.printer.DRUKARKANASTEPNASTRONA(*host[PrzestrzenDruku], ++page);
        host.printer.DRUKARKANOWASTRONA();
        y = 2000;
    };
    for (const SweepRow& row : rows) {
        const bool breaks = y < 100;
        // Written on the old page before the turn; the normal write below then prints it again on
        // the new one.
        if (breaks && fault == Fault::RepeatsRowAtBreak) write(host, 700, y, row.text);
        if (breaks && fault == Fault::ForgetsCarriedSum) total = 0;
        if (breaks) turnPage();
        // Added even when the row itself is lost, so that this fault shows as a missing row and
        // not as a wrong sum.
        total += row.amount;
        if (!breaks || fault != Fault::LosesRowAtBreak) write(host, 0, y -= 100, row.text);
    }
    // After a full page y is 0, and without the turn the total would land at -60.
    if (y < 100 && fault != Fault::TotalBelowField) turnPage();
    write(host, 0, y - 60, "Razem");
    write(host, 700, y - 60, host.ZLOTY(total));
}

std::string complaintsAboutList(Fault fault) {
    const auto run = [fault](Trial& trial, const std::vector<SweepRow>& rows) {
        trial.draw([&] { printList(trial.host(), rows, fault); });
    };
    return complaintsOf([&] { expectEveryRowOnce({.totalLabel = "Razem", .longText = 0, .run = run}); });
}

TEST(Sweep, FindsTheFaultsOfPageBreaks) {
    // The correct list must raise no complaint, otherwise the checks below would prove nothing
    // about the faults.
    EXPECT_EQ(complaintsAboutList(Fault::None), "");
    EXPECT_THAT(complaintsAboutList(Fault::LosesRowAtBreak), HasSubstr("lost"));
    EXPECT_THAT(complaintsAboutList(Fault::RepeatsRowAtBreak), HasSubstr("repeated"));
    EXPECT_THAT(complaintsAboutList(Fault::ForgetsCarriedSum), HasSubstr("add up to"));
    EXPECT_THAT(complaintsAboutList(Fault::TotalBelowField), HasSubstr("the total lies below the field"));
}

}  // namespace
}  // namespace selvane::test
