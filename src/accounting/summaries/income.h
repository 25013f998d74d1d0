#pragma once

#include "accounting/taxbook/period.h"
#include "layout/page.h"

// What the sums of the book and of the rental records have in common.
namespace selvane::summaries {

using taxbook::Month;

/// A section starts on the next page when less room than this is left.
inline constexpr double sectionRoom = 720;
inline constexpr double sectionGap = 60;

struct MonthIncome {
    Text month;
    double revenue = 0;
    double expenses = 0;
    double income = 0;  ///< Negative for a loss.
};

/// Lowers y.
void printSectionTitle(Page& page, const Text& title);

/// A frame 500 wide and 300 high that hangs from y, which it leaves alone. A loss is named, and has no sign.
void printIncomeBox(const Page& page, double x, const MonthIncome& month);

struct IncomeTable {
    double monthWidth = 0;
    double amountWidth = 0;
    const char* expensesCaption = "";
    double captionInset = 0;  ///< Of the captions over the amounts.
    double monthCaptionHeight = 50;
};

/// A row for each month, with its captions and rules. Lowers y.
void printIncomeTable(Page& page, const IncomeTable& layout, const std::vector<MonthIncome>& months);

}  // namespace selvane::summaries
