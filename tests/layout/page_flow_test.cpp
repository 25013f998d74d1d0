/*
 * Checks how sections and rows are spread over pages and which passes a print run makes. The
 * helpers carry out a run on a Trial and return the texts of each sheet as one string, so an
 * expectation shows what stands on which page. The heights are chosen around one layout: a head of
 * 1960 leaves y at 1000, y falls as things are printed, and the field ends at 0. Unless a test
 * says otherwise, a counting pass comes before the drawing one, so the callbacks run in both.
 */
#include <gmock/gmock.h>

#include "layout/continued_text.h"
#include "layout/grid.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "platform/guards.h"
#include "support/checks.h"

namespace selvane {
namespace {

using test::Strings;
using test::Trial;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Prints the text at the page's y and then lowers y by the height, whatever room is left. Keeping
// it on the field is up to the section or list around it.
Draw label(const Text& text, double height) {
    return [=](Page& page) {
        page.text(page.lineBox(0, 500, 40), text);
        page.y -= height;
    };
}

/// Each sheet's texts, run together.
Strings sheets(const Trial& trial) {
    Strings all;
    for (const auto& sheet : trial.pages()) {
        all.emplace_back();
        for (const std::string& text : sheet.texts()) all.back() += (all.back().empty() ? "" : " ") + text;
    }
    return all;
}

/// Prints sections under a head that leaves y at 1000.
Strings flow(const std::vector<Section>& sections) {
    Trial trial;
    printRun(trial.host(), {}, [&](Page& page) { PageFlow(page, {label("head", 1960)}).print(sections); });
    return sheets(trial);
}

TEST(PageFlow, BreaksOnlyWhenThatHelps) {
    const Section first = always(label("a", 400));
    // The first section leaves y at 600. A block of 600 ends exactly on 0 and stays, while one of
    // 601 would end at -1 and moves to the next page.
    EXPECT_THAT(flow({first, keptOnField(label("b", 600))}), ElementsAre("head a b"));
    EXPECT_THAT(flow({first, keptOnField(label("b", 601))}), ElementsAre("head a", "head b"));
    // A block of 5000 fits on no page, so a break would gain nothing and it is printed where it
    // stands. It leaves y at -4000, which sends even a block of 1 to a new page.
    EXPECT_THAT(flow({keptWhole(5000, label("tall", 5000)), keptWhole(1, label("b", 1))}),
                ElementsAre("head tall", "head b"));
}

TEST(PageFlow, TheReserveHoldsForOnePage) {
    const Section reserve = always([](Page& page) { page.reserve = 500; });
    const Section block = keptWhole(400, label("b", 400));
    // With 500 reserved, the first block may end at 600 but the second would end at 200. The
    // reserve is gone on page 2, so both remaining blocks fit there, the last one ending at 200.
    EXPECT_THAT(flow({reserve, block, block, block}), ElementsAre("head b", "head b b"));
}

TEST(PageFlow, ASectionThatNeverFitsIsAnErrorAndNotAnEndlessLoop) {
    // The section asks for a page every time and never prints, so going on would add pages without
    // end.
    EXPECT_THROW(flow({[](Page&) { return Progress::NeedsPage; }}), Error);
}

TEST(ContinuedText, GoesOnWhereItStoppedEvenIfNoLineFitted) {
    const TextColumn column{.width = 500, .height = 50};
    // The second line ends exactly on the limit of 900 and still fits.
    EXPECT_THAT(flow({continuedText("1\r\n2\r\n3", column, 900)}), ElementsAre("head 1 2", "head 3"));
    // From y 940 a line would end at 890, so page 1 takes none and the whole text goes to page 2.
    EXPECT_THAT(flow({always(label("a", 60)), continuedText("1\r\n2", column, 900)}),
                ElementsAre("head a", "head 1 2"));
    // The limit lies above the place where the head ends, so no line fits under it. A fresh page
    // takes one line all the same, or the text would never come to its end.
    EXPECT_THAT(flow({continuedText("1\r\n2", column, 2000)}), ElementsAre("head 1", "head 2"));
    // A blank text has nothing to print and asks for no page, although only 10 is left on this
    // one.
    EXPECT_THAT(flow({always(label("a", 990)), continuedText("   ", column, 900)}), ElementsAre("head a"));
}

/// What the printer library gives for the whole text, skipping the lines of earlier pages.
Section wholeText(const Text& text, TextColumn column, double lowestY) {
    // The library takes a line while its top is above the limit: a line that ends on lowestY has its top just above
    // this one, and the first line's top stands on the page's y.
    const double limit = lowestY + column.height - 0.01;
    // The closure keeps linesDone from page to page and passes it to the library as the number of
    // lines to skip. On a fresh page the limit may drop to just under y, so that one line is taken
    // in any case: with a lowest y of 100, a height of 40 and y at 80, it is 79.99 and not 139.99.
    return [=, linesDone = 0](Page& page) mutable {
        const TextProgress progress = page.host().drawing.DRUKUJTEKSTCALYODLINII(
            page.surface(), page.lineBox(column.x, column.width, column.height), text, {column.step, column.style},
            linesDone, page.fresh() ? std::min(limit, page.y - 0.01) : limit);
        if (progress.linesDone > linesDone) page.markUsed();
        page.y -= (progress.linesDone - linesDone) * column.step;
        linesDone = progress.linesDone;
        return progress.finished ? Progress::Done : Progress::NeedsPage;
    };
}

/// Every text with its box, page by page.
std::vector<Strings> placedTexts(const Section& section, double headHeight) {
    Trial trial;
    // The braces copy the section for each pass, so the line count inside a wholeText section
    // starts at 0 again when the drawing pass follows the counting one.
    printRun(trial.host(), {}, [&](Page& page) { PageFlow(page, {label("head", headHeight)}).print({section}); });
    std::vector<Strings> pages;
    for (const auto& sheet : trial.pages()) {
        pages.emplace_back();
        for (const test::TextItem& item : sheet.items()) {
            // With the edges of the box in the string, two printings are equal only if their texts
            // also stand in the same places.
            pages.back().push_back(test::textOf(item) + " @" + std::to_string(item.field.left) + "," +
                                   std::to_string(item.field.bottom) + "," + std::to_string(item.field.right));
        }
    }
    return pages;
}

TEST(ContinuedText, PrintsTheLinesThatTheWholeTextWouldHave) {
    const std::string word(40, 'w');
    const char* const texts[] = {
        "1\r\n2\r\n3",
        "\r\n\r\nleading breaks\r\n\r\n",
        "empty\r\n\r\nlines\r\n   \r\nand a blank one\r\n\r\n  \r\n",
        "lone\rcarriage\nreturns\n\rand feeds",
        "  indented\r\n    after a break\t\r\n",
        "a line that is far too long for its column and wraps right before its break   \r\nnext",
        "one #hash# stays",
        "   ",
    };
    for (const TextColumn& column :
         {TextColumn{.x = 10, .width = 300, .height = 40}, TextColumn{.width = 150, .height = 45, .step = 40},
          TextColumn{.width = 150, .height = 40, .style = {.align = Align::Address}}}) {
        for (const char* const text : texts) {
            // These heads leave y at 1000, 260 and 80. The last is already below the lowest y of
            // 100, so only the rule for fresh pages gets a line onto the first page.
            for (const double head : {1960.0, 2700.0, 2880.0}) {
                SCOPED_TRACE(std::string(text) + " at " + std::to_string(head));
                const Text longer = Text(text) + "\r\n" + Text::fromBytes(word + " " + word + "\r\n" + word);
                for (const Text& whole : {Text(text), longer}) {
                    EXPECT_EQ(placedTexts(continuedText(whole, column, 100), head),
                              placedTexts(wholeText(whole, column, 100), head));
                }
            }
        }
    }
}

/// Rows of the given heights from y 1000, each worth 1. Their foot is 100 high, and 200 when another page follows.
Strings list(const std::vector<double>& heights, double threshold) {
    const auto row = [&](std::size_t index, int number) {
        // The label has height 0 because the list goes by Row::height. An amount of 1 turns the
        // sums into counts: a foot of 1/2 means one row on this page and two so far.
        return Row{.height = heights[index], .draw = label("r" + STRTRIM(number), 0), .amounts = {1}};
    };
    const auto foot = [](Page& page, const ListState& state) {
        label(STRTRIM(state.sums.page[0]) + "/" + STRTRIM(state.sums.total()[0]), state.more ? 200 : 100)(page);
    };
    Trial trial;
    printRun(trial.host(), {}, [&](Page& page) {
        printList(page, {[](Page& top) { top.y = 1000; }}, rowsOf(heights.size(), row),
                  {.threshold = threshold, .foot = foot});
    });
    return sheets(trial);
}

TEST(RuledList, StartsRowsAboveItsThresholdAndKeepsThemAndTheFootOnTheField) {
    EXPECT_THAT(list({}, 300), IsEmpty());
    // The first row leaves y at 301, just above the threshold, so another row may start. With 700
    // in the next case y is 300, which is not above it.
    EXPECT_THAT(list({699, 50}, 300), ElementsAre("r1 r2 2/2"));
    EXPECT_THAT(list({700, 50}, 300), ElementsAre("r1 1/1", "r2 1/2"));
    // The second row ends at 100, exactly the height of the last foot. One of 401 would leave 99
    // and moves to page 2.
    EXPECT_THAT(list({500, 400}, 300), ElementsAre("r1 r2 2/2"));
    EXPECT_THAT(list({500, 401}, 300), ElementsAre("r1 1/1", "r2 1/2"));
    // The second row would again end at 100, but with a third to come the foot is 200 high, so the
    // row moves.
    EXPECT_THAT(list({500, 400, 50}, 300), ElementsAre("r1 1/1", "r2 r3 2/3"));
    // No row can start above a threshold of 2000. The first one on each page is placed regardless,
    // so the list still ends.
    EXPECT_THAT(list({50, 50}, 2000), ElementsAre("r1 1/1", "r2 1/2"));
}

TEST(RuledList, TellsARowOnceOnEachSheetWhereItIsPlacedAndNotWhereItHadNoRoom) {
    // From y 1000 the second row, 600 high, is begun under the first and has no room: it is made again on page 2.
    const std::vector<double> heights{500, 600};
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split ? "split" : "whole");
        Trial trial(split ? R"({"printer": {"splitWidePages": true}})" : "{}");
        std::vector<int> made(heights.size());
        std::vector<int> placed(heights.size());
        printRun(trial.host(), {.field = wideLandscape}, [&](Page& page) {
            // Cleared in every pass, so the checks after the run see the counts of the last pass
            // alone.
            made.assign(heights.size(), 0);
            placed.assign(heights.size(), 0);
            const auto row = [&](std::size_t index, int number) {
                ++made[index];
                return Row{.height = heights[index],
                           .draw = label("r" + STRTRIM(number), 0),
                           .placed = [&placed, index] { ++placed[index]; }};
            };
            printList(page, {[](Page& top) { top.y = 1000; }}, rowsOf(heights.size(), row), {.threshold = 300});
        });
        const int sheetsAPage = split ? 2 : 1;
        EXPECT_EQ(trial.page(-1).number(), 2);
        // The second row starts at 500, above the threshold, but would end at -100. It is made
        // once on page 1, and once more on page 2 where it is placed. Split pages go through this
        // for each of their two sheets, which doubles the counts.
        EXPECT_THAT(made, ElementsAre(sheetsAPage, 2 * sheetsAPage));
        EXPECT_THAT(placed, ElementsAre(sheetsAPage, sheetsAPage));
    }
}

TEST(RuledList, ACountingPassPlacesTheRowsAndBreaksThePagesOfTheDrawingPassWithoutDrawingThem) {
    // From y 1000: the second row has no room under the first, the third fits under the second on page 2.
    const std::vector<double> heights{500, 600, 300};
    struct Pass {
        PrintMode mode;
        int drawn = 0;
        int placed = 0;
        int lastPage = 0;
        bool operator==(const Pass&) const = default;
    };
    std::vector<Pass> passes;
    Trial trial;
    printRun(trial.host(), {}, [&](Page& page) {
        // The reference is used only until this pass ends, because the next emplace_back may move
        // the elements of the vector.
        Pass& pass = passes.emplace_back(Pass{page.host()[DrukarkaTrybDrukowania]});
        const auto row = [&](std::size_t index, int /*number*/) {
            return Row{
                .height = heights[index], .draw = [&](Page&) { ++pass.drawn; }, .placed = [&] { ++pass.placed; }};
        };
        printList(page, {[](Page& top) { top.y = 1000; }}, rowsOf(heights.size(), row), {.threshold = 300});
        pass.lastPage = page.number;
    });
    // On page 2 the second row ends at 400 and the third at 100, so both passes finish there with
    // three rows placed. Only the drawing pass calls draw.
    EXPECT_THAT(passes, ElementsAre(Pass{PrintMode::CountForPrinter, 0, 3, 2}, Pass{PrintMode::Printer, 3, 3, 2}));
    EXPECT_EQ(trial.host()[StronaMaks], 2);
}

TEST(SplitSheets, ShowTheSameRowsRightSheetFirstAndSumThemOnce) {
    const Grid grid{.rowHeight = 900,
                    .splitX = 1450,
                    .columns = {{.from = 0, .to = 1450}, {.from = 1450, .to = 2950, .summed = true}}};
    Trial trial(R"({"printer": {"splitWidePages": true}})");
    Host& host = trial.host();
    ListState last;
    printRun(host, {.field = wideLandscape}, [&](Page& page) {
        const double offset = host[DrukarkaX];
        const auto row = [&](std::size_t, int n) { return grid.row(page, {"L" + STRTRIM(n), {"R" + STRTRIM(n), 1}}); };
        last = printList(page, {}, rowsOf(3, row), {});
        // The list shifts the print for the two halves, and has to leave the offset as it found
        // it.
        EXPECT_EQ(host[DrukarkaX], offset);
    });
    // Two rows of 900 fit on a page and the third goes to the next, so two pages make four sheets,
    // with both halves of a page in turn.
    EXPECT_THAT(sheets(trial), ElementsAre("R1 R2", "L1 L2", "R3", "L3"));
    EXPECT_EQ(trial.page(2).sheet().pageNumber, 1);
    // The third sheet is the first half of page 2: sheets are counted one by one, but both halves
    // carry the number of their page.
    EXPECT_EQ(trial.page(3).sheet().pageNumber, 2);
    // Each row is worth 1 and appears on two sheets, yet the total is 3 and not 6.
    EXPECT_EQ(last.sums.total()[0], 3);
}

TEST(PrintRun, MakesThePassesThatAreDue) {
    using enum PrintMode;
    const struct {
        const char* job;
        Counting counting;
        std::vector<PrintMode> passes;
    } cases[] = {
        {"{}", Counting::AsChosen, {CountForPrinter, Printer}},
        {"{}", Counting::Never, {Printer}},
        {R"({"variables": {"StronaMaksLicz": false}})", Counting::AsChosen, {Printer}},
        {R"({"dialogs": [{"preview": true}]})", Counting::AsChosen, {CountForPreview, Preview, Printer}},
        {R"({"dialogs": [{"cancel": true}]})", Counting::AsChosen, {}},
    };
    for (const auto& c : cases) {
        Trial trial(c.job);
        std::vector<PrintMode> passes;
        const RunResult result = printRun(trial.host(), {.counting = c.counting}, [&](Page& page) {
            passes.push_back(page.host()[DrukarkaTrybDrukowania]);
            label("a", 0)(page);
        });
        EXPECT_EQ(passes, c.passes) << c.job;
        EXPECT_EQ(result == RunResult::Cancelled, c.passes.empty());
        // Counting and preview deliver no sheets of their own: a run of three passes still leaves
        // one page, and a cancelled run none.
        EXPECT_THAT(trial.pages(), SizeIs(c.passes.empty() ? 0 : 1));
    }
}

TEST(PrintRun, AFailedPassDeliversNothingAndLeavesTheHostReadyForTheNext) {
    // Without the counting pass the failure happens in the drawing pass, when texts have already
    // been printed.
    Trial trial(R"({"variables": {"StronaMaksLicz": false}})");
    Host& host = trial.host();
    const auto failing = [&](Page& page) {
        // Both objects are still alive, and a second page has been begun, when the error is
        // thrown. Their destructors run as it leaves the callback, and the host has to be at rest
        // after that.
        const Translation translation(host);
        const Query contractors(host, table::KLIENT, {});
        label("lost", 0)(page);
        page.next();
        throw Error("failed");
    };
    EXPECT_THROW(printRun(host, {}, failing), Error);
    EXPECT_THAT(trial.documents(), IsEmpty());
    test::expectHostAtRest(trial);

    // The same host prints again, and nothing of the failed run may show up in the new one.
    printRun(host, {}, label("kept", 0));
    EXPECT_THAT(sheets(trial), ElementsAre("kept"));
}

}  // namespace
}  // namespace selvane
