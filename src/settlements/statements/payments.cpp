/*
 * Prints settlements in a ruled list with separate sums for costs and income and, on request, the
 * payments of each settlement below it. settlementRow builds the settlement's row; withPayments
 * extends it so that the first payment is drawn together with the settlement and the rest come
 * through the row's tail, which can stop when the page is full and go on later. The criteria are
 * read and the question is asked before the print run starts, and the answer holds for the whole
 * run.
 */
#include "common/document_query.h"
#include "layout/print_run.h"
#include "settlements/frame.h"
#include "settlements/settlement.h"
#include "settlements/settlements.h"

namespace selvane {
namespace {

using namespace settlements;

const Text title = "Zestawienie zapłat";
constexpr double threshold = 420;
constexpr double lineHeight = 35;
/// The column of row numbers stays open down the side of a settlement's payments.
constexpr double afterNumber = 65;
/// Between the two rules that close a settlement with its payments.
constexpr double closingGap = 7;

/// Value, paid and left to pay are summed for costs and, after these, once more for income.
constexpr std::size_t sumsOfKind = 3;

// A caption of one line sits at depth 45, one of two lines at 31 and 61. The contractor's caption
// has one line but sets its own depth of 61, level with the second line of its neighbours.
const Grid grid{.captions = {.height = 60, .textHeight = 31, .depths = {{45}, {31, 61}}},
                .textHeight = lineHeight,
                .columns = {
                    {.from = 0, .to = afterNumber, .caption = {"L.p."}},
                    {.from = afterNumber, .to = 175, .caption = {"Typ"}, .align = Align::Centre},
                    {.from = 175, .to = 225, .caption = {"Rozli-", "czono"}, .align = Align::Centre},
                    {.from = 225, .to = 475, .caption = {"Numer dokumentu"}},
                    {.from = 475, .to = 850, .caption = {"Kontrahent"}, .captionDepths = {61}},
                    {.from = 850, .to = 1025, .caption = {"Data", "dokumentu"}, .align = Align::Centre},
                    {.from = 1025, .to = 1200, .caption = {"Termin", "płatności"}, .align = Align::Centre},
                    {.from = 1200, .to = 1300, .caption = {"Zwłoka"}, .align = Align::Right, .inset = Inset{0, 5}},
                    summedColumn(1300, 1475, {"Wartość", "dokumentu"}),
                    summedColumn(1475, 1650, {"Dotychczas", "zapłacono"}),
                    summedColumn(1650, 1825, {"Pozostało", "do zapłaty"}),
                    {.from = 1825, .to = 2100, .caption = {"Forma", "płatności"}, .fit = Fit::Wrapped},
                }};

// Its edges fall on those of the settlement grid, with some columns merged: the remark spans 175
// to 850, and the amount stands in 1475 to 1650, under the sum already paid.
const Grid paymentGrid{.textHeight = lineHeight,
                       .columns = {
                           {.from = 0, .to = afterNumber},
                           {.from = afterNumber, .to = 175, .inset = Inset{5, 5}},
                           {.from = 175, .to = 850, .inset = Inset{5, 5}},
                           {.from = 850, .to = 1025, .align = Align::Centre},
                           {.from = 1025, .to = 1475},
                           {.from = 1475, .to = 1650, .align = Align::Right, .inset = Inset{0, 5}},
                           {.from = 1650, .to = 2100},
                       }};

std::vector<Criterion> criteriaOf(Host& host, const ListWindow& window) {
    Criteria criteria(host, window);
    criteria.formatted(1, "Typ dokumentu", kindCriterion).text(2, "Kontrahent");
    criteria.formatted(3, "Faktury", [](const Input& state) {
        return NVL(nameAt(state, {"zapłacone", "niezapłacone"}), "niezapłacone w terminie");
    });
    addPeriod(criteria, 4, "Data dokumentu");
    return criteria.text(6, "Forma płatności").lines();
}

/// Draws a line of a grid with its own column rules and the rule under it, and lowers y.
void printRuled(Page& page, const Grid& columns, const Row& line) {
    // The column rules start at the top of the line and are ended once y is at its bottom, so they
    // span exactly line.height.
    page.startColumnRules(page.y);
    line.draw(page);
    page.y -= line.height;
    page.rule(page.y, afterNumber, 2100);
    columns.endColumnRules(page);
}

/// The settlement is the current record of the selected area.
Row settlementLine(const Page& page, const Record& settlement, int number) {
    Host& host = page.host();
    FunkcjeRozliczenia& values = host.FUNKCJEROZLICZENIA;
    // Turns the sign round: a daysToPay of -5 is a delay of 5, while 0 or more leaves the cell
    // empty.
    const int delay = -daysToPay(settlement);
    const Cell left = values.nieRozliczony() ? money(host, values.doZaplaty()) : Cell();
    const Cell days = delay > 0 ? Cell(STRTRIM(delay)) : Cell();
    return grid.row(
        page, {rowNumber(host, number), kindName(settlement), isPaid(settlement) ? "Tak" : "Nie",
               settlement[NUMER_DOK].trimmed(), nameAndAddress(page, settlement[NAZWA_SKR], lineHeight, 375, 1325),
               host.DTOCDRUK(settlement[DATA]), host.DTOCDRUK(settlement[TERMIN_P]), days,
               money(host, values.wartoscRozrachunku()), money(host, values.zaplacono()), left,
               settlement[FORMA_P].trimmed()});
}

Row settlementRow(const Page& page, const Record& settlement, int number) {
    const Row line = settlementLine(page, settlement, number);
    // The line is captured by value because the row is drawn after this function has returned.
    Row row{.height = line.height, .draw = [line](Page& at) { printRuled(at, grid, line); }};
    // The amounts go to slots 0 to 2 for costs and 3 to 5 for income. The paid amount of an income
    // settlement is line.amounts[1] and lands in slot 4.
    const std::size_t first = isIncome(settlement) ? sumsOfKind : 0;
    for (std::size_t sum = 0; sum < sumsOfKind; ++sum) row.amounts.add(first + sum, line.amounts[sum]);
    return row;
}

/// The payments of one settlement, printed one after another and closed after the last.
class PaymentLines {
public:
    // Turns all payments into finished rows at once, so drawing them later needs no query. The
    // settlement's DATA is compared with DATA_DOK, because a payment's own DATA is the date
    // printed on its line.
    PaymentLines(const Page& page, const Record& settlement) {
        Host& host = page.host();
        const NeededQuery payments(host, table::ZAPLATK,
                                   {ROK.is(settlement[ROK]), NAZWA_SKR.is(settlement[NAZWA_SKR]),
                                    NUMER_DOK.is(settlement[NUMER_DOK]), DATA_DOK.is(settlement[DATA])});
        for (const Record& payment : payments.fromHere()) {
            const Cell number = rowNumber(host, static_cast<int>(lines_.size()) + 1);
            const Text date = host.DTOCDRUK(payment[DATA]);
            lines_.push_back(
                paymentGrid.row(page, {"", number, payment[UWAGI], date, "", host.ZLOTY(payment[KWOTA]), ""}));
        }
    }

    // The height that printFirst takes up: 7 with no payment, 35 + 7 = 42 with one, and 35 with
    // more, where the closing comes after the last line instead.
    double firstHeight() const { return (lines_.empty() ? 0 : lineHeight) + (lines_.size() > 1 ? 0 : closingGap); }

    /// The first line never leaves its settlement.
    void printFirst(Page& page) const {
        if (!lines_.empty()) printLine(page, 0);
        if (lines_.size() <= 1) close(page);
    }

    Progress printRest(Page& page) {
        for (; next_ < lines_.size(); ++next_) {
            if (!page.isAbove(threshold)) return Progress::NeedsPage;
            printLine(page, next_);
            page.markUsed();
        }
        if (lines_.size() > 1) close(page);
        return Progress::Done;
    }

private:
    void printLine(Page& page, std::size_t index) const {
        page.rule(page.y, afterNumber, 2100);
        printRuled(page, paymentGrid, lines_[index]);
    }

    static void close(Page& page) {
        grid.rule(page);
        page.y -= closingGap;
    }

    std::vector<Row> lines_;
    std::size_t next_ = 1;
};

Row withPayments(Row row, PaymentLines payments) {
    row.height += payments.firstHeight();
    // The old draw is moved into the closure and called from the new one. This closure keeps its
    // own copy of the payments, so only the tail's copy advances next_, and the tail has to be
    // mutable for that.
    row.draw = [printSettlement = std::move(row.draw), payments](Page& page) {
        printSettlement(page);
        payments.printFirst(page);
    };
    row.tail = [payments = std::move(payments)](Page& page) mutable { return payments.printRest(page); };
    return row;
}

void printSumBlock(Page& page, const Text& label, const ColumnAmounts& sums) {
    constexpr SumRow line{.labelFrom = 1100, .labelTo = 1300, .height = 40};
    // The grey box is as high as two sum rows, 2 * 40 = 80, and is drawn first so that the label
    // lies on top of it.
    page.greyBox({650, page.y - 80}, {1100, page.y});
    page.text(page.lineBox(660, 440, 40), label);
    grid.printSumRow(page, line, "Koszty", sums);
    // Income is moved from slots 3 to 5 down to 0 to 2, because the grid has just three summed
    // columns to fill.
    grid.printSumRow(page, line, "Przychody", {sums[sumsOfKind], sums[sumsOfKind + 1], sums[sumsOfKind + 2]});
}

void printFoot(Page& page, const ListState& list) {
    // std::bind_front stores its arguments by value, so std::ref is needed for the block to draw
    // on this very page.
    printSumRows(list.sums, list.sums.page.anyNonZero(), std::bind_front(printSumBlock, std::ref(page)));
}

void thickRule(Page& page) {
    grid.rule(page, Stroke::Thick);
}

}  // namespace

void DRUKUJROZLICZENIEZESTAWIENIEZAPLAT(Host& host, const ListWindow& window) {
    const std::vector<Criterion> criteria = criteriaOf(host, window);
    const bool details = host.messages.PYTANIE("Czy drukować szczegółowe informacje o zapłatach?");
    const auto head = [&](Page& top) {
        printListHead(top, title, criteria);
        printCaptions(top, grid);
    };
    printRun(host, {.name = title}, [&](Page& page) {
        const ListedArea settlements(window.area(host));
        const auto row = [&](const Record& settlement, int number) {
            // The settlement's row is made before its payments are queried, since its amounts come
            // from functions that take no record and depend on the selected area.
            Row plain = settlementRow(page, settlement, number);
            if (!details) return plain;
            return withPayments(std::move(plain), {page, settlement});
        };
        printPages(
            page, head, rowsOf(settlements, row),
            {.threshold = threshold, .ruling = {thickRule, grid.ruling().afterRow, thickRule}, .foot = printFoot});
    });
}

}  // namespace selvane
