/*
 * Holds the page frame and the small helpers that the settlement printouts share. printPages joins
 * a caller's head, rows and layout with the common page end, and signs off once the list is done.
 * The other functions build titles, columns, cells and sum rows, and keep no state between calls.
 */
#include "settlements/frame.h"

#include "layout/criteria.h"
#include "layout/signature.h"

namespace selvane::settlements {

void printListHead(Page& page, const Text& title, const std::vector<Criterion>& criteria) {
    printListHeading(page, title, criteria, criteriaLayout);
}

void printCaptions(Page& page, const Grid& grid) {
    grid.printCaptions(page);
    page.y -= captionGap;
}

void endPage(Page& page) {
    ruleOff(page, pageEndRuleWidth);
}

void printPages(Page& page, Draw head, RowSource rows, ListLayout layout) {
    printList(page, {.head = std::move(head), .beforeBreak = endPage}, std::move(rows), std::move(layout));
    signOff(page);
}

Text withBookYear(Host& host, const Text& title) {
    return title + " " + STRTRIM(host[RokKsiegowy]) + " rok";
}

Text offsetNumber(Host& host, int number) {
    return STRTRIM(number) + "/" + STRTRIM(host[RokKsiegowy]);
}

void addPeriod(Criteria& criteria, int from, const Text& subject) {
    criteria.hostDate(from, subject + " od");
    // With the first date ticked, the second line reads on from it and needs just "do". Without it
    // the line stands alone and must name the subject itself.
    criteria.hostDate(from + 1, criteria.ticked(from) ? Text("do") : subject + " do");
}

Text nameAt(const Input& filter, const std::vector<Text>& names) {
    const int number = filter.integer();
    // With three names, 1 gives the first and 3 the last, while 0, 4 and negative numbers give an
    // empty text.
    return number >= 1 && number <= std::ssize(names) ? names[static_cast<std::size_t>(number - 1)] : Text();
}

Column summedColumn(double from, double to, std::vector<Text> caption) {
    return {.from = from,
            .to = to,
            .caption = std::move(caption),
            .align = Align::Right,
            .inset = Inset{0, 5},
            .summed = true};
}

Cell nameAndAddress(const Canvas& canvas, const Text& shortName, double textHeight, double nameWidth,
                    double addressWidth) {
    const Text name = canvas.host().KONTRAHENT.nazwa(shortName);
    const Text address = canvas.host().KONTRAHENT.adres(shortName);
    // The height is measured with the same widths and text height as the drawing below, so the row
    // reserves what the two texts take up.
    const double height = canvas.wrappedHeight({0, 0, nameWidth, textHeight}, name) +
                          canvas.wrappedHeight({0, 0, addressWidth, textHeight}, address);
    // The cell is drawn later, so the texts and sizes are captured by value.
    return drawnCell(height, [=](const Canvas& target, TextBox box) {
        const double nameHeight = target.wrapped({box.x, box.y, nameWidth, textHeight}, name);
        target.wrapped({box.x, box.y - nameHeight, addressWidth, textHeight}, address);
    });
}

void printSumRows(const RunningSums& sums, bool withPageSums, const PrintSumRow& printRow) {
    // On a first page nothing has been carried, and the row is left out.
    if (sums.carried.anyNonZero()) printRow(carriedLabel, sums.carried);
    if (withPageSums) printRow(pageSumsLabel, sums.page);
    printRow(totalLabel, sums.total());
}

}  // namespace selvane::settlements
