#pragma once

#include "settlements/frame.h"

// The bank register and the cash register: operations with the balance after each.
namespace selvane::settlements {

struct Register {
    Text printName;
    Text title;
    std::vector<Criterion> criteria;
    /// Something is ticked, so the criteria's caption is printed even over no lines.
    bool filtered = false;
    /// Its summed columns are the income, the expense and the balance, in that order.
    Grid grid;
    std::function<std::vector<Cell>(const Record& operation)> cells;
    double threshold = 0;
    SumRow sums;
    bool ruleUnderOpeningBalance = false;
};

void printRegister(Host& host, const ListWindow& window, const Register& layout);

/// Both dates of the period whose first criterion is `from` are ticked, and equal.
bool isOneDay(const Criteria& criteria, int from);
/// That period, or its one day.
void addDocumentDates(Criteria& criteria, int from);

/// An amount of 0 is income.
inline bool isExpense(const Record& operation) {
    return operation[KWOTA] < 0;
}
Cell incomeCell(const Record& operation);
Cell expenseCell(const Record& operation);
/// It adds nothing to its column's sum.
Cell balanceCell(const Record& operation);
Column wrappedColumn(double from, double to, const Text& caption, Inset inset);

/// "12/03/2026", or "12/2026" for a number counted over the year, which is always the book year.
Text cashNumber(const Record& operation);

}  // namespace selvane::settlements
