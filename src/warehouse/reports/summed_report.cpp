#include "warehouse/reports/summed_report.h"

namespace selvane::stock {
namespace {

constexpr double threshold = 200;
constexpr double signatureDrop = 220;

void printSums(Page& page, const SumRows& rows, const ListState& list) {
    // Not by the count of pages: a report that starts on page 2 shows its only page's sum too.
    if (list.more || page.number > 1) rows.print(page, "Suma strony", list.sums.page);
    if ((list.sums.carried.*rows.showsCarried)()) {
        rows.print(page, "Przeniesienie z poprzedniej strony", list.sums.carried);
    }
    rows.print(page, "Razem", list.sums.total());
    page.y -= rows.gapAfterTotal;
}

}  // namespace

void printSummedReport(Page& page, const Area& area, const SummedReport& report) {
    const Draw title = titleLine(report.title);
    Blocks titles{title};
    titles.insert(titles.end(), report.underTitle.begin(), report.underTitle.end());
    Blocks tableHead{criteriaBlock(report.criteria, report.criteriaLayout)};
    tableHead.insert(tableHead.end(), report.captions.begin(), report.captions.end());

    ListLayout layout{.threshold = threshold, .ruling = report.ruling};
    if (report.sums) {
        layout.foot = [rows = *report.sums](Page& bottom, const ListState& list) { printSums(bottom, rows, list); };
    }
    printListing(page, area,
                 {.title = std::move(titles),
                  .tableHead = std::move(tableHead),
                  .row = report.row,
                  .layout = std::move(layout),
                  .signatureDrop = signatureDrop,
                  .signaturePageTitle = Blocks{title}});
}

CriteriaLayout criteriaColumns(double labelX, double valueX) {
    return {.captionWidth = labelX,
            .captionHeight = 40,
            .labelX = labelX,
            .labelWidth = valueX - labelX,
            .valueX = valueX,
            .valueWidth = 2100 - valueX,
            .lineHeight = 40,
            .gapAfter = 20};
}

Text asGiven(const Input& value) {
    return value.text();
}

Ruling rulesUnderEachRow(const Grid& grid) {
    Ruling ruling = grid.ruling();
    ruling.afterRow = [&grid](Page& page) {
        grid.rule(page);
        page.startColumnRules(page.y);
        if (page.host()[DrukarkaLiniePoziome]) page.greyBox({0, page.y - 1}, {2100, page.y + 1});
    };
    ruling.bottom = [&grid](Page& page) { grid.rule(page, Stroke::Thick); };
    return ruling;
}

void printSumBox(const Page& page, double from, double to, double height) {
    page.greyBox({from, page.y - height}, {to, page.y});
}

}  // namespace selvane::stock
