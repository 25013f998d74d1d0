/*
 * Builds the list of accounting documents, one table row to a record, and prints it under a
 * heading and a block of criteria. The option flags are read first and shape both the columns and
 * the cells. These are matched by position alone, so a column added to the one needs its cell at
 * the same place in the other. The rows are gathered when the print callback first runs and are
 * kept for later runs. The journal is the same list with its own title and with criteria taken
 * from the window.
 */
#include "accounting/documents/documents.h"
#include "layout/cell.h"
#include "layout/paged_table.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "layout/table.h"

namespace selvane::documents {
namespace {

// Under lump-sum taxation a document with this code shows "NPR" and does not go through the rate
// formatting.
constexpr int lumpSumWithoutRate = 5;
constexpr double criterionWidth = 800;
// Two criteria of 800 each from here end at 1850, inside the line width of 2100.
constexpr double firstCriterionX = 250;

/// Which of the optional columns the list has.
struct ListColumns {
    bool rowNumbers = false;  ///< Declared in any case, and left out of the print without this.
    bool lumpSum = false;     ///< "Stawka ryczałtu" is printed, and "Kolumna PKPiR" left out; or the other way round.
    bool vat = false;         ///< The net, VAT and register columns are declared at all.
    bool remarks = false;

    static ListColumns of(Host& host) {
        return {.rowNumbers = host[DrukarkaDrukujDokumentyZLP],
                .lumpSum = host[Ryczalt],
                .vat = host.oFirma.CzyWVAT(),
                .remarks = host[DrukujPelneOpisyUwagiEwidencjiDokumentowZaksiegowanych]};
    }
};

// An omitted column stays in the vector, so each row must carry a cell for it. The VAT and remarks
// columns are absent altogether when switched off, and so must their cells be. With neither there
// are nine columns, with both fourteen.
std::vector<TableColumn> columnsOf(Host& host, const ListColumns& has) {
    std::vector<TableColumn> columns{
        {.title = "L.p.", .width = 60, .omitted = !has.rowNumbers, .align = rowNumberAlign(host)},
        {.title = "Data księgowania", .width = 180, .align = Align::Centre},
        {.title = "Konto księgowe", .width = 90, .align = Align::Right},
        {.title = "Stawka ryczałtu", .width = 90, .omitted = !has.lumpSum, .align = Align::Centre},
        {.title = "Kolumna PKPiR", .width = 90, .omitted = has.lumpSum, .align = Align::Centre},
        {.title = "Kontrahent", .width = 600},
        {.title = "Numer dokumentu", .width = 310},
        {.title = "Data dokumentu", .width = 180, .align = Align::Centre},
        {.title = "Brutto", .width = 180, .summed = true, .align = Align::Right},
    };
    if (has.vat) {
        columns.push_back({.title = "Netto", .width = 180, .summed = true, .align = Align::Right});
        columns.push_back({.title = "VAT", .width = 180, .summed = true, .align = Align::Right});
        columns.push_back({.title = "RV", .width = 60, .align = Align::Centre});
        columns.push_back({.title = "MV", .width = 60, .align = Align::Centre});
    }
    if (has.remarks) columns.push_back({.title = "Uwagi i notatki", .width = 360});
    return columns;
}

/// The cells "Stawka ryczałtu" and "Kolumna PKPiR".
std::pair<Text, Text> bookCells(Host& host, const Record& entry, const std::vector<double>& rates) {
    // A rental entry gives the same text to both cells, because one of the two columns is left out
    // of the print under either kind of taxation.
    if (entry[NAJEM_TYP] != 0) {
        const Text rental = entry[NAJEM_TYP] == 1 ? "Najem przychód" : "Najem koszt";
        return {rental, rental};
    }
    const int code = entry[KSIEGA];
    if (host[Ryczalt]) {
        return {code == lumpSumWithoutRate ? Text("NPR") : host.lumpSum.STAWKARYCZALTUFORMATUJ(code, rates), {}};
    }
    // Code 0 means no book column, so both cells stay blank and the host is not asked for one.
    if (code == 0) return {};
    FunkcjeKsiegowe& book = host.FUNKCJEKSIEGOWE;
    return {{}, STRTRIM(book.kolumnaKsiazki(code, book.miesiacKsiegowania()))};
}

void addVatCells(Host& host, const Record& entry, std::vector<TableCell>& cells) {
    const bool registered = entry[REJESTR] != 0;
    // Outside a register the text is blank, yet the value still goes into the cell beside it.
    const auto amount = [&](double value) { return TableCell(registered ? host.ZLOTY(value) : Text(), value); };
    cells.push_back(amount(host.STAWKIVAT.FieldTotalNetto()));
    cells.push_back(amount(host.STAWKIVAT.FieldTotalVat()));
    cells.push_back(registered ? STRTRIM(entry[REJESTR]) : Text());
    cells.push_back(registered ? STRTRIM(entry[MIES_VAT]) : Text());
}

Text remarksAndNotes(Host& host) {
    constexpr Name entries{"WPISY"};
    FunkcjeKsiegowe& book = host.FUNKCJEKSIEGOWE;
    // The outer trim removes the joining space when one part is empty: no remarks and the notes
    // "abc" give " abc", then "abc".
    return (book.UWAGI(entries).trimmed() + " " + book.NOTATKI(entries).trimmed()).trimmed();
}

// The posting date, the VAT totals and the remarks come from host calls that are not given the
// entry, so a row has to be built while the loop in tableOf stands on its record.
std::vector<TableCell> cellsOf(Host& host, const Record& entry, int number, const ListColumns& has,
                               const std::vector<double>& rates) {
    const auto [lumpSumRate, bookColumn] = bookCells(host, entry, rates);
    std::vector<TableCell> cells{
        STRTRIM(number),
        DTOC(host.FUNKCJEKSIEGOWE.dataKsiegowania()),
        STRTRIM(entry[KONTO.as<double>()]),
        lumpSumRate,
        bookColumn,
        host.KONTRAHENT.nazwa(entry[NAZWA_SKR]),
        entry[NUMER_DOK].trimmed(),
        DTOC(entry[DATA]).trimmed(),
        TableCell(host.ZLOTY(entry[BRUTTO]), entry[BRUTTO]),
    };
    if (has.vat) addVatCells(host, entry, cells);
    if (has.remarks) cells.push_back(remarksAndNotes(host));
    return cells;
}

/// Read once, so that every pass prints the rows that the first one found.
Table tableOf(Host& host, const ListWindow& window, const std::vector<double>& rates) {
    // One set of flags serves the columns and every row. Reading them separately could give rows
    // and columns of different lengths.
    const ListColumns has = ListColumns::of(host);
    Table table(host, columnsOf(host, has));
    const ListedArea entries(window.area(host));
    int number = 0;
    for (const Record& entry : entries.fromTop()) table.addRow(cellsOf(host, entry, ++number, has, rates));
    return table;
}

/// Two criteria to a line, under "Kryterium:".
void printCriteriaBlock(Page& page, const std::vector<Text>& criteria) {
    const double top = page.y;
    double x = firstCriterionX;
    for (const Text& criterion : criteria) {
        page.text({x, page.y - 50, criterionWidth, 50}, criterion);
        x += criterionWidth;
        // x runs 250, 1050, 1850, so it passes 1300 only after the second criterion, and the next
        // line then starts 50 lower.
        if (x > 2100 - criterionWidth) {
            x = firstCriterionX;
            page.y -= 50;
        }
    }
    // Holds when a line is half full (x is 1050) or at least one was filled (y has dropped).
    // Without criteria neither is true, and y falls by just 100; one criterion makes it 160, two
    // or three make it 210.
    if (x > 400 || page.y < top) {
        page.text({0, top - 50, 600, 50}, "Kryterium:");
        page.y -= 60;
    }
    page.y -= 100;
}

}  // namespace

void DRUKUJDOKUMENTY(Host& host, const ListWindow& window, const std::optional<Text>& title,
                     const std::vector<Text>& criteria) {
    const Text listTitle = title.value_or("Wprowadzone dokumenty (nie zaksięgowane)");
    const Text pageTitle = listTitle + " " + STRTRIM(host[RokKsiegowy]) + " rok";
    // The vector is left empty without lump-sum taxation, as bookCells uses the rates in its
    // lump-sum branch alone.
    const std::vector<double> rates = host[Ryczalt] ? host.lumpSum.POBIERZSTAWKI() : std::vector<double>();

    // Lives outside the callback, so that a later run finds it filled and does not go through the
    // area again.
    std::optional<Table> table;
    printThroughWydruk(host, listTitle, [&](Page& page, WYDRUK& printout) {
        if (!table) table = tableOf(host, window, rates);
        const auto head = [&](Page& top) {
            // The heading gives the y from which the criteria hang, so it has to be printed before
            // them.
            top.y = printout.Naglowek(pageTitle, 80, Align::Left);
            printCriteriaBlock(top, criteria);
        };
        printTable(page, {head}, **table,
                   {.threshold = 160, .headTextHeight = 35, .rowTextHeight = 38, .sumsTextHeight = 40, .gap = 10});
        PODPISZDRUKMAGAZYNU(page, page.y);
    });
}

void DRUKUJDZIENNIK(Host& host, const ListWindow& window) {
    const Input criteria = window["kryterium"];
    // The fallback is an empty list, for which the criteria block prints no caption.
    DRUKUJDOKUMENTY(host, window, Text("Dokumenty zaksięgowane"), criteria.orElse(std::vector<Text>()));
}

}  // namespace selvane::documents
