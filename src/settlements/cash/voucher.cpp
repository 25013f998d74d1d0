/*
 * Prints a cash voucher, for money received or paid out, in the wanted number of copies. The sign
 * of the operation's amount picks a VoucherKind, which supplies the title, the party's label, the
 * account side and the receipt box, so the printing functions need no branches of their own. Each
 * copy runs from the head through the amount to the signature band, each part starting at the
 * page.y that the one before it left. The entry function also keeps the page total right when the
 * number of copies differs between passes.
 */
#include <cmath>

#include "common/number_texts.h"
#include "common/parties/buyer.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "settlements/cash/register.h"
#include "settlements/settlements.h"

namespace selvane {
namespace {

using namespace settlements;

constexpr double bandHeight = 200;

/// A caption of the signature band, `depth` below the band's top.
void printBandCaption(const Page& page, double from, double to, double depth, const Text& caption) {
    // y falls down the page, so a depth is subtracted from it. The page's own y is not moved, and
    // the band's parts can be placed in any order.
    page.text({from, page.y - depth, to - from, 30}, caption, centred);
}

void printReceivedBox(const Page& page) {
    printBandCaption(page, 1200, 2100, 40, "Kwotę powyższą otrzymałem");
    page.line({1210, page.y - 160}, {2090, page.y - 160});
    printBandCaption(page, 1200, 2100, 195, "Podpis kasjera");
}

void printPaidOutBox(const Page& page) {
    printBandCaption(page, 1200, 2100, 40, "Kwotę powyższą");
    // The two boxes start 50 under the band's top, which leaves room for the caption that spans
    // both.
    page.greyBox({1200, page.y - 50}, {1650, page.y - bandHeight});
    page.greyBox({1650, page.y - 50}, {2100, page.y - bandHeight});
    printBandCaption(page, 1200, 1650, 90, "wypłaciłem");
    printBandCaption(page, 1650, 2100, 90, "otrzymałem");
}

struct VoucherKind {
    const char* title;
    const char* party;
    const char* side;  ///< Heads both account boxes.
    // Drawn with page.y still at the top of the signature band.
    void (*printReceiptBox)(const Page&);
};

constexpr VoucherKind cashIn{"KP - Kasa Przyjmie - ", "Od kogo", "Winien", printReceivedBox};
constexpr VoucherKind cashOut{"KW - Kasa Wypłaci - ", "Komu", "Ma", printPaidOutBox};

// The reference is to a constant of this file, so it stays valid after the operation has gone. An
// amount of 0 counts as cash in.
const VoucherKind& kindOf(const Record& operation) {
    return isExpense(operation) ? cashOut : cashIn;
}

Text titleOf(const Record& operation) {
    return kindOf(operation).title + cashNumber(operation);
}

void printHead(Page& page, const Record& operation) {
    const Text time = STRZERO(operation[GODZINA], 2) + ":" + STRZERO(operation[MINUTA], 2);
    // This call returns the new y, while the calls further down return a height that is subtracted
    // from y.
    page.y = page.host().headers.DRUKNAGLOWEK(page.y, page.surface(), page.number, HeaderMode::Full);
    page.printLine(0, 2100, 80, titleOf(operation), centred);
    page.printLine(0, 2100, 50, "z dnia " + DTOC(operation[DATA]) + ", godz. " + time, centred);
    page.y -= 60;
    const ContractorBlock party{.shortName = operation[NAZWA_SKR], .title = kindOf(operation).party};
    page.y -= DRUKUJMKONTRAHENT(page, {.y = page.y, .width = 2100}, party);
    // The description may wrap to several lines, so its measured height is added to the fixed gap
    // of 90.
    page.y -= page.wrapped(page.lineBox(0, 2100, 45), operation[OPIS]) + 90;
}

void printAmount(Page& page, const Record& operation) {
    const Text side = kindOf(operation).side;
    const Grid grid{.captions = {.height = 100, .textHeight = 55, .depths = {{75}, {50, 100}}},
                    .textHeight = 55,
                    .columns = {
                        {.from = 0, .to = 1000, .caption = {"Za co"}},
                        {.from = 1000, .to = 1500, .caption = {side, "Kasa"}, .align = Align::Right},
                        {.from = 1500, .to = 2100, .caption = {side, "Konto numer"}},
                    }};
    // A payment is stored as a negative amount. The title and the side already show the direction,
    // so both the figure and the words get the amount without its sign.
    const double amount = std::abs(operation[KWOTA]);
    grid.printCaptions(page);
    grid.ruling().top(page);
    // The account number's cell is left empty.
    grid.row(page, {operation[NUMER_DOK].trimmed(), page.host().ZLOTY(amount), {}}).draw(page);
    page.y -= grid.textHeight;
    grid.ruling().bottom(page);

    page.y -= 30;
    page.printLine(0, 2100, 50, "Słownie: " + DRUKSLOWNIE(page.host(), amount));
    page.y -= 80;
}

void printSignatureBand(Page& page, const VoucherKind& kind) {
    double x = 0;
    for (const Text caption : {"Wystawił", "Sprawdził", "Zatwierdził", "Raport kasowy"}) {
        page.greyBox({x, page.y - bandHeight}, {x + 300, page.y});
        printBandCaption(page, x, x + 300, 40, caption);
        x += 300;
    }
    page.text({910, page.y - 100, 290, 30}, "NR ______________________");
    page.text({910, page.y - 160, 290, 30}, "poz. _____________________");
    page.greyBox({1200, page.y - bandHeight}, {2100, page.y});
    kind.printReceiptBox(page);
    signOff(page);
    // The boxes and captions above are measured from the band's top, so y is lowered only after
    // them.
    page.y -= bandHeight;
}

}  // namespace

void DRUKUJROZLICZENIEKPKW(Host& host, const ListWindow& window, int copies) {
    const ListedArea operation(window.area(host));
    // It lives outside the callback because it must last from one pass to the next.
    int countedCopies = 0;
    printRun(host, {.name = titleOf(operation)}, [&](Page& page) {
        // A preview shows the first copy alone. The pages are counted as they are printed, so that the second of
        // three copies is page 2 of 3; the printer's pass after a preview, which counted one copy, has the total of
        // all it prints, since every copy has as many pages.
        const int drawn = isForPrinter(host) ? copies : std::min(copies, 1);
        if (host[StronaMaksLiczTeraz]) {
            countedCopies = drawn;
        } else if (countedCopies > 0 && drawn != countedCopies) {
            // The total divided by the copies it was counted for gives the pages of one copy. With
            // 2 pages counted for 1 copy and 3 copies to print, it becomes 2 / 1 * 3 = 6. The test
            // for more than 0 also keeps the divisor from being zero.
            host.set(StronaMaks, host[StronaMaks] / countedCopies * drawn);
            // Remembering the new number keeps a further pass with as many copies from scaling the
            // total again.
            countedCopies = drawn;
        }
        for (int copy = 1; copy <= drawn; ++copy) {
            // The page break stands between copies, so none follows the last one.
            if (copy > 1) {
                endPage(page);
                page.next();
            }
            printHead(page, operation);
            printAmount(page, operation);
            printSignatureBand(page, kindOf(operation));
        }
    });
}

}  // namespace selvane
