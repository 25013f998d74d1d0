/*
 * Prints the payments of one document as a ruled list with a sum and a signature line. The entry
 * function turns a document away when its two amounts agree, and otherwise hands the selected
 * record to a print run. The payments are read into memory first; a RuledList then lays them out
 * through the shared grid, with the header supplied as a callback. The closing takes its sum from
 * the list's state, so the list has to be printed before it.
 */
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"
#include "platform/guards.h"
#include "warehouse/documents/documents.h"
#include "warehouse/documents/shared/blocks.h"
#include "warehouse/documents/shared/pages.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

const Grid grid{.captions = {.height = 40, .textHeight = 40},
                .inset = {10, 10},
                .columns = {
                    {.from = 0, .to = 150, .caption = {"L.p."}},
                    {.from = 150, .to = 450, .caption = {"Data"}, .align = Align::Centre},
                    {.from = 450, .to = 1000, .caption = {"Kwota"}, .align = Align::Right, .summed = true},
                }};

struct Payment {
    Date date;
    double amount = 0;
};

// Seeks the first payment with the document's key and reads on until the key changes, so it relies
// on a document's payments standing together in the table's order. The result is empty when the
// seek finds nothing.
std::vector<Payment> readPayments(Host& host, const DocumentKey& key) {
    std::vector<Payment> payments;
    const OpenTable all(host, table::ZAPLAT);
    if (!all.seek(host.FUNKCJEMAGAZYNU.kluczDokumentu(key))) return payments;
    for (const Record& payment : all.fromHere()) {
        if (payment.key() != key) break;
        payments.push_back({payment[DATA], payment[KWOTA]});
    }
    return payments;
}

/// Lowers y by the line's height.
void printField(Page& page, const Text& label, const Text& value, double height = 50) {
    page.text(page.lineBox(0, 1000, height), label);
    page.printLine(0, 1000, height, value, rightAligned);
}

/// Nothing for a document that does not name its other party here.
std::optional<Text> partyTitle(const Text& symbol) {
    // The comparison is exact, which is why printHeader trims the symbol first. For an unlisted
    // symbol the header leaves out the party block and takes no height for it.
    if (symbol == "WZ" || symbol == "WZ+" || symbol == "KWZ") return "Nabywca";
    if (symbol == "PZ" || symbol == "KPZ") return "Dostawca";
    return {};
}

void printDocumentData(Page& page, const Record& document) {
    Host& host = page.host();
    page.printLine(0, 2100, 70, "Zapłaty faktury " + host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed());
    printField(page, "Data faktury:", host.DTOCDRUK(document[DATA_FAKT]));
    printField(page, "Nr dokumentu:", host.FUNKCJEMAGAZYNU.NumerDokumentu().trimmed());
    printField(page, "Data wystawienia:", host.DTOCDRUK(document[DATA_DOK]));
    printField(page, "Termin płatności:", host.DTOCDRUK(document[TERMIN]));
    page.y -= 30;
}

void printHeader(Page& page, const Record& document) {
    printPageNumber(page, page.y - 35);
    printSeller(page);
    // printSeller does not move y, so the room for its block is taken off here.
    page.y -= 300;
    printDocumentData(page, document);
    if (const auto title = partyTitle(document[SYMBOL].trimmed())) {
        page.y -=
            DRUKUJMKONTRAHENT(page, {.y = page.y, .width = 1000}, {.shortName = document[NAZWA_SKR], .title = *title});
    }
    page.y -= 50;
    printField(page, "Wartość faktury:", page.host().ZLOTY(document[WARTOSC_F]), 60);
    page.y -= 20;
    grid.printCaptions(page);
    page.y -= 5;
}

void ruleEmptyGrid(Page& page) {
    const Ruling ruling = grid.ruling();
    ruling.top(page);
    ruling.bottom(page);
}

void printClosing(Page& page, const ColumnAmounts& sums) {
    page.y -= 10;
    // The label spans the number and date columns, 0 to 450, and ends where the summed column
    // begins.
    grid.printSumRow(page, {.labelFrom = 0, .labelTo = 450}, "Razem", sums);
    page.y -= 185;
    printSignatureLine(page, {0, page.y}, page.host()[cDrukarkaPodpis], "(sporządził)");
    signOff(page);
}

void printPayments(Page& page, const Record& document) {
    Host& host = page.host();
    const std::vector<Payment> payments = readPayments(host, document.key());
    const auto row = [&](std::size_t index, int number) {
        const auto& [date, amount] = payments.at(index);
        return grid.row(page, {rowNumber(host, number), host.DTOCDRUK(date).trimmed(), money(host, amount)});
    };
    RuledList list(rowsOf(payments.size(), row),
                   {.threshold = 170, .ruling = grid.ruling(), .whenEmpty = WhenEmpty::EmptyTable});
    DocumentPages pages(page, [&](Page& top) { printHeader(top, document); });
    pages.print({list.section()});
    // The sums are looked up when the closing runs, after the list has been printed. Copied before
    // that, they would lack the rows.
    pages.print({startedAbove(400, [&](Page& last) { printClosing(last, list.state().sums.total()); })}, ruleEmptyGrid);
}

}  // namespace

void DRUKUJMZAPLATY(Host& host) {
    const Area document = Area::selected(host);
    if (sameAmount(document[WARTOSC_Z], document[WARTOSC_F])) {
        return host.messages.NIEPOWODZENIE("Ten dokument ma już uregulowane zapłaty");
    }
    const AreaGuard guard(host);
    printRun(host, {.name = "Zapłaty faktury"}, [&](Page& page) {
        // The document is selected before anything is printed because the header calls
        // NumerFaktury and NumerDokumentu without passing them a record or a key.
        document.select();
        printPayments(page, document);
    });
}

}  // namespace selvane
