/*
 * Prints the list of fixed-asset documents on wide landscape sheets. The filter is turned into
 * sentences once, before the run, and those sentences appear in the head of each page. Each record
 * becomes one row of cells laid on a constant grid, which also supplies the captions and the
 * ruling. Pages are closed by the same function whether the list breaks or ends, so the signature
 * is placed alike on both.
 */
#include "fixedassets/cells.h"
#include "fixedassets/fixed_assets.h"
#include "fixedassets/table_head.h"
#include "layout/criteria.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

using namespace fixedassets;

// The columns touch one another, each starting where the last one ends, and splitX at 1475 falls
// on such an edge, so no column is cut between the left and the right part. Move the edge and
// splitX together.
const Grid grid{
    .captions = {.height = 100, .textHeight = 31, .depths = {{72}, {50, 90}, {45, 70, 95}}},
    .textHeight = 35,
    .lineStep = 30,
    .rowHeight = 65,
    .splitX = 1475,
    .columns = {
        {.from = 0, .to = 100, .caption = {"Dokument"}, .align = Align::Centre},
        {.from = 100, .to = 300, .caption = {"Numer", "dokumentu"}},
        {.from = 300, .to = 450, .caption = {"Data", "dokumentu"}, .align = Align::Centre},
        amountColumn(450, 750, {"Wartość z", "dokumentu"}),
        amountColumn(750, 900, {"Zmiana wartości", "inwentarzowej"}),
        amountColumn(900, 1050, {"Zmiana", "umorzenia"}),
        amountColumn(1050, 1200, {"Zmiana", "amortyzacji"}),
        {.from = 1200, .to = 1350, .caption = {"Numer", "inwentarzowy"}},
        {.from = 1350, .to = 1475, .caption = {"Symbol", "klasyfikacji"}},
        {.from = 1475, .to = 1700, .caption = {"Numer dokumentu", "nabycia"}},
        {.from = 1700, .to = 1850, .caption = {"Data", "nabycia"}, .align = Align::Centre},
        {.from = 1850,
         .to = 2300,
         .caption = {"Nazwa środka trwałego lub", "wartości niematerialnej i prawnej"},
         .fit = Fit::TwoLines},
        {.from = 2300, .to = 2450, .caption = {"Data przyjęcia", "do użytkowania"}, .align = Align::Centre},
        {.from = 2450,
         .to = 2600,
         .caption = {"Data likwidacji", "lub zbycia", "Data zmiany"},
         .captionDepths = {40, 65, 95},
         .align = Align::Centre},
        {.from = 2600, .to = 2950, .caption = {"Poprzednie miejsce", "Nowe miejsce", "Podstawa"}, .fit = Fit::TwoLines},
    }};

std::vector<Text> criteriaLines(Host& host, const ListWindow& window) {
    Criteria criteria(host, window, "ZaznaczonyFiltr");
    if (criteria.ticked(1)) {
        // The ticked filter holds a position in the host's list of types. If there is no type at
        // that position, the criterion is left out of the head.
        const Input type = host[TypDokumentu][criteria.filter(1).integer()];
        if (!type.isNil()) criteria.add("Typ dokumentu - ", type.text().trimmed());
    }
    criteria.text(2, "Nr inwentarzowy - ").text(3, "Symbol klasyfikacji - ");
    return criteria.sentences();
}

// The cells match the grid's columns by order alone, so a column added or moved there needs the
// same change here.
std::vector<Cell> cells(Host& host, const Record& document) {
    return {document[DOKUMENT].trimmed(),
            document[NUMER_DOK].trimmed(),
            DTOC(document[DATA_DOK]),
            moneyOrBlank(host, document[WARTOSC]),
            moneyOrBlank(host, document[ZM_WINWEN]),
            moneyOrBlank(host, document[ZM_WUMORZ]),
            moneyOrBlank(host, document[ZM_WAMORT]),
            document[NR_INWEN].trimmed(),
            document[GR_RODZ].trimmed(),
            document[NUMER_ZAK].trimmed(),
            DTOC(document[DATA_ZAK]),
            document[NAZWA].trimmed(),
            dateIfAny(document[DATA_PRZ]),
            dateIfAny(document[isTransfer(document) ? DATA_ZMIAN : DATA_LIK]),
            basisCell(document)};
}

// Runs before a page break and once more after the last row. The step of 15 sets the signature off
// from the table.
void endPage(Page& page) {
    page.y -= 15;
    signOff(page);
}

}  // namespace

void DRUKUJDOKUMENTYSTNAGLOWEK(Page& page, const std::vector<Text>& criteria) {
    printWideHeader(page, textSplitX);
    printWideTitle(page, "Dokumenty Środków Trwałych rok " + STR(page.host()[RokKsiegowy]));
    printWideCriteria(page, "Kryterium: ", criteria);
    // Parts the two dates that share a column.
    if (showsRight(page.part)) page.line({2460, page.y - 68}, {2590, page.y - 70});
    // The captions follow the parting rule because its depth is taken from the y at which the
    // caption row starts. At 68 to 70 it lies between the caption lines at 65 and 95, and its ends
    // stay inside the column from 2450 to 2600.
    grid.printCaptions(page);
    printUnitRow(page, grid);
}

void DRUKUJDOKUMENTYST(Host& host, const ListWindow& window) {
    const std::vector<Text> criteria = criteriaLines(host, window);
    printRun(host, {.name = "Dokumenty Środków Trwałych", .field = wideLandscape}, [&](Page& page) {
        const ListedArea documents(window.area(host));
        printList(page, {.head = [&](Page& top) { DRUKUJDOKUMENTYSTNAGLOWEK(top, criteria); }, .beforeBreak = endPage},
                  rowsOf(documents, [&](const Record& document, int) { return grid.row(page, cells(host, document)); }),
                  {.threshold = 110, .ruling = grid.ruling(), .overhang = marginOverhang});
        // The list itself calls endPage only before a break, so the last page has to be closed
        // here.
        endPage(page);
    });
}

}  // namespace selvane
