/*
 * Prints an offset of mutual debts, with receivables and liabilities in two tables side by side.
 * The header and its items are read from the host's tables once, before printing starts, and every
 * pass works on that data. In a pass two Side objects each keep the state of their own list, so
 * one table can run on to further pages while the other has ended. The closing part follows when
 * both are done and takes its remaining amounts from those lists.
 */
#include <algorithm>

#include "layout/print_run.h"
#include "layout/signature.h"
#include "settlements/frame.h"
#include "settlements/letters/addressed_head.h"
#include "settlements/letters/letters.h"

namespace selvane {
namespace {

using namespace settlements;

constexpr double sideWidth = 1020;

struct Item {
    Text number;
    Date date;
    double value = 0;
    double settled = 0;
    double remaining = 0;
};

struct Offset {
    Text shortName;
    Date date;
    double value = 0;
    std::vector<Item> receivables;
    std::vector<Item> liabilities;
};

Item readItem(const Record& item) {
    // The remainder is worked out here: a value of 1000 with DO_ROZL 300 and ROZLICZ 500 leaves
    // 200.
    return {item[NUMER_DOK], item[DATA_DOK], item[WARTOSC_D], item[ROZLICZ],
            item[WARTOSC_D] - item[DO_ROZL] - item[ROZLICZ]};
}

std::optional<Offset> readHeader(Host& host, int number) {
    const OpenTable header(host, table::Kompens);
    // With no such number the result is empty, and the caller prints nothing.
    if (!header.seek(number)) return {};
    return Offset{header[NAZWA_SKR], header[DATA_DOK], header[WARTOSC]};
}

void readItems(Host& host, int number, Offset& offset) {
    const OpenTable item(host, table::KompensP);
    // The loop ends at the first item with another number, so it relies on the items of one offset
    // lying next to each other.
    for (item.seek(number); !item.atEnd() && item[NUMER] == number; item.skip()) {
        // Type 0 is a receivable and 1 a liability. An item of another type goes into neither
        // table.
        const double side = item[TYP.as<double>()];
        if (side == 0) offset.receivables.push_back(readItem(item));
        if (side == 1) offset.liabilities.push_back(readItem(item));
    }
}

// The columns are 500 and four times 130 wide, which makes up sideWidth. With x as the offset, one
// definition serves both tables.
Grid gridAt(double x) {
    return {.captions = {.height = 60, .textHeight = 31, .depths = {{45}, {30, 60}}},
            .textHeight = 35,
            .columns = {
                {.from = x, .to = x + 500, .caption = {"Numer dokumentu"}},
                {.from = x + 500, .to = x + 630, .caption = {"Data", "dokumentu"}, .align = Align::Centre},
                {.from = x + 630, .to = x + 760, .caption = {"Wartość", "dokumentu"}, .align = Align::Right},
                {.from = x + 760, .to = x + 890, .caption = {"Rozliczono"}, .align = Align::Right},
                {.from = x + 890,
                 .to = x + sideWidth,
                 .caption = {"Pozostało do", "rozliczenia"},
                 .align = Align::Right,
                 .summed = true},
            }};
}

/// One of the two tables, for one pass.
class Side {
public:
    Side(const Canvas& canvas, double x, Text caption, const std::vector<Item>& items)
        : x_(x),
          caption_(std::move(caption)),
          grid_(gridAt(x)),
          list_(rowsOf(items.size(),
                       [this, canvas, &items](std::size_t index, int) { return row(canvas, items[index]); }),
                layout()) {}
    // The callbacks in list_ hold this object's address, so a copy would go on using the original.
    Side(const Side&) = delete;

    /// Prints from the page's y as though it had the page to itself.
    Progress print(Page& page) {
        page.markFresh();
        return list_.section()(page);
    }

    void printRemaining(const Page& page) const {
        Host& host = page.host();
        // y is not moved, so the remainders of both sides stand on one line.
        page.text(page.lineBox(x_, sideWidth, 50),
                  host.TXTTRANSLATE("Pozostało") + ":" + host.ZLOTY(list_.state().sums.total()[0]),
                  {.align = Align::Right, .bold = true});
    }

private:
    Row row(const Canvas& canvas, const Item& item) const {
        Host& host = canvas.host();
        // The remainder is the one cell made with money, for the one summed column. The other
        // amounts are plain texts.
        return grid_.row(canvas, {item.number, host.DTOCDRUK(item.date), host.ZLOTY(item.value),
                                  host.ZLOTY(item.settled), money(host, item.remaining)});
    }

    ListLayout layout() const {
        Ruling ruling = grid_.ruling();
        // The table's top is replaced by the full head, so the side's name and captions come back
        // wherever the table starts again.
        ruling.top = [this](Page& page) { printHead(page); };
        return {.threshold = 105, .ruling = ruling};
    }

    void printHead(Page& page) const {
        page.greyBox({x_, page.y - 40}, {x_ + sideWidth, page.y});
        page.text({x_, page.y - 40, sideWidth, 41}, caption_, centred);
        page.y -= 40 + captionGap;
        printCaptions(page, grid_);
        // This asks the grid for a new ruling, whose top is still the plain one. The replaced top
        // would call this function again.
        grid_.ruling().top(page);
    }

    double x_;
    Text caption_;
    Grid grid_;
    // It must stay the last member, because its layout is built from grid_, which has to be
    // initialised before it.
    RuledList list_;
};

/// Each side breaks on its own, and the page goes on under the longer one.
Progress printSideBySide(Page& page, Side& left, Side& right) {
    const double top = page.y;
    const Progress leftProgress = left.print(page);
    const double leftBottom = page.y;
    // The right table starts at the same height as the left one.
    page.y = top;
    const Progress rightProgress = right.print(page);
    // y falls down the page, so the smaller value is the longer table: bottoms at 900 and 1200
    // continue from 900.
    page.y = std::min(page.y, leftBottom);
    // Each side has marked the page as fresh for itself. If either printed something, the page has
    // to count as used again.
    if (page.y < top) page.markUsed();
    // Done comes out only when both sides are done; otherwise the unfinished side's progress is
    // returned, the left one's first.
    return leftProgress == Progress::Done ? rightProgress : leftProgress;
}

void printClosing(Page& page, const Side& left, const Side& right) {
    left.printRemaining(page);
    right.printRemaining(page);
    // The signature goes 400 lower, but not below 0: from y 250 it lands on 0, with its line at
    // 50.
    page.y = std::max(0.0, page.y - 400);
    page.text({1310, page.y, 600, 50}, page.host().TXTTRANSLATE("podpis wystawcy"), centred);
    page.line({1210, page.y + 50}, {2010, page.y + 50});
    signOff(page);
}

void printOffset(Page& page, const Text& name, const Offset& offset) {
    Host& host = page.host();
    const Text title = name + " z dnia " + host.DTOCDRUK(offset.date) + " o wartości " + host.ZLOTY(offset.value);
    // The sides are made anew for each pass, so their lists and sums start from the beginning.
    Side receivables(page, 0, "Należności", offset.receivables);
    Side liabilities(page, 1080, "Zobowiązania", offset.liabilities);
    const Section tables = [&](Page& at) { return printSideBySide(at, receivables, liabilities); };
    // The closing is not split: it starts on this page if y is above 200, and otherwise on the
    // next.
    const Section closing = keptWhole([](const Page& at) { return at.isAbove(200); },
                                      [&](Page& at) { printClosing(at, receivables, liabilities); });
    const auto head = [&](Page& top) { printAddressedHead(top, title, offset.shortName); };
    PageFlow(page, {.head = head, .beforeBreak = endPage}).print({tables, closing});
}

}  // namespace

void DRUKUJROZLICZENIEKOMPENSATA(Host& host, int number) {
    std::optional<Offset> offset = readHeader(host, number);
    if (!offset) return;
    // The items are read before the run, so the tables are not read again for a further pass.
    readItems(host, number, *offset);
    const Text name = "Kompensata " + offsetNumber(host, number);
    printRun(host, {.name = name}, [&](Page& page) { printOffset(page, name, *offset); });
}

}  // namespace selvane
