/*
 * Prints a register of operations page by page and supplies the cells and texts that such layouts
 * use. printRegister makes a new RegisterPages for each pass, and the shared list code then calls
 * back for the head, the rows and the foot. The balance travels between these callbacks in two
 * fields: a placed row sets the latest balance, the next page's head copies it as the carried one,
 * and the foot prints both.
 */
#include "settlements/cash/register.h"

#include <algorithm>

#include "layout/print_run.h"

namespace selvane::settlements {
namespace {

/// Among the summed columns.
constexpr std::size_t balanceSum = 2;

/// One pass over the operations.
class RegisterPages {
public:
    RegisterPages(const Register& layout, const Area& operations) : layout_(layout), operations_(operations) {}

    void print(Page& page) {
        const auto row = [&](const Record& operation, int /*number*/) { return operationRow(page, operation); };
        printPages(page, [this](Page& top) { printHead(top); }, rowsOf(operations_, row),
                   {.threshold = layout_.threshold,
                    .ruling = layout_.grid.ruling(),
                    .foot = [this](Page& foot, const ListState& list) { printFoot(foot, list); }});
    }

private:
    void printHead(Page& page) {
        printListHead(page, layout_.title, layout_.criteria);
        if (layout_.filtered && layout_.criteria.empty()) printBareCriteriaCaption(page);
        printCaptions(page, layout_.grid);
        // Until an operation has been placed balance_ is empty, and the opening balance is
        // printed. On a later page the balance so far is saved here, before the page's own rows
        // overwrite it.
        if (balance_) {
            carriedBalance_ = *balance_;
        } else {
            printOpeningBalance(page);
        }
    }

    static void printBareCriteriaCaption(Page& page) {
        page.text(page.lineBox(0, criteriaLayout.captionWidth, criteriaLayout.captionHeight), criteriaLayout.caption);
        page.y -= criteriaLayout.gapAfter;
    }

    /// The balance before the first operation. The columns to its left make one empty cell.
    void printOpeningBalance(Page& page) const {
        const Grid& grid = layout_.grid;
        // The balance is the last of the summed columns, so the search runs from the right. The
        // grid must have at least one summed column.
        const Column& balance = *std::find_if(grid.columns.rbegin(), grid.columns.rend(), std::mem_fn(&Column::summed));
        std::vector<double> edges{0, balance.from};
        for (const Column& column : grid.columns) {
            if (column.from >= balance.from) edges.push_back(column.to);
        }

        page.startColumnRules(page.y);
        grid.rule(page);
        // SALDO already includes its own operation, so that is taken off again: a balance of 500
        // after an operation of -120 gives an opening balance of 620.
        page.text(grid.cellBox(balance, page.y), page.host().ZLOTY(operations_[SALDO] - operations_[KWOTA]),
                  rightAligned);
        page.y -= grid.textHeight;
        page.endColumnRules(page.y, edges);
        if (layout_.ruleUnderOpeningBalance) grid.rule(page);
    }

    Row operationRow(const Page& page, const Record& operation) {
        Row row = layout_.grid.row(page, layout_.cells(operation));
        // The balance is read now, while this operation is at hand, but stored when the row is
        // placed. Stored at once, a row that has to move to the next page would change the foot of
        // this one.
        row.placed = [this, balance = operation[SALDO]] { balance_ = balance; };
        return row;
    }

    /// A balance is copied, never summed: the carried row has the last page's, the other two the latest.
    void printFoot(Page& page, const ListState& list) const {
        // The sums come in as a copy, so adding the balance leaves the list's own sums as they
        // were.
        const auto printRow = [&](const Text& label, ColumnAmounts sums, double balance) {
            sums.add(balanceSum, balance);
            layout_.grid.printSumRow(page, layout_.sums, label, sums);
        };
        // A carried balance is enough for the carried row, even if income and expense are zero. A
        // register that fits on one page carries nothing and gets the total row alone.
        const bool anyCarried = list.sums.carried.anyNonZero() || !isZero(carriedBalance_);
        if (anyCarried) printRow(carriedLabel, list.sums.carried, carriedBalance_);
        if (anyCarried || list.more) printRow(pageSumsLabel, list.sums.page, balance_.value_or(0));
        printRow(totalLabel, list.sums.total(), balance_.value_or(0));
    }

    const Register& layout_;
    Area operations_;
    std::optional<double> balance_;  ///< After the latest printed operation.
    double carriedBalance_ = 0;
};

}  // namespace

void printRegister(Host& host, const ListWindow& window, const Register& layout) {
    printRun(host, {.name = layout.printName}, [&](Page& page) {
        const ListedArea operations(window.area(host));
        RegisterPages(layout, operations).print(page);
    });
}

bool isOneDay(const Criteria& criteria, int from) {
    // The dates are compared only when both are ticked, since && stops at the first false.
    return criteria.ticked(from) && criteria.ticked(from + 1) &&
           criteria.filter(from).date() == criteria.filter(from + 1).date();
}

void addDocumentDates(Criteria& criteria, int from) {
    if (isOneDay(criteria, from)) {
        criteria.hostDate(from, "Na dzień");
    } else {
        addPeriod(criteria, from, "Data dokumentu");
    }
}

Cell incomeCell(const Record& operation) {
    return isExpense(operation) ? Cell() : money(operation.host(), operation[KWOTA]);
}

Cell expenseCell(const Record& operation) {
    // The column already tells the direction, so the sign is turned: -120 prints as 120 here and
    // leaves the income cell empty.
    return isExpense(operation) ? money(operation.host(), -operation[KWOTA]) : Cell();
}

Cell balanceCell(const Record& operation) {
    return operation.host().ZLOTY(operation[SALDO]);
}

Column wrappedColumn(double from, double to, const Text& caption, Inset inset) {
    return {.from = from, .to = to, .caption = std::vector{caption}, .fit = Fit::Wrapped, .inset = inset};
}

Text cashNumber(const Record& operation) {
    // Month 3 becomes "03/". Month 0 marks a number without a month, and the slash goes with it.
    const Text month = operation[MIESIAC] == 0 ? Text() : STRZERO(operation[MIESIAC], 2) + "/";
    return STRTRIM(operation[NUMER]) + "/" + month + STRZERO(operation.host()[RokKsiegowy], 4);
}

}  // namespace selvane::settlements
