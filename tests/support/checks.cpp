/*
 * Checks a Trial that has run and reports through GoogleTest, with the job's "expect" node naming
 * the deviations it may show. expectSoundJob runs the job once, checks its sheets and the host,
 * then runs it again in fresh trials with one circumstance changed and compares the printed lines
 * with those of the first run. The number of dialogs in the first run decides which of these
 * repeats take place.
 */
#include "support/checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/job/job.h"
#include "host/stand_in.h"
#include "host/tables/database.h"
#include "host/windows/scripted_windows.h"

namespace selvane::test {
namespace {

using testing::PrintToString;

standin::Node expected(const Trial& trial, const char* key) {
    // The checks read their keys through this function, so a new key belongs in this list as well
    // as in the check that uses it.
    const standin::Node expect = trial.job()["expect"];
    expect.allowOnly({"refusal", "nothingPrinted", "offSheet", "overlaps", "recordMoves", "passesDiffer"});
    return expect[key];
}

bool expects(const Trial& trial, const char* key) {
    return expected(trial, key).logicalOr(false);
}

bool isExcused(const Trial& trial, const char* key, const TextItem& item) {
    const auto parts = expected(trial, key).elements();
    // An entry excuses each text that contains it, so a short entry may cover more than one text.
    return std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return item.text.contains(part.text()); });
}

/// Whether the neighbouring sheet of the same page shows the whole of this text.
bool showsOnOtherHalf(const std::vector<Page>& pages, std::size_t sheet, const TextItem& item) {
    // For sheet 0, sheet - 1 wraps round to the largest std::size_t, which the comparison with
    // pages.size() then rules out.
    for (const std::size_t other : {sheet - 1, sheet + 1}) {
        if (other >= pages.size() || pages[other].number() != pages[sheet].number()) continue;
        for (const TextItem& twin : pages[other].items()) {
            // The field must match as well as the text: the same word elsewhere on the page is no
            // proof that this one can be read.
            const bool same = twin.text == item.text && twin.field == item.field;
            if (same && liesOnPaper(inkOf(twin), pages[other].sheet().size)) return true;
        }
    }
    return false;
}

void expectTextsOnSheet(const Trial& trial, std::size_t sheet) {
    const standin::Sheet& drawn = trial.pages()[sheet].sheet();
    for (const TextItem& item : drawn.texts) {
        const Rect ink = inkOf(item);
        // Blank texts and those without width leave nothing to see, so it does not matter where
        // they lie.
        if (item.text.blank() || ink.width() <= 0 || liesOnPaper(ink, drawn.size)) continue;
        if (showsOnOtherHalf(trial.pages(), sheet, item) || isExcused(trial, "offSheet", item)) continue;
        ADD_FAILURE() << PrintToString(item) << " lies off sheet " << sheet + 1;
    }
}

/// From the baseline to the top of the capitals: boxes may overlap where letters do not.
Rect lettersOf(const TextItem& item) {
    // With a baseline at 1000 and a font size of 50 the box reaches from 1000 to 1035; descenders
    // are left out.
    const Rect ink = inkOf(item);
    return {ink.left, item.baseline, ink.right, item.baseline + 0.7 * item.fontSize};
}

bool runIntoEachOther(const TextItem& first, const TextItem& second) {
    const Rect a = lettersOf(first);
    const Rect b = lettersOf(second);
    const double size = std::min(first.fontSize, second.fontSize);
    // Both limits scale with the smaller font. For sizes 40 and 50 the letters must share more
    // than 10 across and more than 6 upwards, so texts that merely touch pass.
    const bool overlap = std::min(a.right, b.right) - std::max(a.left, b.left) > 0.25 * size &&
                         std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > 0.15 * size;
    // The same text twice in one place reads as once.
    return overlap && !(a == b && first.text == second.text);
}

void expectNoOverlaps(const Trial& trial, std::size_t sheet) {
    const std::vector<TextItem>& items = trial.pages()[sheet].items();
    for (auto a = items.begin(); a != items.end(); ++a) {
        // Items come in lines from the top down, so the scan stops at the first text whose top is
        // 100 or more below the bottom of a. The margin is there because Page orders items by the
        // middle of their fields and by line, not by paper.top.
        for (auto b = a + 1; b != items.end() && b->paper.top > a->paper.bottom - 100; ++b) {
            if (!runIntoEachOther(*a, *b) || isExcused(trial, "overlaps", *a) || isExcused(trial, "overlaps", *b))
                continue;
            ADD_FAILURE() << PrintToString(*a) << " runs into " << PrintToString(*b) << " on sheet " << sheet + 1;
        }
    }
}

void expectAreasAsBefore(Trial& trial) {
    const HostState& before = trial.stateBefore();
    standin::Database& database = trial.standIn().database();
    EXPECT_TRUE(database.SELECT() == before.selected || before.records.contains(database.SELECT()))
        << "area " << database.SELECT() << " is selected, not " << before.selected;
    EXPECT_EQ(database.openAreas(), static_cast<int>(before.records.size())) << "a table is left open";
    // The flag excuses only the records: the selected area and the number of open areas have been
    // checked by now.
    if (expects(trial, "recordMoves")) return;
    for (const auto& [area, record] : before.records) {
        EXPECT_EQ(database.RECNO(area), record) << "area " << area << " is left on another record";
    }
}

/// The lines of all sheets' dumps and of the character printer.
Strings everythingPrinted(const Trial& trial) {
    Strings lines = trial.textLines();
    for (const Page& page : trial.pages()) {
        std::istringstream dump(page.dump());
        for (std::string line; std::getline(dump, line);) lines.push_back(line);
    }
    return lines;
}

/// Only a counted run can say "Strona 1/3".
Strings withoutPageCaptions(Strings lines) {
    // The whole line goes, not just the caption, so both sides of a comparison have to pass
    // through here.
    std::erase_if(lines, [](const std::string& line) {
        return line.find("Strona") != std::string::npos || line.find("\"Page ") != std::string::npos;
    });
    return lines;
}

void expectSameLines(const Strings& wanted, const Strings& got) {
    // The four-iterator form stops at the end of the shorter list. For {"a", "b"} against {"a"} it
    // reports "b" against "(the end)"; equal lists give "(the end)" twice. Only the first
    // difference is shown.
    const auto [a, b] = std::mismatch(wanted.begin(), wanted.end(), got.begin(), got.end());
    EXPECT_EQ(a == wanted.end() ? "(the end)" : *a, b == got.end() ? "(the end)" : *b);
}

void expectCountedPages(Trial& trial) {
    const auto& passes = trial.printerLog().passes;
    const bool counted = std::any_of(passes.begin(), passes.end(), [](auto mode) { return mode > PrintMode::Preview; });

    if (!counted || !trial.host()[DrukarkaWszystkie]) return;
    int highest = 0;
    // The highest number is taken, not the count of sheets, since neighbouring sheets may be
    // halves of one page: sheets numbered 1, 1 and 2 give 2.
    for (const Page& page : trial.pages()) highest = std::max(highest, page.number());
    if (highest > 0) {
        EXPECT_EQ(trial.host()[StronaMaks], highest) << "the counting pass found another number of pages";
    }
}

standin::PrinterChoice& firstDialog(Trial& trial) {
    // An answer that the job scripts itself is changed in place and keeps its other settings; one
    // is added only when there is none.
    auto& dialogs = trial.script().printerDialogs;
    return dialogs.empty() ? dialogs.emplace_back() : dialogs.front();
}

// The trial must not have run yet, as the setting has to be in place before run(). Captions are
// dropped on both sides because they depend on the count.
void expectSameWithoutCounting(const Trial& counted, Trial&& trial) {
    SCOPED_TRACE("without the counting pass");
    trial.set(StronaMaksLicz, false);
    trial.run();
    expectSameLines(withoutPageCaptions(everythingPrinted(counted)), withoutPageCaptions(everythingPrinted(trial)));
}

void expectSameAfterPreview(const Trial& direct, Trial&& trial) {
    SCOPED_TRACE("after a preview");
    firstDialog(trial).preview = true;
    trial.run();
    expectSameLines(everythingPrinted(direct), everythingPrinted(trial));
    expectHostAtRest(trial);
}

void expectNothingAfterCancel(Trial&& trial, std::size_t dialogs) {
    SCOPED_TRACE("after a cancelled dialog");
    // The job's own answers are replaced by one cancel for each dialog of the first run, so a job
    // that asks again after a cancel is cancelled again.
    trial.script().printerDialogs.assign(dialogs, {.cancel = true});
    trial.run();
    // Against an empty list, the first line printed is reported as the difference.
    expectSameLines({}, everythingPrinted(trial));
    expectHostAtRest(trial);
}

}  // namespace

void expectSoundPages(Trial& trial) {
    const bool printed = !trial.pages().empty() || !trial.textLines().empty();
    // This fails both ways: when nothing came out unexpectedly, and when a job marked
    // "nothingPrinted" printed after all.
    EXPECT_EQ(printed, !expects(trial, "nothingPrinted")) << "refusals: " << PrintToString(trial.refusals());
    for (std::size_t sheet = 0; sheet < trial.pages().size(); ++sheet) {
        expectTextsOnSheet(trial, sheet);
        expectNoOverlaps(trial, sheet);
    }
}

void expectHostAtRest(Trial& trial) {
    expectAreasAsBefore(trial);
    standin::StandIn& standIn = trial.standIn();
    EXPECT_EQ(standIn.database().openQueries(), 0);
    EXPECT_EQ(standIn.database().heldLocks(), 0);
    EXPECT_EQ(standIn.windows().openCount(), 0U);
    EXPECT_EQ(trial.printerLog().openJobs, 0);
    EXPECT_EQ(trial.printerLog().openDocuments, 0);
    EXPECT_EQ(trial.host().translator.TXTLANGUAGE(), Text()) << "a translation is left open";
    EXPECT_EQ(trial.host().translator.TXTDOCUMENT(""), Text()) << "a dictionary is left selected";
}

void expectSoundJob(const std::string& job, const std::string& overrides) {
    Trial trial(job, overrides);
    trial.run();
    expectSoundPages(trial);
    expectHostAtRest(trial);
    // The flag permits refusals but does not demand one.
    if (!expects(trial, "refusal")) {
        EXPECT_EQ(trial.refusals(), Strings());
    }
    const std::size_t dialogs = trial.printerLog().dialogs.size();
    if (dialogs > 0) expectNothingAfterCancel(Trial(job, overrides), dialogs);
    // Jobs whose passes differ by design stop here, after the cancelled run but before the
    // comparisons between runs.
    if (expects(trial, "passesDiffer")) return;
    expectCountedPages(trial);
    // Each repeat gets a Trial of its own, so that nothing the first run changed in its trial can
    // colour the comparison.
    expectSameWithoutCounting(trial, Trial(job, overrides));
    if (dialogs > 0) expectSameAfterPreview(trial, Trial(job, overrides));
}

}  // namespace selvane::test
