/*
 * Prints the tax book as a ruled list with a head and a foot of sums on its pages. The entry
 * functions differ in the layout they supply; printBook makes it before the set-up and gives it to
 * a BookPages for each pass. That object opens the entries of the period, turns them into rows and
 * lets a page flow place head, rows and foot. The running sums belong to the list, and the foot
 * reads them once the page's rows are placed.
 */
#include "accounting/taxbook/tax_book.h"

#include <algorithm>

#include "accounting/taxbook/entry_rows.h"
#include "accounting/taxbook/sums_row.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"
#include "layout/split_sheets.h"

namespace selvane::taxbook {
namespace {

/// Above and below the rows of sums.
constexpr double sumsGap = 15;

// A position marked in "brak" gives nothing and is not printed, unlike an entered 0, which is.
std::optional<double> readInventory(const Input& window, int position) {
    if (window["brak"][position].logical()) return {};
    return window["PoleInwentaryzacji"][position]["PobierzDana"].number();
}

/// Without the residue of a long addition, which would keep a zero from being hidden.
ColumnAmounts toGrosze(const ColumnAmounts& sums) {
    ColumnAmounts rounded;
    // The loop takes in both ends, and a sum at a position outside them would be dropped. As an
    // example of the residue, 0.1 + 0.2 - 0.3 leaves about 5.6e-17, which fails the exact
    // comparison with 0 in printSumsCell.
    for (std::size_t position = Sales; position <= Research; ++position) {
        rounded.add(position, ZAOKRAGLIJ(sums[position]));
    }
    return rounded;
}

/// One pass over the book.
class BookPages {
public:
    BookPages(Page& page, const BookLayout& layout, const BookWindow& window)
        : page_(page), layout_(layout), window_(window), scope_(window.scope), firstPage_(page.number) {}

    void print() {
        Host& host = page_.host();
        const EntryRows rows(host, layout_, scope_.period);
        // Locals are destroyed in reverse order, so the table opened below goes first and this
        // guard after it. It must stay above the calls that work on other areas.
        const AreaGuard callersArea(host);
        if (const auto& month = scope_.period.month()) {
            earlierMonths_ = sumsBefore(host, *month, scope_.bookRegister, layout_.kind);
        }
        const DateRange days = scope_.period.days(host);
        const OpenTable entries(host, host.application.otworz(days.first, days.last, scope_.bookRegister));
        printEntries(rowsOf(entries, [&](const Record& entry, int /*number*/) { return rows.row(page_, entry); }));
        signOff(page_);
    }

private:
    /// The foot is drawn here and not by the list, which would measure it anew for every row near the bottom.
    void printEntries(RowSource rows) const {
        // The limit is computed once, when the lambda is made, because neither the layout nor the
        // inventories change during a pass. A row that would end exactly on the limit is refused.
        const auto fits = [limit = lowestRowEdge()](const Page& page, const Row& row) {
            return page.y - row.height > limit;
        };
        RuledList list(std::move(rows), {.accepts = fits, .ruling = ruling(), .whenEmpty = WhenEmpty::EmptyTable});
        const auto table = [&, rowsOfPage = list.section()](Page& sheet) {
            const Progress progress = rowsOfPage(sheet);
            // Runs after the rows of every page, the last included, so the state it is given
            // already counts the rows just placed.
            printFoot(sheet, list.state());
            return progress;
        };
        const auto head = [this](Page& sheet) { printHead(sheet); };
        PageFlow(page_, {.head = head, .beforeBreak = signOff, .rewind = bookmarkIn(list)}).print({table});
    }

    /// Rows end above 200, or above the foot where a large font makes that taller.
    double lowestRowEdge() const {
        const SumsCellSize cell = sumsCellSize(layout_);
        const int sumsRows = scope_.period.month() ? 4 : 3;
        const double inventory = window_.closingInventory ? layout_.row.textHeight : 0;
        // The last row counts with its text height, as its text reaches below the cell. With a
        // text height of 50 and a month, the foot takes 15 + 3 * 49 + 50 = 212 and replaces the
        // 200; with three rows it takes 163 and the 200 stands. The closing inventory's line is
        // reserved on every page, though it is printed on the last one alone.
        return std::max(200.0, inventory + sumsGap + (sumsRows - 1) * cell.rowHeight + cell.textHeight);
    }

    static Ruling ruling() {
        return {.top =
                    [](Page& page) {
                        page.startColumnRules(page.y);
                        DRUKILINIA(page, splitX, page.part, page.y, Stroke::Thick);
                    },
                .afterRow = [](Page& page) { DRUKILINIA(page, splitX, page.part, page.y); }};
    }

    void printHead(Page& page) const {
        printPageHeader(page, layout_, scope_, page.number - firstPage_ + 1);
        // The comparison is with the number the pass began at and not with 1, so a book that
        // starts on page 5 shows its opening inventory there.
        if (page.number == firstPage_ && window_.openingInventory) {
            printInventory(page, "Inwentaryzacja początkowa", *window_.openingInventory);
            page.line({0, page.y}, {wideEdge, page.y});
        }
    }

    /// An inventory enters no sum.
    void printInventory(Page& page, const Text& label, double value) const {
        const double height = layout_.row.textHeight;
        page.text(page.lineBox(455, 590, height), label);
        page.printLine(layout_.inventoryValueX, amountColumnWidth, height, decimalText(value, 2), rightAligned);
    }

    void printFoot(Page& page, const ListState& list) const {
        if (!list.more && window_.closingInventory) {
            printInventory(page, "Inwentaryzacja końcowa", *window_.closingInventory);
        }
        DRUKILINIA(page, splitX, page.part, page.y, Stroke::Thick);
        // Ends the rules that ruling() started at the top of the list. This has to happen before y
        // is lowered, or they would run on into the sums.
        page.endColumnRules(page.y, layout_.head.edges(page));
        page.y -= sumsGap;
        printSums(page, list.sums);
        page.y -= sumsGap;
    }

    void printSums(Page& page, const RunningSums& sums) const {
        const auto printRow = [&](const Text& label, const ColumnAmounts& amounts) {
            printSumsRow(page, layout_, label, toGrosze(amounts));
        };
        const bool ofMonth = scope_.period.month().has_value();
        printRow("Suma strony", sums.page);
        // With earlier months at 1000, carried sums at 300 and a total of 500, this row shows
        // 1300, the month's row 500 and the last row 1500. Amounts are added unrounded, and
        // printRow rounds each result.
        printRow("Przeniesienie z poprzedniej strony", earlierMonths_ + sums.carried);
        if (ofMonth) printRow("Razem od początku miesiąca", sums.total());
        printRow(ofMonth ? yearTotalLabel : layout_.periodTotalLabel, earlierMonths_ + sums.total());
    }

    Page& page_;
    const BookLayout& layout_;
    const BookWindow& window_;
    const BookScope& scope_;
    int firstPage_;
    ColumnAmounts earlierMonths_;  ///< Zero unless the period is a month.
};

/// The layout is made in every pass, since the print options may change in the printer dialog and the preview.
void printBook(Host& host, const BookWindow& window, const std::function<BookLayout()>& makeLayout) {
    // Both lambdas hold this by reference: prepare fills it before the set-up, and the pages of
    // the pass read it.
    BookLayout layout;
    const auto prepare = [&] {
        layout = makeLayout();
        // The question about the header is settled here, once a pass, because printPageHeader
        // consults the choice on every page.
        headerChoice(layout).settle(host);
    };
    printRun(host, {.name = DRUKUJKPIRNAZWA(host, window.scope.period), .field = wideLandscape, .beforeSetUp = prepare},
             [&](Page& page) { BookPages(page, layout, window).print(); });
}

}  // namespace

BookWindow BookWindow::read(const Input& window) {
    // A window without a register number gives 0, which stands for the whole book.
    const BookScope scope{Period::read(window["UstawionyFiltr"]), window["numerEwidencji"].orElse(0)};
    return {scope, readInventory(window, 1), readInventory(window, 2)};
}

void DRUKUJKPIR(Host& host, const BookWindow& window) {
    // The plain book and the one with advertising both go to DRUKUJKPIRV12, which passes the kind
    // on to its layout.
    if (window.scope.period.kind(host) == BookKind::WithResearch) return DRUKUJKPIRV3(host, window);
    DRUKUJKPIRV12(host, window);
}

void DRUKUJKPIRV12(Host& host, const BookWindow& window) {
    printBook(host, window, [&] { return fixedLayout(host, window.scope.period.kind(host)); });
}

void DRUKUJKPIRV3(Host& host, const BookWindow& window) {
    printBook(host, window, [&] { return researchLayout(host); });
}

}  // namespace selvane::taxbook
