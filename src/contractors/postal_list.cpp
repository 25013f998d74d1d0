/*
 * Prints a postal form with one numbered row for each marked contractor in the window's area. The
 * letter table is filled first, then printed as a list whose head is a two-row caption table with
 * a carried-in row below it, and whose foot is a carried-out row. These are separate tables laid
 * over one another, so their column widths have to agree: each adds up to 4150. The marks are
 * cleared at the end, and only if the run reports Printed.
 */
#include "contractors/addresses.h"
#include "contractors/contractors.h"
#include "layout/paged_table.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "layout/table.h"

// Only the numbers and the addresses are printed: the post office fills in the rest by hand.
namespace selvane {
namespace {

using namespace contractors;

constexpr double gap = 10;

TableColumn cell(const Text& title, double width, Align align = Align::Right) {
    return {.title = title, .width = width, .align = align};
}

/// A caption of the head. With units it spans a column for each, over a second row that names them.
struct Heading {
    Text title;
    double width = 0;  ///< Of each column.
    std::vector<Text> units;
    Align align = Align::Right;
};

const std::vector<Heading> headings{
    {"L.p.", 150},
    {"Adresat miejsce przeznaczenia poczta", 1600, {}, Align::Left},
    {"Wartość", 200, {"zł", "gr"}},
    {"Masa", 200, {"kg", "g"}},
    {"Kwota pobrania", 200, {"zł", "gr"}},
    {"Uwagi", 400},
    {"Nr nadawczy", 400},
    {"Opłata", 200, {"zł", "gr"}},
};

// Places a caption in a head row. Spans of 0 by 0 stand for a place covered by a neighbouring
// cell, so that each head row still has one cell for every column.
TableColumn headCell(int headRow, TableColumn column, int columnSpan, int rowSpan) {
    column.headRow = headRow;
    column.columnSpan = columnSpan;
    column.rowSpan = rowSpan;
    return column;
}

std::unique_ptr<DRUKARKATABELA> headTable(Host& host) {
    auto table = host.printerObjects.newTable();
    table->IloscWierszy(2);
    for (const auto& [title, width, units, align] : headings) {
        const bool divided = !units.empty();
        // Both head rows come to 12 cells. "Wartość" adds a cell two columns wide and a 0 by 0
        // cell here, then "zł" and "gr" below; "Uwagi" adds one cell two rows high here and its 0
        // by 0 cell below.
        table->NaglowekDodaj(headCell(1, cell(title, width, align), divided ? 2 : 1, divided ? 1 : 2));
        if (divided) table->NaglowekDodaj(headCell(1, cell("", width), 0, 0));
    }
    for (const Heading& heading : headings) {
        if (heading.units.empty()) table->NaglowekDodaj(headCell(2, cell("", heading.width), 0, 0));
        for (const Text& unit : heading.units) table->NaglowekDodaj(headCell(2, cell(unit, heading.width), 1, 1));
    }
    table->Przygotuj();
    return table;
}

/// A table that is nothing but its head. The cells after each label lie under the value and under the fee.
Table carryRow(Host& host, const Text& label) {
    // The widths put the first two amounts at 1150 + 600 = 1750, where the letter table's value
    // begins (150 + 1600), and the last two at 3750, where its fee begins.
    const TableColumn caption = cell(label, 600, Align::Left);
    const TableColumn amount = cell("", 200);
    return {host, {cell("", 1150), caption, amount, amount, cell("", 1000), caption, amount, amount}};
}

Text addressLines(const Text& name, const Record& contractor, const AddressFields& fields) {
    // Joins the lines with #, as in "Jan#Polna 1#00-001 Warszawa".
    const Text town = contractor[fields.postcode].trimmed() + " " + contractor[fields.town].trimmed();
    return (name.trimmed() + "#" + contractor[fields.street].trimmed() + "#" + town).trimmed();
}

/// The address that the contractor has chosen for letters, even if it is empty.
Text letterAddress(Host& host, const Record& contractor) {
    const Text choice = contractor[DANE_ADR].trimmedRight();
    // The main address gets its name by a lookup of the short name, while the other two have a
    // name field of their own. Any choice but N, X and K, a blank one included, means the
    // recipient's address.
    if (choice == "N" || choice == "X") {
        return addressLines(host.KONTRAHENT.nazwa(contractor[NAZWA_SKR]), contractor, mainAddress);
    }
    const AddressFields& fields = choice == "K" ? postalAddress : recipientAddress;
    return addressLines(contractor[fields.name], contractor, fields);
}

Table letterRows(Host& host, const ListWindow& window) {
    Table table(host, {cell("L.p.", 150), cell("Adresat", 1600, Align::Address), cell("Wartość zł", 200),
                       cell("Wartość gr", 200), cell("Masa kg", 200), cell("Masa g", 200), cell("Kwota p zł", 200),
                       cell("Kwota p gr", 200), cell("Uwagi", 400), cell("Nr nadawczy", 400), cell("Opłata zł", 200),
                       cell("Opłata gr", 200)});
    const SelectionGuard selection(host);
    const ListedArea contractors(window.area(host));
    for (const Record& contractor : contractors.fromTop()) {
        if (!contractor[ZAZNACZONY]) continue;
        // The row is added before it is numbered, so rowCount() already includes it, and the
        // numbers run without gaps over the marked contractors.
        table->NastepnyWiersz();
        table->Dodaj(table.column(0), STRTRIM(table->rowCount()));
        table->Dodaj(table.column(1), letterAddress(host, contractor));
    }
    return table;
}

void printForm(Page& page, WYDRUK& printout, const Table& letters) {
    // The lambdas below hold these tables by reference, so they have to live until printList
    // returns.
    const auto captions = headTable(page.host());
    const Table carriedIn = carryRow(page.host(), "Z przeniesienia");
    const Table carriedOut = carryRow(page.host(), "Do przeniesienia");
    const auto head = [&](Page& top) {
        // y falls down the page: each part starts where the one above ended, less its distance.
        top.y = printout.Naglowek("Załącznik nr ___________________ ", 80, Align::Left) - 100;
        top.y = captions->DrukujNaglowek(0, top.y, 40) - gap;
        top.y = carriedIn->DrukujNaglowek(0, top.y, 50) - gap;
    };
    const auto row = [&](std::size_t /*index*/, int number) { return tableRow(*letters, number, 40); };
    const auto foot = [&](Page& bottom, const ListState& /*list*/) {
        bottom.y = carriedOut->DrukujNaglowek(0, bottom.y - gap, 50);
    };
    printList(page, {.head = head}, rowsOf(static_cast<std::size_t>(letters->rowCount()), row),
              {.threshold = 150, .foot = foot});
    signOff(page);
}

}  // namespace

void DRUKUJZESTAWIENIEPOCZTOWE(Host& host, const ListWindow& window) {
    const RunResult result = printThroughWydruk(host, "Zestawienie pocztowe", [&](Page& page, WYDRUK& printout) {
        printForm(page, printout, letterRows(host, window));
    });
    // After any other result the marks stay, so the same selection can be printed again.
    if (result == RunResult::Printed) host.application.odznaczKontrahentow();
}

}  // namespace selvane
