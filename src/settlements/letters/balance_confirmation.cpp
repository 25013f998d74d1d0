/*
 * Prints a letter that confirms a balance: the documents that make it up, their total and a place
 * for a signature. Balance::read collects the data from the host's window first, and the printing
 * works from that copy alone. printDocuments runs the list and passes its sum to printTotal, and
 * printSignature continues from the y this leaves, moving to a new page if the room is too small.
 */
#include "layout/print_run.h"
#include "layout/signature.h"
#include "settlements/frame.h"
#include "settlements/letters/addressed_head.h"
#include "settlements/letters/letters.h"

namespace selvane {
namespace {

using namespace settlements;

constexpr double signatureRoom = 400;

const Grid grid{.captions = {.height = 45, .textHeight = 46, .depths = {{45}}},
                .textHeight = 50,
                .columns = {
                    {.from = 0, .to = 800, .caption = {"Numer dokumentu"}},
                    {.from = 800, .to = 1100, .caption = {"Data dokumentu"}, .align = Align::Centre},
                    {.from = 1100, .to = 1500, .caption = {"Wartość dokumentu"}, .align = Align::Right, .summed = true},
                }};

Text titleOf(Host& host, const Balance& balance) {
    return "Potwierdzenie salda na dzień " + host.DTOCDRUK(balance.date);
}

void printHead(Page& page, const Balance& balance) {
    printAddressedHead(page, titleOf(page.host(), balance), balance.shortName);
    page.text({0, page.y - 45, 1020, 46}, "Saldo wynika z poniższego zestawienia");
    page.y -= 45 + 15;
    printCaptions(page, grid);
}

void printTotal(Page& page, double total) {
    // y goes to the bottom of the bar first, 15 for the gap and 60 for the bar, and the boxes are
    // then drawn upwards from it.
    page.y -= 15 + 60;
    page.greyBox({0, page.y}, {1100, page.y + 60});
    page.text({10, page.y, 1080, 61}, "Ogółem saldo");
    page.greyBox({1100, page.y}, {1500, page.y + 60});
    page.text({1100, page.y, 390, 61}, page.host().ZLOTY(total), rightAligned);
}

void printDocuments(Page& page, const Balance& balance) {
    Host& host = page.host();
    const auto row = [&](std::size_t index, int /*number*/) {
        const BalanceDocument& document = balance.documents[index];
        return grid.row(page, {document.number, host.DTOCDRUK(document.date), money(host, document.value)});
    };
    const ListState list =
        printList(page, {.head = [&](Page& top) { printHead(top, balance); }, .beforeBreak = endPage},
                  rowsOf(balance.documents.size(), row),
                  {.threshold = 150, .ruling = grid.ruling(), .whenEmpty = WhenEmpty::EmptyTable});
    // The value is the grid's one summed column, so its sum has index 0. The total is printed for
    // an empty table too.
    printTotal(page, list.sums.total()[0]);
}

void printSignature(Page& page, const Balance& balance) {
    // The signature needs 400 under the gap. At y 415 exactly 400 is left and it stays; at 410 it
    // moves to a new page. The drop of 350 below then leaves at least 50 for the caption of 45.
    if (page.y - 15 < signatureRoom) {
        endPage(page);
        page.next();
        // The new page repeats the addressed head in smaller type, without the table's captions,
        // as no rows follow.
        printAddressedHead(page, titleOf(page.host(), balance), balance.shortName,
                           {.title = 50, .name = 45, .address = 45});
    } else {
        page.y -= 15;
    }
    page.y -= 350;
    page.text({300, page.y, 800, 45}, page.host()[cDrukarkaPodpis], centred);
    // Both corners have the same y, so the box is a plain line under the name.
    page.box({300, page.y}, {1100, page.y});
    page.printLine(300, 800, 45, "Podpis osoby sporządzającej dokument", centred);
    signOff(page);
}

}  // namespace

BalanceDocument BalanceDocument::read(const Input& row) {
    return {row[1].text(), row[2].date(), row[3].number()};
}

Balance Balance::read(const Input& window) {
    Balance balance;
    balance.shortName = window["oKontrahent"]["PobierzDana"].text();
    // Without a contractor the date and the documents are not read, and the printing function
    // returns on the same blank name.
    if (balance.shortName.blank()) return balance;
    balance.date = window["oData"]["PobierzDana"].date();
    balance.documents = window["oSaldo"]["aArray"].as<std::vector<BalanceDocument>>();
    return balance;
}

void DRUKUJROZLICZENIEPOTWIERDZENIESALDA(Host& host, const Balance& balance) {
    if (balance.shortName.blank()) return;
    printRun(host, {.name = titleOf(host, balance)}, [&](Page& page) {
        printDocuments(page, balance);
        printSignature(page, balance);
    });
}

}  // namespace selvane
