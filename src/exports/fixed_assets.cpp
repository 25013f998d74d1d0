/*
 * Registers the fixed-asset printouts and the blocks that draw pieces of their pages. Printouts
 * are handed over as they stand, while the blocks go through small adapters. An adapter builds a
 * Page from what the host passed, calls the drawing function on it and, for heads and the summary
 * row, returns the y where drawing ended. The y comes in by value, so that return is the caller's
 * only way to learn it.
 */
#include "fixedassets/fixed_assets.h"
#include "exports/families.h"
#include "exports/sheet_part.h"
#include "fixedassets/forms/forms.h"
#include "fixedassets/registers/filters.h"
#include "fixedassets/registers/registers.h"
#include "layout/print_run.h"

namespace selvane::exports {
namespace {

using fixedassets::readCriteria;

/// The page heads take the surface, y, the page number, the criteria lines and the sheet's part, and return the new y.
template <void (*printHead)(Page&, const std::vector<Text>&)>
double pageHead(const Canvas& canvas, double y, int number, const Input& criteria, int part) {
    // The drawing function is a template argument, so each instance of this adapter is a plain
    // function whose own parameters are the block's positional values.
    Page page(canvas, y, number, sheetPart(part));
    printHead(page, readCriteria(criteria));
    return page.y;
}

/// The same for table A1, whose page line a part code below 1 leaves out.
template <void (*printHead)(Page&, const std::vector<Text>&, PageLine)>
double tableA1Head(const Canvas& canvas, double y, int number, const Input& criteria, int part) {
    Page page(canvas, y, number, sheetPart(part));
    // Part 0 leaves the page line out, and 1 or 2 prints it. The same code still chooses the
    // sheet's part above.
    printHead(page, readCriteria(criteria), part < 1 ? PageLine::LeftOut : PageLine::Printed);
    return page.y;
}

// The fifth value is the month here and not a part code, so `pageHead` cannot serve this head, and
// the Page is made without a sheet part.
double monthlyHead(const Canvas& canvas, double y, int number, const Input& criteria, int month) {
    Page page(canvas, y, number);
    DRUKUJAMNAGLOWEK(page, readCriteria(criteria), month);
    return page.y;
}

double listingSummary(const Canvas& canvas, double y, const Input& sums, int part) {
    // The block takes no page number, so the Page is given 1.
    Page page(canvas, y, 1, sheetPart(part));
    // The host's array is counted from 1, and its four sums are passed on in the order they stand
    // in.
    DRUKUJSTPODSUMOWANIE(page, {sums[1].number(), sums[2].number(), sums[3].number(), sums[4].number()});
    return page.y;
}

/// A part of table A1 in the caller's pass. The paper's array matters only when pages are split.
template <void (*printPart)(Page&, const ListWindow&)>
void tablePart(Host& host, const ListWindow& window, const Input& paper, bool split) {
    // This Page comes from the host and not from a canvas and a y, and nothing is returned to the
    // caller.
    Page page(host);
    // Position 5 is the right edge of the printable area. It is read only when splitting, so the
    // paper may stay nil otherwise. The offset must be set before the part is drawn.
    if (split) page.splitAt(rightSheetOffset(host, {.printableTo = {.x = paper[5].number()}}));
    printPart(page, window);
}

}  // namespace

// The defaults {nil, nil, false} of the two table parts stand for the window, the paper and
// `split`; the Host is not counted among them. A call that gives only the window therefore draws
// an unsplit part.
Entries fixedAssetEntries() {
    return {
        printout("DRUKUJBO", DRUKUJBO, "Opening balance of a fixed asset (BO)"),
        printout("DRUKUJOT", DRUKUJOT, "Acceptance of a fixed asset (OT)"),
        printout("DRUKUJPK", DRUKUJPK, "Correction of a fixed asset's value (PK)"),
        printout("DRUKUJLT", DRUKUJLT, "Liquidation of a fixed asset (LT)"),
        printout("DRUKUJMT", DRUKUJMT, "Modernisation of a fixed asset (MT)"),
        printout("DRUKUJPT", DRUKUJPT, "Transfer of a fixed asset (PT)"),
        printout("DRUKUJAM", DRUKUJAM, "Monthly depreciation statement"),
        printout("DRUKUJDOKUMENTYST", DRUKUJDOKUMENTYST, "List of fixed-asset documents"),
        printout("DRUKUJHISTORIEST", DRUKUJHISTORIEST, "History of one fixed asset"),
        printout("DRUKUJST", DRUKUJST, "Listing of the fixed-asset register"),
        printout("DRUKUJTABELEA1", DRUKUJTABELEA1, "Fixed-asset register, table A1"),
        printout("DRUKUJTABELEA2", DRUKUJTABELEA2, "Depreciation table A2"),
        printout("DRUKUJPLAN", DRUKUJPLAN, "Depreciation plan"),

        block("DRUKUJAMNAGLOWEK", monthlyHead, "Page head of the monthly depreciation statement"),
        block("DRUKUJDOKUMENTYSTNAGLOWEK", pageHead<DRUKUJDOKUMENTYSTNAGLOWEK>,
              "Page head of the list of asset documents"),
        block("DRUKUJSTNAGLOWEK", pageHead<DRUKUJSTNAGLOWEK>, "Page head of the asset listing"),
        block("DRUKUJSTPODSUMOWANIE", listingSummary, "Summary row of the asset listing"),
        block("DRUKUJTABELEA1A", tablePart<DRUKUJTABELEA1A>, "Part A of table A1: values", {nil, nil, false}),
        block("DRUKUJTABELEA1B", tablePart<DRUKUJTABELEA1B>, "Part B of table A1: liquidations", {nil, nil, false}),
        block("DRUKUJTABELEA1NAGLOWEK", tableA1Head<DRUKUJTABELEA1NAGLOWEK>, "Page head of part A of table A1"),
        block("DRUKUJTABELEA1NAGLOWEKB", tableA1Head<DRUKUJTABELEA1NAGLOWEKB>, "Page head of part B of table A1"),
        block("DRUKUJTABELEA2NAGLOWEK", pageHead<DRUKUJTABELEA2NAGLOWEK>, "Page head of table A2"),
        block("DRUKUJPLANNAGLOWEK", pageHead<DRUKUJPLANNAGLOWEK>, "Page head of the depreciation plan"),
    };
}

}  // namespace selvane::exports
