/*
 * Moves the print cursor down a page, over page breaks and across the two sheets of a split page.
 */
#include "layout/page.h"

#include "platform/guards.h"

namespace selvane {

Page::Page(Host& host) : Page(Canvas(host), host[DrukarkaPY], host[DrukarkaPoczatkowa]) {}

Page::Page(const Canvas& canvas, double top, int pageNumber, SheetPart sheetPart)
    : Canvas(canvas), y(top), number(pageNumber), part(sheetPart), counting(canvas.host()[StronaMaksLiczTeraz]) {}

void Page::printLine(double x, double width, double height, const Text& line, TextStyle style) {
    text(lineBox(x, width, height), line, style);
    y -= height;
}

double Page::heightOf(const Draw& draw) const {
    const ScopedSetting silence(host(), DrukarkaPisz, false);
    // The copy takes the changes to y, so this page stays as it was: a fall from 1000 to 880
    // returns 120.
    Page trial = *this;
    draw(trial);
    return y - trial.y;
}

void Page::startPage(int pageNumber) {
    number = pageNumber;
    if (pageBreak_) {
        pageBreak_();
    } else {
        host().printer.DRUKARKANASTEPNASTRONA(surface(), number);
        host().printer.DRUKARKANOWASTRONA();
    }
    y = host()[DrukarkaPY];
    reserve = 0;
    fresh_ = true;
}

void Page::forEachSheet(const Draw& drawSheet) {
    if (!isSplit()) return drawSheet(*this);
    {
        // The block ends the shift before the page break, so the left sheet starts from the usual
        // `DrukarkaX`.
        const ScopedSetting shifted(host(), DrukarkaX, *rightSheetOffset_);
        part = SheetPart::Right;
        drawSheet(*this);
    }
    // The present number is passed on, so both sheets of page 7 count as 7.
    startPage(number);
    part = SheetPart::Left;
    drawSheet(*this);
}

}  // namespace selvane
