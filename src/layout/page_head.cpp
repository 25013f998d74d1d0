/*
 * Prints headers, titles and page numbers through the host's services. The headers and the title
 * lower the page's y, so calls stack downwards; the page number has its own y and leaves the
 * page's alone.
 */
#include "layout/page_head.h"

namespace selvane {

void printCompanyHeader(Page& page, HeaderMode mode) {
    PageHeaders& headers = page.host().headers;
    headers.DRUKUJDATE(page.y, page.surface());
    page.y = headers.DRUKNAGLOWEK(page.y, page.surface(), page.number, mode);
}

void printWideHeader(Page& page, double splitX) {
    page.y = page.host().headers.DRUKNAGLOWEKSTRONY(page.y, page.surface(), page.number, page.part, splitX);
}

void printTitle(Page& page, const Text& title, TitleStyle style) {
    page.text(page.lineBox(0, style.width, style.height), title, {style.align});
    page.y -= style.drop;
}

Text pageOfPages(Host& host, int page) {
    // The total stays hidden while pages are being counted, and in a run without a count, since
    // `startRun` sets `StronaMaks` to 0.
    const bool counted = host[StronaMaks] > 0 && !host[StronaMaksLiczTeraz];
    return counted ? STRTRIM(page) + "/" + STRTRIM(host[StronaMaks]) : STRTRIM(page);
}

void printPageNumber(const Page& page, double y, const Text& label) {
    if (page.host()[NieDrukujInformacjiOStronie]) return;
    page.text({1800, y, 300, 35}, label + pageOfPages(page.host(), page.number), rightAligned);
}

}  // namespace selvane
