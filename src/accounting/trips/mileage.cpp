/*
 * Builds the period text and draws what both mileage records put around their trips, working down
 * the page by lowering page.y, which only the closing rule puts back.
 */
#include "accounting/trips/mileage.h"

#include "layout/page_head.h"
#include "layout/signature.h"

namespace selvane::trips {

Text monthAndYear(Host& host, int month) {
    const Text year = STRTRIM(host[RokKsiegowy]);
    // A month of 0 or less is never used as an index.
    return month > 0 ? host[Miesiace][month].text() + " " + year : year;
}

void printMileageHead(Page& page, const Text& title, TitleStyle style) {
    printCompanyHeader(page);
    page.text({0, page.y - 80, 2100, style.height}, title);
    page.y -= style.drop;
}

void printTableHead(Page& page, const Grid& grid) {
    page.y -= 40;
    grid.printCaptions(page);
    page.y -= 15;
}

void endMileagePage(Page& page) {
    const double rowsEnd = page.y;
    ruleOff(page, 1900);
    page.y = rowsEnd;
}

}  // namespace selvane::trips
