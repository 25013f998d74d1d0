/*
 * Puts a report's parts into the list printer's frame and makes the parts that reports share: sum
 * rows, rulings, the criteria layout and the head that names a subject. Control goes from a run
 * through its pass to `printListing`, which gets the blocks, the row maker and the foot as
 * functions. Those functions draw later than they are made, so what they capture by reference has
 * to live until the printing is over. Heights are measured downwards from y, which falls as a page
 * fills.
 */
#include "warehouse/reports/stock_report_frame.h"

#include <algorithm>

#include "common/lookups.h"

namespace selvane {
namespace {

using namespace stock;

/// The contractor comes after the goods item, so that with both given the contractor's lines are the ones shown.
std::vector<Text> subjectLines(Host& host, const TurnoverSubject& subject) {
    std::vector<Text> lines;
    if (subject.goods) lines = {goodsField(host, subject.goods->warehouse, subject.goods->index, NAZWA)};
    if (subject.contractor) {
        lines = {host.KONTRAHENT.nazwa(*subject.contractor), host.KONTRAHENT.adres(*subject.contractor)};
    }
    return lines;
}

}  // namespace

TurnoverSubject TurnoverSubject::read(const Input& contractor, const Input& goods) {
    TurnoverSubject subject;
    if (contractor.is(Value::Kind::Text)) subject.contractor = contractor.text();
    if (goods.is(Value::Kind::Array)) subject.goods = GoodsKey{goods[1].text(), goods[2].text()};
    return subject;
}

}  // namespace selvane

namespace selvane::stock {

void printReport(Page& page, const Area& area, const Report& report) {
    printListing(page, area,
                 {.title = report.title,
                  .tableHead = report.tableHead,
                  .row = report.row,
                  .layout = ListLayout{.threshold = report.threshold, .ruling = report.ruling, .foot = report.sums},
                  .signatureDrop = 220,
                  .signaturePageTitle = report.signaturePageTitle});
}

void printReport(const RunOptions& run, const Area& area, const Report& report) {
    // The run gets the page overload as its pass, so a report prints in the same frame either way.
    printRun(area.host(), run, [&](Page& page) { printReport(page, area, report); });
}

void printReportSums(Page& page, const ReportSums& rows, const ListState& list) {
    // Adapts the boxes' own sum row to a `SumRowPrinter`. It is used only within this call, so a
    // reference to the rows is enough here.
    printReportSums(page, list, rows.showsCarried, [&rows](Page& bottom, const Text& label, const ColumnAmounts& sums) {
        rows.boxes.printSumRow(bottom, rows.label, label, sums);
    });
}

void printReportSums(Page& page, const ListState& list, const CarriedTest& showsCarried,
                     const SumRowPrinter& printRow) {
    // The last page of a long list has nothing more to come, so the page number is tested too:
    // page 3 of 3 still gets its own sum, while a list that fits on page 1 goes without it.
    if (list.more || page.number > 1) printRow(page, "Suma strony", list.sums.page);
    // The test must hold a function, as calling an empty `std::function` throws.
    if (showsCarried(list.sums.carried)) printRow(page, "Przeniesienie z poprzedniej strony", list.sums.carried);
    printRow(page, "Razem", list.sums.total());
}

std::function<void(Page&, const ListState&)> reportFoot(const ReportSums& rows) {
    // The rows are held by reference: given a temporary, the foot would dangle by the time a page
    // ends.
    return [&rows](Page& page, const ListState& list) { printReportSums(page, rows, list); };
}

// With the defaults the labels take 400 to 800 and the values 800 to 2100, which is 1300 wide.
// `valueX` has to lie between `labelX` and 2100, or one of the widths is no longer positive.
CriteriaLayout reportCriteria(double labelX, double valueX) {
    return {.captionWidth = labelX,
            .captionHeight = 40,
            .labelX = labelX,
            .labelWidth = valueX - labelX,
            .valueX = valueX,
            .valueWidth = 2100 - valueX,
            .lineHeight = 40,
            .gapAfter = 20};
}

std::function<bool(const ColumnAmounts&)> carriedAbove0(std::vector<std::size_t> columns) {
    // The closure owns the column numbers, so it can outlive the caller's list. An empty list
    // gives false, and then the carried row is never printed.
    return [columns = std::move(columns)](const ColumnAmounts& carried) {
        return std::ranges::any_of(columns, [&](std::size_t column) { return isPositive(carried[column]); });
    };
}

Text warehouseOf(Host& host, const Text& more) {
    return "[Magazyn " + host[cDomyslnyMagazyn] + " " + host[cDomyslnyMagazynNazwa] + more + "]";
}

Text warehousePeriod(Host& host, const ListWindow& window) {
    // The period goes in as `more`, so that it lands inside the closing bracket.
    return warehouseOf(host,
                       " z okresu od " + DTOC(window["dDataOD"].date()) + " do " + DTOC(window["dDataDO"].date()));
}

Text asGiven(const Input& value) {
    return value.text();
}

Ruling rulesUnderEachRow(const Grid& grid) {
    Ruling ruling = rulingByRow(grid);
    // The row's rule is copied into the closure before the member is replaced, so the new function
    // can still call the old one.
    ruling.afterRow = [ruleRow = ruling.afterRow](Page& page) {
        ruleRow(page);
        // The band is 2 high and centred on the rule: with y at 1000 it covers 999 to 1001.
        if (page.host()[DrukarkaLiniePoziome]) page.greyBox({0, page.y - 1}, {2100, page.y + 1});
    };
    return ruling;
}

Ruling twoTierRuling(std::vector<double> edges) {
    return {
        .top =
            [](Page& page) {
                page.startColumnRules(page.y);
                page.rule(page.y, 0, 2100, Stroke::Thick);
            },
        .afterRow =
            [edges = std::move(edges)](Page& page) {
                // The column rules have to end here before they start again at the same y; with
                // the start moved first, the row just printed would lose its rules.
                page.endColumnRules(page.y, edges);
                page.rule(page.y, 0, 2100);
                page.startColumnRules(page.y);
            },
        .bottom = [](Page& page) { page.rule(page.y, 0, 2100, Stroke::Thick); },
    };
}

void endFirstTier(const Page& page, double top, double height, const std::vector<double>& edges, double from) {
    // All three steps share one height: with `top` 1000 and `height` 40 they fall at 960. It is
    // reckoned from the arguments and not from y, which is left alone for the caller.
    page.endColumnRules(top - height, edges);
    page.rule(top - height, from, 2100, Stroke::Hairline);
    page.startColumnRules(top - height);
}

void printSumBox(const Page& page, double from, double to, double height) {
    // Only the box is drawn. Whoever prints the row has to lower y.
    page.greyBox({from, page.y - height}, {to, page.y});
}

Text subjectTitle(Text title, const TurnoverSubject& subject) {
    // The keys are trimmed because more words may follow them. With neither part given the title
    // comes back unchanged.
    if (subject.contractor) title += " dla kontrahenta " + subject.contractor->trimmed();
    if (subject.goods) {
        title += " dla towaru " + subject.goods->index.trimmed() + " z magazynu " + subject.goods->warehouse.trimmed();
    }
    return title;
}

Blocks subjectHead(Host& host, const Text& title, const TurnoverSubject& subject) {
    Blocks head{titleLine(title, {.height = 60, .drop = 60})};
    for (const Text& line : subjectLines(host, subject)) {
        // Each block keeps its own copy of the line, since the vector is gone after the loop and
        // the block draws later.
        if (!line.blank()) head.push_back([line](Page& page) { page.printLine(400, 1700, 60, line); });
    }
    head.push_back(gap(10));
    return head;
}

}  // namespace selvane::stock
