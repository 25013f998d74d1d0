/*
 * Prints the year's sums of the rental records as one run: a box for the chosen month, a table of
 * the single months and a table of the running sums. Both of the host's arrays are read into
 * vectors before the run starts, and the sections hold references to those vectors while they
 * print. A page flow decides where pages begin and has their head printed from a title variable
 * that changes between the sections.
 */
#include "accounting/registers/rental_head.h"
#include "accounting/summaries/summaries.h"
#include "accounting/taxbook/page_header.h"
#include "layout/page_flow.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::summaries {
namespace {

constexpr IncomeTable rentalTable{.monthWidth = 300, .amountWidth = 400, .expensesCaption = "Koszt", .captionInset = 5};

std::vector<MonthIncome> readYear(Host& host, const Input& rows) {
    std::vector<MonthIncome> months;
    for (Month month; month.number <= 12; ++month.number) {
        // The row is found by the month's own number; its cells 1 to 3 are revenue, expenses and
        // income. The income is taken as given, not worked out here.
        const Input row = rows[month.number];
        months.push_back({month.name(host), row[1].number(), row[2].number(), row[3].number()});
    }
    return months;
}

void printHead(Page& page, const Text& title) {
    registers::printRentalHeader(page);
    printTitle(page, title);
}

Section chosenMonth(const MonthIncome& month, int rentalRegister) {
    return always([&month, rentalRegister](Page& page) {
        const TitleStyle style{.height = 60, .drop = 80};
        if (rentalRegister != 0) printTitle(page, taxbook::registerLine(page.host(), rentalRegister), style);
        printTitle(page, "Sumy miesiąca " + month.month, style);
        printIncomeBox(page, 100, month);
        // The box leaves y alone, so its height of 300 is taken off here together with the gap.
        page.y -= 300 + sectionGap;
    });
}

Section yearTable(const char* title, const std::vector<MonthIncome>& months) {
    return keptWhole(sectionRoom, [title, &months](Page& page) {
        printSectionTitle(page, title);
        printIncomeTable(page, rentalTable, months);
    });
}

}  // namespace

void DRUKUJSUMYNAJMU(Host& host, Month month, const Input& monthly, const Input& cumulative, int rentalRegister) {
    const std::vector<MonthIncome> own = readYear(host, monthly);
    const std::vector<MonthIncome> fromJanuary = readYear(host, cumulative);
    const Text name = "Ewidencja najmu, podnajmu, dzierżawy - Sumy " + STRTRIM(host[RokKsiegowy]) + " rok";

    printRun(host, {.name = name}, [&](Page& page) {
        // A page's title depends on the section that opens it.
        Text title = name;
        PageFlow flow(page, {.head = [&](Page& top) { printHead(top, title); }, .beforeBreak = signOff});
        // Months count from 1 and the vector from 0, so March is at index 2.
        flow.print({chosenMonth(own.at(static_cast<std::size_t>(month.number - 1)), rentalRegister)});
        // The head reads the title by reference when a page opens, so it must change before the
        // section that may open one.
        title = "Ewidencja najmu, podnajmu, dzierżawy - SUMY";
        flow.print({yearTable("Sumy bieżąco", own)});
        page.y -= sectionGap;
        title = "Ewidencja najmu, podnajmu, dzierżawy - Sumy";
        flow.print({yearTable("Sumy narastająco", fromJanuary)});
        signOff(page);
    });
}

}  // namespace selvane::summaries
