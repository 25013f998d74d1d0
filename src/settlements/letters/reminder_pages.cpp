/*
 * Lays out a reminder as a flow of sections: the opening, the table, the closing and, on paper,
 * the place to sign. `page.y` falls as things are printed. The flow calls the head for the top of
 * a page, and what the head draws depends on whether the page is the first and whether the table
 * is already finished.
 */
#include "contractors/address_block.h"
#include "layout/continued_text.h"
#include "layout/signature.h"
#include "settlements/letters/reminder.h"

namespace selvane::settlements {
namespace {

constexpr double lineHeight = 65;
constexpr double smallPrint = 0.75 * lineHeight;
constexpr double width = 2100;

void printParties(Page& page, const Reminder& reminder) {
    // Does not move `page.y`, so the sender's lines start at the same height, in 0 to 1300 beside
    // this box at 1300 to 2100.
    page.wrapped(page.lineBox(1300, 800, smallPrint), reminder.sender.placeAndDate, {.style = rightAligned});
    page.y -= page.paragraph(page.lineBox(0, 1300, smallPrint), reminder.sender.lines) + lineHeight;
    const AddressBlock addressee{.shortName = reminder.shortName, .recipient = true};
    page.y = DRUKUJADRESKONTRAHENTAWGOPCJI(page.host(), page.y, addressee) - lineHeight;
}

void printTitle(Page& page, const Text& title) {
    const Wrapping centredBold{.style = {.align = Align::Centre, .bold = true}};
    page.y -= page.paragraph(page.lineBox(0, width, lineHeight), title, centredBold) + lineHeight;
}

Section gap(double height) {
    return always([height](Page& page) { page.y -= height; });
}

/// Waits for a page with that much room.
Section roomFor(double height) {
    return keptWhole(height, [](Page& /*page*/) {});
}

/// A template may be of any length, so it runs on over pages if it must.
Section paragraph(const Text& text, Align align) {
    return continuedText(text, {.width = width, .height = lineHeight, .style = {align}}, 0);
}

ListLayout layoutOf(const ReminderTable& table) {
    Ruling ruling = table.grid.ruling();
    ruling.top = [&table](Page& page) {
        if (table.captioned) table.grid.printCaptions(page);
        // Asks the grid for its own rule again, since the local `ruling.top` has become this very
        // function.
        table.grid.ruling().top(page);
    };
    const auto foot = [&table](Page& page, const ListState& list) {
        // The totals wait for the page on which the rows run out, and an empty table gets none.
        if (!list.more && list.rowsPrinted > 0) table.printTotal(page);
    };
    return {.threshold = table.threshold,
            .accepts = table.accepts,
            .ruling = ruling,
            .foot = foot,
            .whenEmpty = WhenEmpty::EmptyTable};
}

void printSignature(Page& page, const Reminder& reminder) {
    const auto printCentred = [&](const Text& text) {
        page.y -= page.paragraph(page.lineBox(1500, 500, lineHeight), text, {.style = centred});
    };
    if (reminder.signatory) printCentred(*reminder.signatory);
    page.box({1500, page.y}, {2000, page.y});
    printCentred(reminder.wording.signatureCaption);
}

}  // namespace

void printReminder(Page& page, const Reminder& reminder, const ReminderTable& table, LetterOutput output) {
    const Wording& wording = reminder.wording;
    // The number on which this pass starts, so that the parties are printed once, whatever that
    // number is.
    const int firstPage = page.number;
    bool pastTable = false;
    const auto head = [&](Page& top) {
        if (top.number == firstPage) printParties(top, reminder);
        printTitle(top, wording.title);
        // Up to here the head is the same on every page. Once the table is done, a new page gets a
        // thick rule and the table's gap between the title and the text that runs on.
        if (!pastTable) return;
        table.grid.rule(top, Stroke::Thick);
        top.y -= table.gapAfter;
    };
    PageFlow flow(page, {.head = head});

    RuledList rows(table.rows, layoutOf(table));
    flow.print({paragraph(wording.opening, Align::Left), gap(lineHeight),
                roomFor(table.captioned ? table.grid.captions.height : 0), rows.section(), gap(table.gapAfter)});
    // Must stand between the two calls of `print`: set earlier, it would put the extra rule above
    // pages that still carry the table.
    pastTable = true;

    // Asks for the height of the whole closing first, measured with the width and line height that
    // `paragraph` uses, so that it moves to a new page rather than start in too little room.
    flow.print({roomFor(page.paragraphHeight({0, 0, width, lineHeight}, wording.closing)),
                paragraph(wording.closing, Align::Centre), gap(3 * lineHeight)});
    if (output == LetterOutput::Print) flow.print({keptOnField([&](Page& at) { printSignature(at, reminder); })});
    signOff(page);
}

}  // namespace selvane::settlements
