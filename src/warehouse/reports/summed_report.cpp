/*
 * Assembles a page's blocks from the parts of a summed report and passes them to `printListing`
 * with a fixed threshold and signature drop. The order of the blocks is the order down the page:
 * title, what stands under it, criteria, captions.
 */
#include "warehouse/reports/summed_report.h"

namespace selvane::stock {
namespace {

constexpr double threshold = 200;
constexpr double signatureDrop = 220;

}  // namespace

void printSummedReport(Page& page, const Area& area, const SummedReport& report) {
    // Made once and used twice: it opens the title blocks, and it stands alone on the signature's
    // own page, without the blocks under the title.
    const Draw title = titleLine(report.title);
    Blocks titles{title};
    titles.insert(titles.end(), report.underTitle.begin(), report.underTitle.end());
    Blocks tableHead{criteriaBlock(report.criteria, report.criteriaLayout)};
    tableHead.insert(tableHead.end(), report.captions.begin(), report.captions.end());

    printListing(page, area,
                 {.title = std::move(titles),
                  .tableHead = std::move(tableHead),
                  .row = report.row,
                  .layout = ListLayout{.threshold = threshold, .ruling = report.ruling, .foot = report.sums},
                  .signatureDrop = signatureDrop,
                  .signaturePageTitle = Blocks{title}});
}

Text asGiven(const Input& value) {
    return value.text();
}

Ruling rulesUnderEachRow(const Grid& grid) {
    Ruling ruling = grid.ruling();
    // The row has already ended its column rules, so this only draws the rule and starts them
    // again. The grid is held by reference and must outlive the ruling.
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
