/*
 * Prints the sums of the tax book up to a chosen month: that month in detail, then the monthly and
 * cumulative sums and incomes, the annual income and, for the book with advertising costs, their
 * calculation. DRUKUJSUMY reads all the figures first, sections() turns them into a list of
 * drawing steps, and PageFlow prints these in order. The sections only refer to the figures, which
 * therefore have to outlive the printing. DRUKUJSUMYDODAJKOLUMNE is separate: it adds a column to
 * a table of the host and notes the result under the column's number.
 */
#include <algorithm>

#include "accounting/summaries/book_figures.h"
#include "layout/cell.h"
#include "layout/page_flow.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "layout/table.h"
#include "layout/whole_table.h"

namespace selvane::summaries {
namespace {

using taxbook::BookKind;

constexpr double rowHeight = 45;
constexpr IncomeTable cumulativeIncomeTable{.monthWidth = 200, .amountWidth = 300, .expensesCaption = "Wydatki"};
constexpr IncomeTable monthlyIncomeTable{
    .monthWidth = 200, .amountWidth = 300, .expensesCaption = "Wydatki", .monthCaptionHeight = 60};

// The fixed number of the column goes in and the number to print comes out. Row labels and
// formulas both use it, so they agree within the table of the month.
int printedNumber(Host& host, BookColumn column) {
    return host.FUNKCJEKSIEGOWE.kolumnaKsiazki(static_cast<int>(column));
}

/// "(7 + 8)".
Text formula(Host& host, const std::vector<BookColumn>& terms) {
    std::vector<Text> numbers;
    for (const BookColumn term : terms) numbers.push_back(STRTRIM(printedNumber(host, term)));
    return "(" + AJOIN(numbers, " + ") + ")";
}

/// What follows a column's number in the table of the month.
Text columnName(Host& host, BookColumn column, BookKind kind) {
    using enum BookColumn;
    // There is no default, so a compiler that warns of unhandled enumerators can point here when a
    // column is added.
    switch (column) {
        case Sales: return " - Wartość sprzedanych towarów i usług";
        case OtherRevenue: return " - Pozostałe przychody";
        case TotalRevenue: return " - Razem Przychód " + formula(host, {Sales, OtherRevenue});
        case Purchases: return " - Zakup towarów handlowych i materiałów wg cen zakupu";
        case PurchaseCosts: return " - Koszty uboczne zakupu";
        case Advertising: return " - Koszty reprezentacji i reklamy objęte limitem";
        case Wages: return " - Wynagrodzenia w gotówce i naturze";
        case OtherExpenses: return " - Pozostałe wydatki";
        case TotalExpenses:
            // The advertising column is a term of the total only in the book that has it.
            return " - Razem wydatki " + (kind == BookKind::WithAdvertising
                                              ? formula(host, {Advertising, Wages, OtherExpenses})
                                              : formula(host, {Wages, OtherExpenses}));
        case Other: return " - Inne";
        case Research: return " - Koszty działalności badawczo-rozwojowej";
    }
    return {};
}

void printMonthTable(Page& page, const BookFigures& figures) {
    Host& host = page.host();
    const auto printPair = [&](TextBox box, const Text& left, const Text& right) {
        page.text(box, left);
        page.text(box, right, rightAligned);
    };
    // Drawn before y moves, because the height counts down from the top of the table: nine columns
    // give 60 + 9 * 50 = 510.
    page.greyBox({0, page.y - 60 - 50 * static_cast<double>(figures.columns.size())}, {1300, page.y});
    page.greyBox({0, page.y - 60}, {1300, page.y});
    printPair({5, page.y - 57, 1290, 55}, "Kolumna Księgi", "Wartość");
    page.y -= 60;
    // One index walks both lists; BookFigures::read gives ofMonth exactly one amount for each
    // column.
    for (std::size_t row = 0; row < figures.columns.size(); ++row) {
        const BookColumn column = figures.columns[row];
        printPair(page.lineBox(5, 1290, 50),
                  STR(printedNumber(host, column), 2) + columnName(host, column, figures.kind),
                  amountOrBlank(host, figures.ofMonth[row]));
        page.y -= 50;
    }
}

void printChosenMonth(Page& page, const BookFigures& figures) {
    // Needs at least one month in the list. The income box does not move y, so the table that
    // follows starts at the same height and stands to the left of it.
    const MonthIncome& month = figures.monthlyIncome.back();
    printSectionTitle(page, "Sumy miesiąca " + month.month);
    printIncomeBox(page, 1500, month);
    printMonthTable(page, figures);
    page.y -= 50 + sectionGap;
}

/// The book's columns are numbered on from 7, without a gap.
Table columnSumsTable(Host& host, const std::vector<ColumnSums>& months) {
    std::vector<TableColumn> columns{{.title = "Mc", .width = 100, .align = Align::Centre}};
    // The first month sets the number of columns, so the list must not be empty. The rows all have
    // the same length, as readColumnSums gives an entry even for a missing sum.
    for (int column = 0; column < std::ssize(months.front()); ++column) {
        columns.push_back({.title = STRTRIM(7 + column), .width = 200, .align = Align::Right});
    }
    Table table(host, columns);
    int month = 0;
    for (const ColumnSums& sums : months) {
        // Raised before use, as the host's array counts from 1: the first row takes element 1.
        std::vector<TableCell> cells{host[LICZBY_RZYMSKIE][++month].text()};
        for (const std::optional<double>& sum : sums) {
            const Text shown = sum ? amountOrBlank(host, *sum) : Text();
            // A missing sum and one that amountOrBlank leaves empty end up alike, as a cell with
            // no number.
            cells.push_back(shown.empty() ? TableCell() : TableCell(shown, sum));
        }
        table.addRow(cells);
    }
    return table;
}

Section columnSums(const char* title, const std::vector<ColumnSums>& months) {
    return keptWhole(sectionRoom, [title, &months](Page& page) {
        printSectionTitle(page, title);
        printWholeTable(page, *columnSumsTable(page.host(), months), rowHeight);
        page.y -= sectionGap;
    });
}

Section incomeTable(const char* title, const IncomeTable& layout, const std::vector<MonthIncome>& months, double gap) {
    // Runs later than this call, so the layout and the months are held by reference and must still
    // exist then. Both layouts in use are constants of the namespace.
    return keptWhole(sectionRoom, [title, &layout, &months, gap](Page& page) {
        printSectionTitle(page, title);
        printIncomeTable(page, layout, months);
        page.y -= gap;
    });
}

/// Its zeros are never hidden.
Section advertisingCosts(const std::vector<CalculationRow>& rows) {
    return keptWhole(sectionRoom, [&rows](Page& page) {
        page.y -= sectionGap;
        printSectionTitle(page, "Koszty reprezentacji i reklamy");
        for (const auto& [label, amount] : rows) {
            page.greyBox({0, page.y - 60}, {1100, page.y});
            page.text({10, page.y - 55, 1080, 50}, label);
            page.greyBox({1100, page.y - 60}, {1500, page.y});
            page.text({1100, page.y - 55, 390, 50}, page.host().ZLOTY(amount), rightAligned);
            page.y -= 60;
        }
    });
}

std::vector<Section> sections(const BookFigures& figures) {
    // The order here is the order on paper. The cumulative incomes leave no gap after them because
    // annualIncome takes its own before its title; anything put between the two has to allow for
    // that.
    std::vector<Section> all{
        always([&figures](Page& page) { printChosenMonth(page, figures); }),
        columnSums("Sumy bieżąco", figures.monthlySums),
        incomeTable("Dochód bieżąco", monthlyIncomeTable, figures.monthlyIncome, sectionGap),
        columnSums("Sumy narastająco", figures.cumulativeSums),
        incomeTable("Dochód narastająco", cumulativeIncomeTable, figures.cumulativeIncome, 0),
        annualIncome(figures.annualIncome),
    };
    if (figures.kind == BookKind::WithAdvertising) all.push_back(advertisingCosts(figures.advertising));
    return all;
}

// A period is either a single month or an array whose second element is the closing date. Only the
// month of that date counts: a period ending on 31 May gives 5, whatever its start.
Month lastMonthOf(const Input& period) {
    if (!period.is(Value::Kind::Array)) return Month::read(period);
    if (period[2].date().empty()) period[2].reject("the date is empty");
    return {period[2].date().month()};
}

}  // namespace

Section annualIncome(const std::vector<CalculationRow>& rows) {
    // The longer calculation, of the book with advertising costs, needs more than the usual room.
    const double height = sectionGap + 60 + rowHeight * static_cast<double>(rows.size());
    // With 15 rows the lines alone take 15 * 45 = 675, with 11 rows 495; the title's 60 and the
    // gap come on top.
    return keptWhole(std::max(sectionRoom, height), [&rows](Page& page) {
        page.y -= sectionGap;
        printSectionTitle(page, "Dochód roczny");
        // Kept because printLine lowers y with each row; the frame is drawn last, once the lower
        // edge is known.
        const double top = page.y;
        for (const auto& [label, amount] : rows) {
            page.text(page.lineBox(10, 1280, rowHeight), label);
            page.printLine(1310, 380, rowHeight, amountOrBlank(page.host(), amount), rightAligned);
        }
        page.greyBox({0, page.y}, {1700, top});
    });
}

void DRUKUJSUMY(Host& host, const Input& period, const Input& sums) {
    const Month month = lastMonthOf(period);
    const BookFigures figures = BookFigures::read(sums, month, taxbook::bookKind(host, month.number));
    const Text title = "Podatkowa Księga Przychodów i Rozchodów - SUMY " + STRTRIM(host[RokKsiegowy]) + " rok";
    const auto head = [&](Page& page) {
        printCompanyHeader(page);
        printTitle(page, title);
    };
    printRun(host, {.name = title}, [&](Page& page) {
        // signOff runs before each page break, and the call after it signs the last page.
        PageFlow(page, {.head = head, .beforeBreak = signOff}).print(sections(figures));
        signOff(page);
    });
}

void DRUKUJSUMYDODAJKOLUMNE(const Input& table, const Input& columns, const Input& bookColumn, const Text& caption,
                            double width) {
    constexpr int farthestColumn = 9999;
    const int position = bookColumn.integer();
    // Checked before the table or the array is touched. Position 0 would wrap round to a huge
    // index below, and the upper limit keeps a wrong number from growing the array without bound.
    if (position < 1 || position > farthestColumn) bookColumn.reject("not a column of the book");
    // Grows the array but never shrinks it: position 12 in an array of 9 makes it 12 long, with
    // zeros in the new places before the last.
    const int size = std::max(columns.size(), position);

    const Value nil;
    const Input added = table.call("NaglowekDodaj", {1, caption, width, nil, nil, Align::Right, nil, nil, nil, nil});
    Value::Array& numbers = columns.value().array();
    numbers.resize(static_cast<std::size_t>(size), 0);
    numbers[static_cast<std::size_t>(position - 1)] = added.value();
}

}  // namespace selvane::summaries
