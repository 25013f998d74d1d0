/*
 * Exports the tax book's printouts, and also the pieces of its pages: headers, rows of sums and
 * single cells. The page pieces come in pairs, for the fixed and the research layout; each pair
 * chooses its layout and then shares one function that reads the arguments and draws. Header and
 * sums row return the y that the page has reached, from which the host can go on drawing.
 */
#include "accounting/taxbook/tax_book.h"
#include "accounting/summaries/summaries.h"
#include "accounting/taxbook/sums_row.h"
#include "exports/families.h"
#include "exports/sheet_part.h"

namespace selvane::exports {
namespace {

using namespace taxbook;
using namespace summaries;

/// Takes the surface, y, the page number, the period, the sheet's part, the page's ordinal and the register.
double pageHeader(const BookLayout& layout, const Arguments& args) {
    // The sheet's part is a host code: 1 gives the left sheet, 2 the right one and 3 a whole page.
    Page page(args.canvas(1), args[2].number(), args[3].integer(), sheetPart(args[5].integer()));
    // An omitted register counts as 0, the same default that bookTitle uses.
    const BookScope scope{Period::read(args[4]), args[7].orElse(0)};
    printPageHeader(page, layout, scope, args[6].integer());
    return page.y;
}

// Position 4 serves twice: bookKind uses it here to choose the layout, and pageHeader reads it
// again as the period.
double fixedPageHeader(Host& host, Arguments& args) {
    return pageHeader(fixedLayout(host, bookKind(host, args[4].value())), args);
}

double researchPageHeader(Host& host, Arguments& args) {
    return pageHeader(researchLayout(host), args);
}

// The cell's width is not an argument here, unlike in numberCell; it is the fixed
// amountColumnWidth.
void unitsCell(const Canvas& canvas, double x, double headTop, double textHeight) {
    HeadBands::scaled(textHeight).printUnitsCell(canvas, x, amountColumnWidth, headTop);
}

void numberCell(const Canvas& canvas, double x, double width, double headTop, double textHeight, double number) {
    HeadBands::scaled(textHeight).printNumberCell(canvas, x, width, headTop, STRTRIM(number));
}

/// Takes the surface, y, the array of sums, the label and the sheet's part.
double sumsRow(const BookLayout& layout, const Arguments& args) {
    // Only the columns of the chosen layout are picked from the host's array. Its elements count
    // from 1, so a column whose position is 4 takes element 5; elements for columns outside the
    // layout are ignored.
    ColumnAmounts sums;
    for (const AmountColumn& column : layout.amounts) {
        sums.add(column.position, args[3][static_cast<int>(column.position) + 1].number());
    }
    // The host passes no page number for a row of sums, so 1 fills that place in Page.
    Page page(args.canvas(1), args[2].number(), 1, sheetPart(args[5].integer()));
    printSumsRow(page, layout, args[4].text(), sums);
    return page.y;
}

// The kind of book comes from position 6, after the five that sumsRow reads, so this entry takes
// six and the research one five.
double fixedSumsRow(Host& host, Arguments& args) {
    return sumsRow(fixedLayout(host, bookKind(host, args[6].value())), args);
}

double researchSumsRow(Host& host, Arguments& args) {
    return sumsRow(researchLayout(host), args);
}

// `position` indexes the host's array as it stands, without the 1 that sumsRow adds: 5 means the
// fifth element.
void sumsCell(const Canvas& canvas, double x, double y, double textHeight, double rowHeight, const Input& sums,
              int position) {
    printSumsCell(canvas, {x, y}, {textHeight, rowHeight}, sums[position].number());
}

// The register may be empty, which an int parameter could not express, so it arrives as an Input
// and becomes 0 here.
Text bookTitle(Host& host, const Period& period, const Input& bookRegister) {
    return DRUKUJKPIRNAZWA(host, period, bookRegister.isEmpty() ? 0 : bookRegister.integer());
}

/// The first and the third argument are not read.
void compactSums(Host& host, Arguments& args) {
    // Both flags are off when omitted, while the opening inventory stays optional through
    // numberIfAny and is not replaced by a zero here.
    DRUKUJSUMYKOMPAKTOWE(host, args[2].elements(),
                         {.monthly = args[4].orElse(false),
                          .cumulative = args[5].orElse(false),
                          .openingInventory = numberIfAny(args[6])});
}

}  // namespace

// Functions that read Arguments by index need `taking` with their highest index, such as 7 for the
// page headers, whose register is at 7. The typed ones need no count.
Entries taxBookEntries() {
    return {
        printout("DRUKUJKPIR", DRUKUJKPIR, "Tax book of revenue and expenses, in the company's layout"),
        printout("DRUKUJKPIRV12", DRUKUJKPIRV12, "Tax book in layout 1 or 2"),
        printout("DRUKUJKPIRV3", DRUKUJKPIRV3, "Tax book in layout 3, with research and development costs"),
        printout("DRUKUJINWENTARYZACJE", DRUKUJINWENTARYZACJE, "Inventories of the book year"),
        printout("DRUKUJSUMY", DRUKUJSUMY, "Sums of the tax book up to a month"),
        taking(6, printout("DRUKUJSUMYKOMPAKTOWE", compactSums, "Sums of the tax book, a line for each month")),
        printout("DRUKUJDOCHODROCZNY", DRUKUJDOCHODROCZNY, "Calculation of the annual income"),
        printout("DRUKUJSUMYNAJMU", DRUKUJSUMYNAJMU, "Sums of the rental records", {nil, nil, nil, 0}),
        printout("DRUKUJROZLICZENIEHISTORIAKLIENTA", DRUKUJROZLICZENIEHISTORIAKLIENTA, "Book entries of a contractor"),

        taking(7, block("DRUKUJKPIRNAGLOWEKV12", fixedPageHeader, "Page header of the tax book in layout 1 or 2")),
        taking(7, block("DRUKUJKPIRNAGLOWEKV3", researchPageHeader, "Page header of the tax book in layout 3")),
        block("DRUKUJKPIRNAGLOWEKV3ZLGR", unitsCell, "The units under a column's caption in layout 3"),
        block("DRUKUJKPIRNAGLOWEKV3KOL", numberCell, "The number under a column's caption in layout 3"),
        taking(6,
               block("DRUKUJKPIRPODSUMOWANIEMALEV12", fixedSumsRow, "A row of sums of the tax book in layout 1 or 2")),
        taking(5, block("DRUKUJKPIRPODSUMOWANIEMALEV3", researchSumsRow, "A row of sums of the tax book in layout 3")),
        block("DRUKUJKPIRPODSUMOWANIEMALEV3JEDNO", sumsCell, "One cell of a row of sums in layout 3"),

        helper("DRUKUJKPIRNAZWA", bookTitle, "The title of the tax book for a period and a register"),
        helper("DRUKUJSUMYDODAJKOLUMNE", DRUKUJSUMYDODAJKOLUMNE, "Adds a column of the book to a table of sums"),
    };
}

}  // namespace selvane::exports
