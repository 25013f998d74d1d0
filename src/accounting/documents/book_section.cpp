/*
 * Prints the part of an entry's document that tells how the entry is booked: as rental, as
 * lump-sum revenue, in the tax book, or not at all. printBookSection() picks the kind from the
 * account and the host's Ryczalt setting. The two record kinds share a five-cell table, while the
 * tax book gets label rows and, for several amounts, a table of columns. y falls down the page,
 * and page.y is left at the last row, whose height goes back to the caller.
 */
#include "accounting/documents/entry_window.h"

namespace selvane::documents {
namespace {

// The one book code that operationText() prints as NPR instead of a formatted rate.
constexpr int lumpSumWithoutRate = 5;
// Together with otherRevenue, the codes for which no deductible share is printed.
constexpr int revenueOnly = 7;
constexpr int otherRevenue = 8;
constexpr double recordRowHeight = 80;
constexpr double labelRowHeight = 50;

enum class BookEntry { None, Rental, TaxBook, LumpSum };

BookEntry entryKind(Host& host, const LedgerAccount& account) {
    // Rental comes first, so an account with both codes set is printed as rental, whatever Ryczalt
    // says.
    if (account.rentalKind != 0) return BookEntry::Rental;
    if (account.bookCode == 0) return BookEntry::None;
    return host[Ryczalt] ? BookEntry::LumpSum : BookEntry::TaxBook;
}

/// A VAT payer with a register books what the VAT lines hold, and everybody else the document's amount.
double recordedAmount(Host& host, const EntryWindow& window) {
    // Asked for the date of the event, not for the day of printing.
    const bool vatPayer = host.oFirma.CzyWVAT(window.eventDate());
    return vatPayer && window.vatRegister() != 0 ? window.firstVatAmount() : window.amount();
}

// A cell of the record table: its left and right x, and for each kind of record a caption.
// printCaption() relies on a caption having one or two lines.
struct RecordCell {
    double from = 0;
    double to = 0;
    std::vector<Text> rentalCaption;
    std::vector<Text> lumpSumCaption;
};

// Neighbouring cells share an edge. printRecordValues() repeats these edges as plain numbers, so a
// changed width must be changed there too.
const std::vector<RecordCell> recordCells{
    {0, 200, {"Data", "zdarzenia"}, {"Data zdarzenia", "wpisu"}},
    {200, 800, {"Konto księgowe"}, {"Konto księgowe"}},
    {800, 1500, {"Zdarzenie gospodarcze"}, {"Zdarzenie gospodarcze"}},
    {1500, 1700, {"Rodzaj", "operacji"}, {"Stawka", "ryczałtu"}},
    {1700, 1900, {"Kwota"}, {"Kwota"}},
};

void printCellBoxes(const Page& page) {
    page.host().drawing.DRUKUJPROSTR(page.surface(), {0, page.y - 80}, {1900, page.y});
    for (const RecordCell& cell : recordCells) page.greyBox({cell.from, page.y - 80}, {cell.to, page.y});
}

void printCaption(const Page& page, const RecordCell& cell, const std::vector<Text>& caption) {
    const double width = cell.to - cell.from;
    // One line sits in the middle of the 80-high row, with 20 above and below; two lines of 40
    // fill it.
    if (caption.size() == 1) return page.text({cell.from, page.y - 60, width, 40}, caption[0], centred);
    page.text({cell.from, page.y - 40, width, 40}, caption[0], centred);
    page.text({cell.from, page.y - 80, width, 40}, caption[1], centred);
}

Text operationText(Host& host, BookEntry kind, const LedgerAccount& account, const std::vector<double>& rates) {
    if (kind == BookEntry::Rental) {
        if (account.rentalKind == 1) return "Przychód";
        // Any other rental kind leaves the cell blank.
        return account.rentalKind == 2 ? "Koszt" : "";
    }
    if (account.bookCode == lumpSumWithoutRate) return "NPR";
    return host.lumpSum.STAWKARYCZALTUFORMATUJ(account.bookCode, rates);
}

void printRecordCaptions(Page& page, BookEntry kind) {
    const bool rental = kind == BookEntry::Rental;
    page.text(page.lineBox(0, 2100, 55), rental ? "Najem, podnajem, dzierżawa" : "Ewidencja Przychodów");
    page.y -= 70;
    printCellBoxes(page);
    for (const RecordCell& cell : recordCells)
        printCaption(page, cell, rental ? cell.rentalCaption : cell.lumpSumCaption);
    // Moves past the caption row, so that the boxes of the values start where it ends.
    page.y -= 80;
}

void printRecordValues(const Page& page, const EntryWindow& window, BookEntry kind, const std::vector<double>& rates) {
    Host& host = page.host();
    const LedgerAccount account = window.account();
    printCellBoxes(page);
    const double valueY = page.y - 60;
    page.text({0, valueY, 200, 40}, DTOC(window.eventDate()).trimmed(), centred);
    page.text({200, valueY, 600, 40}, account.description, centred);
    page.text({800, valueY, 700, 40}, window.eventDescription(), centred);
    page.text({1500, valueY, 200, 40}, operationText(host, kind, account, rates), centred);
    // 190 wide in a cell of 200, so the right-aligned amount keeps 10 from the edge.
    page.text({1700, valueY, 190, 40}, host.ZLOTY(recordedAmount(host, window)), rightAligned);
}

/// The rental and the lump-sum records show an entry alike, under captions of their own.
void printRecordEntry(Page& page, const EntryWindow& window, BookEntry kind, const std::vector<double>& rates) {
    printRecordCaptions(page, kind);
    printRecordValues(page, window, kind, rates);
}

/// The columns that hold an amount of the entry, and what they add up to.
struct CountedColumns {
    int count = 0;
    double amount = 0;
};

CountedColumns countColumns(const std::vector<BookColumnRow>& columns) {
    CountedColumns counted;
    for (const BookColumnRow& column : columns) {
        // A sum column would count the same money twice: a single amount of 100 and its sum would
        // give 2 columns and 200.
        if (!column.shown() || column.isSum || column.empty()) continue;
        ++counted.count;
        counted.amount += column.amount();
    }
    return counted;
}

void printColumnTable(Page& page, const std::vector<BookColumnRow>& columns) {
    page.y -= 50;
    page.greyBox({750, page.y - 50}, {1000, page.y});
    page.text({750, page.y - 50, 250, 50}, "Kwota", centred);
    for (const BookColumnRow& column : columns) {
        // Unlike countColumns(), this keeps the sum columns, even empty ones.
        if (!column.shown() || (column.empty() && !column.isSum)) continue;
        // Lowered before the row is drawn, so page.y ends at the top of the last row.
        page.y -= 50;
        page.greyBox({0, page.y - 50}, {750, page.y});
        page.greyBox({750, page.y - 50}, {1000, page.y});
        page.text({10, page.y - 50, 730, 50}, column.caption());
        page.text({760, page.y - 50, 230, 50}, page.host().ZLOTY(column.amount()), rightAligned);
    }
}

/// One column takes a line of its number and the amount; several, a table of their captions and amounts.
void printBookedAmounts(Page& page, const EntryWindow& window, const LedgerAccount& account) {
    Host& host = page.host();
    const std::vector<BookColumnRow> columns = window.bookColumns();
    const CountedColumns counted = countColumns(columns);
    // An entry with no filled column also takes the single line, with an amount of 0.
    if (counted.count > 1) return printColumnTable(page, columns);
    // The number comes from the account's code and the month of the event, not from the columns
    // counted above.
    const int column = host.FUNKCJEKSIEGOWE.kolumnaKsiazki(account.bookCode, window.eventDate().month());
    page.y -= 80;
    printLabelRow(page, "Kolumna PKPiR", STRTRIM(column), 900);
    page.y -= 80;
    printLabelRow(page, "Kwota", host.ZLOTY(counted.amount), 900);
}

/// Only a cost that is not wholly deductible says how much of it is.
void printDeductibleShare(Page& page, const EntryWindow& window, const LedgerAccount& account) {
    const bool revenue = account.bookCode == revenueOnly || account.bookCode == otherRevenue;
    // A share of 100 prints nothing, while a share of 75 on a cost prints the row.
    if (revenue || sameAmount(window.deductibleShare(), 100)) return;
    page.y -= 80;
    printLabelRow(page, "zaliczenie do KUP", page.host().ZLOTY(window.deductibleShare()) + " %", 230);
}

void printTaxBookEntry(Page& page, const EntryWindow& window) {
    const LedgerAccount account = window.account();
    page.text(page.lineBox(0, 2100, 55), "Podatkowa Księga Przychodów i Rozchodów");
    page.y -= 80;
    printLabelRow(page, "Data zdarzenia", DTOC(window.eventDate()).trimmed(), 230);
    page.y -= 80;
    printLabelRow(page, "Konto księgowe", account.description, 900);
    page.y -= 80;
    printLabelRow(page, "Opis zdarzenia gospodarczego", window.eventDescription(), 900);
    printBookedAmounts(page, window, account);
    printDeductibleShare(page, window, account);
}

}  // namespace

// Returns the height of the last row printed, which page.y has not yet passed. 0 means that
// nothing was printed and page.y has not moved.
double printBookSection(Page& page, const EntryWindow& window, const std::vector<double>& lumpSumRates) {
    const BookEntry kind = entryKind(page.host(), window.account());
    if (kind == BookEntry::Rental || kind == BookEntry::LumpSum) {
        printRecordEntry(page, window, kind, lumpSumRates);
        return recordRowHeight;
    }
    if (kind == BookEntry::TaxBook) {
        printTaxBookEntry(page, window);
        return labelRowHeight;
    }
    return 0;
}

}  // namespace selvane::documents
