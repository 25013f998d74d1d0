/*
 * Prints the order block of an advance invoice, on graphic pages or on a character printer. Both
 * ways take the same steps: title, lines, sums, then the text about other advances. A step that
 * finds no room ends the call, and `state` keeps what is done, so the next call carries on from
 * there. The matching preparation must come first, as it builds the table and resets the state.
 * Both ways share that state, so one run has to end before the other is prepared.
 */
#include "invoice/attachments/order_block.h"

#include <algorithm>

#include "invoice/attachments/order/graphic_table.h"
#include "invoice/attachments/order/text_table.h"
#include "invoice/attachments/order/vat_summary.h"
#include "invoice/attachments/order/wording.h"
#include "invoice/text/table/table_printer.h"

namespace selvane {
namespace {

using namespace advance;

double scaledGap(Host& host, double gap) {
    // With a reduction of 20 percent, a gap of 50 becomes 50 * 80 / 100 = 40.
    return gap * (100 - host[RedukcjaProcentowaOdstepow]) / 100;
}

/// Takes a step unless it is done already.
bool once(bool& done, const std::function<bool()>& step) {
    // A step that reports false stays open and is tried again on the next call; one that has
    // succeeded is never repeated.
    if (!done) done = step();
    return done;
}

void printDates(Page& page, const Order& order, double rowHeight) {
    const double height = 1.2 * rowHeight;
    page.y -= rowHeight;
    double x = 0;
    for (const auto& [caption, date] : orderDates(page.host(), order)) {
        page.text({x, page.y, 900, height - 5}, caption + ":");
        page.text({x, page.y, 900, height}, date, {.align = Align::Right, .bold = true});
        // Two dates fit side by side: the first takes 0 to 900, the second 1200 to 2100. With
        // none, y is still lowered by the row and the gap.
        x += 1200;
    }
    page.y -= scaledGap(page.host(), 20);
}

/// Of one width, so that the dates end in one column.
textmode::Lines dateLines(Host& host, const Order& order, int lineWidth) {
    using textmode::widthOf;
    const auto dates = orderDates(host, order);
    int width = 0;
    // The widest entry sets the width, with 10 to spare. Entries measuring 260 and 300 give 310,
    // so they get blanks of 50 and 10 before the date and both end at 310.
    for (const auto& [caption, date] : dates) width = std::max(width, widthOf(caption + ": " + date) + 10);
    width = std::min(width, lineWidth);

    textmode::Lines lines;
    for (const auto& [caption, date] : dates) {
        lines.push_back(caption + ": " + textmode::blanks(width - widthOf(caption + ": " + date)) + date);
    }
    return lines;
}

}  // namespace

struct DrukFakturaZam::TextTable {
    TextTable(Host& host, const Order& order)
        : oIglowaTabelaTresc(textTable(host, order)), oIglowaTabelaDruk(host, oIglowaTabelaTresc) {}

    // Must stay declared before the printer, which is constructed from it: members are initialized
    // in the order of their declaration.
    textmode::IglowaTabelaTresc oIglowaTabelaTresc;
    textmode::IglowaTabelaDruk oIglowaTabelaDruk;
};

DrukFakturaZam::DrukFakturaZam(Host& host, const DocumentKey& advanceInvoice) : invoice(advanceInvoice), host_(&host) {
    std::optional<Order> found = orderOf(host, invoice);
    // Without an order the block still exists, with this flag set and an empty order. The text
    // about other advances is looked up regardless.
    lBlad = !found;
    if (found) order = std::move(*found);
    cWczesniejszeFakturyZaliczkowe = otherAdvances(host, invoice);
}

bool DrukFakturaZam::linesRemain() const {
    if (state.nWiersz < 1) throw Error("nWiersz: the lines of an order count from 1");
    // The count is signed, so it compares correctly with the line number. With three lines, 3
    // still remains to be printed and 4 means that all are done. Without details no line ever
    // remains.
    return showsDetails() && state.nWiersz <= std::ssize(order.aDane);
}

void DrukFakturaZam::PrzygotujDoDruku() {
    oTabela = graphicTable(*host_, order);
    // The list keeps its own progress across pages, so it is renewed together with the state.
    advances_ = AttachedList();
    state = {};
}

Progress DrukFakturaZam::Drukuj(Page& page, const AttachmentMetrics& metrics) {
    if (!oTabela) throw Error("the order block has not been prepared with PrzygotujDoDruku");
    const auto advances = [&] {
        return advances_.print(page, cWczesniejszeFakturyZaliczkowe, metrics) == Progress::Done;
    };
    // The chain stops at the first unfinished step, which keeps the later ones off this page. The
    // lines need no flag, because their progress is the line number itself.
    const bool done = once(state.lNaglowekZamowieniaWydrukowany, [&] { return printTitle(page, metrics); }) &&
                      printLines(page, metrics) &&
                      once(state.lSumyWydrukowane, [&] { return printSums(page, metrics); }) &&
                      once(state.lWczesniejszeFakturyZaliczkoweWydrukowane, advances);
    // Cleared only after the steps, because mayStart reads it while they run. The title and the
    // first lines, when reached in the same first call, are therefore both held to their
    // thresholds.
    state.lPierwszaProbaDruku = false;
    return done ? Progress::Done : Progress::NeedsPage;
}

/// On a later call the page was broken for this block, and another break would gain nothing.
bool DrukFakturaZam::mayStart(const Page& page, double threshold) const {
    return !state.lPierwszaProbaDruku || page.isAbove(threshold);
}

bool DrukFakturaZam::printTitle(Page& page, const AttachmentMetrics& metrics) {
    if (!mayStart(page, metrics.limit + 3 * metrics.rowHeight)) return false;
    page.printLine(0, 2100, 1.5 * metrics.rowHeight, orderTitle(*host_, order), {.align = Align::Centre, .bold = true});
    if (showsDetails()) printDates(page, order, metrics.rowHeight);
    page.markUsed();
    return true;
}

bool DrukFakturaZam::printLines(Page& page, const AttachmentMetrics& metrics) {
    // Without details the number is moved past the last line, so the lines count as printed.
    if (!showsDetails()) state.nWiersz = static_cast<int>(order.aDane.size()) + 1;
    if (!linesRemain()) return true;
    // Reads the line number at each call, so inside the loop it measures the line that comes next.
    const auto nextRowHeight = [&] { return oTabela->rowHeight(state.nWiersz, metrics.rowHeight); };
    if (!mayStart(page, metrics.limit + 5 * metrics.rowHeight + 50)) return false;
    // Asks for the heading and one row together, so that a heading is not left alone at the foot
    // of a page.
    if (!page.hasRoomFor(oTabela->headHeight(metrics.textHeight) + nextRowHeight())) return false;

    page.y = oTabela->DrukujNaglowek(0, page.y, metrics.textHeight);
    page.markUsed();
    // The first row was given its room above, so every page that gets the heading also gets at
    // least one row, and the printing moves forward.
    do {
        page.y = oTabela->DrukujWiersz(state.nWiersz, 0, page.y, metrics.rowHeight);
        // The row just printed is added to the sums, and only then does the number move on.
        oTabela->DrukujSumyDodaj(state.nWiersz++);
    } while (linesRemain() && page.isAbove(metrics.limit + 150) && page.hasRoomFor(nextRowHeight()));

    // Called only when the table goes on to another page; on the last one the sums are left to
    // printSums.
    if (linesRemain()) oTabela->DrukujSumyNastepnaStrona();
    page.y -= scaledGap(*host_, 50);
    return !linesRemain();
}

bool DrukFakturaZam::printSums(Page& page, const AttachmentMetrics& metrics) {
    if (!showsDetails()) return true;
    // The VAT box takes a heading, a row for each rate and a total. Two rates ask for 5 row
    // heights, one more than the rows printed.
    const double rows = order.vatPayer ? static_cast<double>(order.byRate.size()) + 3 : 2;
    if (!page.isAbove(metrics.limit + rows * metrics.rowHeight)) return false;

    if (order.vatPayer) {
        printVatSummary(page, order, metrics);
    } else {
        // This sum comes from the rows added in printLines and returns the new y, while the VAT
        // box lowers y itself.
        page.y = oTabela->DrukujSumy(0, page.y, metrics.rowHeight);
    }
    page.markUsed();
    return true;
}

void DrukFakturaZam::PrzygotujDoDrukuIglowej() {
    textTable_ = std::make_shared<TextTable>(*host_, order);
    state = {};
}

bool DrukFakturaZam::DrukujIglowa(textmode::TextPages& pages) {
    if (!textTable_) throw Error("the order block has not been prepared with PrzygotujDoDrukuIglowej");
    const auto sums = [&] { return !showsDetails() || textTable_->oIglowaTabelaDruk.DrukujSumy(pages); };
    const auto advances = [&] { return placeRemark(*host_, pages, {.text = cWczesniejszeFakturyZaliczkowe + "#"}); };
    // May be cleared before the steps here, since none of the text steps asks mayStart.
    state.lPierwszaProbaDruku = false;
    return once(state.lNaglowekZamowieniaWydrukowany, [&] { return placeTitle(pages); }) && placeLines(pages) &&
           once(state.lSumyWydrukowane, sums) && once(state.lWczesniejszeFakturyZaliczkoweWydrukowane, advances);
}

bool DrukFakturaZam::placeTitle(textmode::TextPages& pages) {
    const int width = pages.paper().width;
    textmode::Lines entries{orderTitle(*host_, order).trimmed()};
    textmode::append(entries, dateLines(*host_, order, width));

    // One empty line parts the title from what stands above it, except on a fresh page. It counts
    // towards the height asked for below, and nothing is placed until the whole block is accepted.
    textmode::Lines lines(pages.fresh() ? 0 : 1);
    if (!pages.takesBlock(textmode::heightOf(lines) + textmode::heightOf(entries))) return false;
    for (const Text& entry : entries) textmode::append(lines, textmode::wrapped(*host_, entry, width, Align::Centre));
    pages.place(lines);
    return true;
}

bool DrukFakturaZam::placeLines(textmode::TextPages& pages) {
    if (linesRemain() && !textTable_->oIglowaTabelaDruk.DrukujTabele(pages)) return false;
    // The text table follows its own position, so the line number stays put until the whole table
    // is out and then jumps past the end. Until then linesRemain holds, and the next call
    // continues the table.
    state.nWiersz = static_cast<int>(order.aDane.size()) + 1;
    return true;
}

}  // namespace selvane
