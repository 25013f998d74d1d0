/*
 * Prints the head of a register's sheet: a simplified or full top, then the captions of the
 * columns. The top moves y down line by line, and the captions hang from wherever it ends. Plain
 * columns go through a `Grid`, while the rates, whose captions span two columns, are drawn cell by
 * cell in the stretch the grid leaves free. Widths and edges come from the same constants as the
 * rows, which keeps captions and amounts aligned.
 */
#include "vat/register/header.h"

#include "layout/page_head.h"
#include "layout/split_sheets.h"
#include "vat/register/look.h"

namespace selvane::vat {
namespace {

/// The rows start this far under the top of the captions, whatever the size of the font.
constexpr double captionsDrop = 75;

// An empty line takes no height either, so a register without a `registerLine` leaves no gap.
void printLine(Page& page, double height, const Text& line) {
    if (line.empty()) return;
    printAcrossSplit(page, textSplitX, 0, height, line);
    page.y -= height;
}

void printSimplifiedTop(Page& page, const RegisterHeader& header) {
    page.host().headers.DRUKNAGLOWEKSTRONYUPROSZCZONY(page.y, page.surface(), page.number, page.part, textSplitX);
    printLine(page, 50, header.title);
    printLine(page, 40, header.registerLine);
}

void printFullTop(Page& page, const RegisterHeader& header) {
    printWideHeader(page, textSplitX);
    printLine(page, page.part == SheetPart::Whole ? 50 : 80,
              "Rodzaj działalności: " + page.host()[RodzajDzialalnosci].trimmed());
    printLine(page, 80, header.title);
    printLine(page, 60, header.registerLine);
    page.y -= 20;
    header.criteria.print(page);
}

Grid plainColumns(const RegisterHeader& header, double h) {
    Grid grid{.splitX = columnSplitX};
    grid.captions = {.height = 2 * h, .textHeight = h, .depths = {{h}, {h, 2 * h}}};
    grid.columns = {
        {0, 60, {"L.p."}},
        {60, 105, {"MV"}},
        {105, 150, {"RV"}},
        {150, 360, {"Numer", "dokumentu"}},
        {360, 490, {"Data", "wystawienia"}},
        {490, 620, header.dateCaption},
        {620, 820, {"NIP"}},
        {820, 1270, {"Nazwa kontrahenta"}},
    };
    // The register's own columns follow the eight common ones, which end at 1270, so its first
    // should start there.
    grid.columns.insert(grid.columns.end(), header.amountColumns.begin(), header.amountColumns.end());
    return grid;
}

// The grey box is drawn first, so that the caption lies on top of it.
void printCaptionCell(const Canvas& canvas, TextBox box, const Text& caption) {
    canvas.greyBox({box.x, box.y}, {box.x + box.width, box.y + box.height});
    canvas.text(box, caption, centred);
}

// Expects y at the top of the captions and leaves it there. With `firstRateX` at 1750, rate 1 has
// its caption across 1970 to 2190, with "netto" from 1970 and "VAT" from 2080 beneath.
void printRateCaptions(const Page& page, const RegisterHeader& header, double h) {
    constexpr double width = amountColumnWidth;
    for (std::size_t rate = 0; rate < rateCount; ++rate) {
        const double x = rateX(header.firstRateX, rate);
        printCaptionCell(page, {x, page.y - h, 2 * width, h}, header.rateCaptions[rate]);
        printCaptionCell(page, {x, page.y - 2 * h, width, h}, "netto");
        printCaptionCell(page, {x + width, page.y - 2 * h, width, h}, "VAT");
    }
}

}  // namespace

void RegisterHeader::print(Page& page, int ordinal) const {
    Host& host = page.host();
    page.y = host[DrukarkaPY];
    (headerChoice.isSimplified(host, page.number, ordinal) ? printSimplifiedTop : printFullTop)(page, *this);

    // Kept because the rows' start is reckoned from here, not from where `printCaptions` may leave
    // y.
    const double top = page.y;
    const double h = Look::of(host).textHeight;
    if (showsRight(page.part)) printRateCaptions(page, *this, h);
    plainColumns(*this, h).printCaptions(page);
    page.y = top - captionsDrop;
}

// Without a title, the book year 2024 gives "Rejestry VAT 2024".
Text titleWithYear(Host& host, const Text& title) {
    return NVL(title, "Rejestry VAT") + " " + STRTRIM(host[RokKsiegowy]);
}

}  // namespace selvane::vat
