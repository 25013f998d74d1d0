/*
 * Prints the company header, the title and the contractor's details from top to bottom, lowering
 * page.y by what each wrapped text really took, and leaves it 50 under the address.
 */
#include "settlements/letters/addressed_head.h"

#include "layout/page_head.h"

namespace selvane::settlements {

void printAddressedHead(Page& page, const Text& title, const Text& shortName, HeadHeights heights) {
    Kontrahent& contractors = page.host().KONTRAHENT;
    printCompanyHeader(page);
    page.y -= 15;
    page.printLine(0, 2100, heights.title, title, bold);
    page.y -= 15;
    page.y -= page.wrapped(page.lineBox(0, 2100, heights.name), contractors.nazwa(shortName));
    page.y -= page.wrapped(page.lineBox(0, 2100, heights.address), contractors.adres(shortName));
    page.y -= 50;
}

}  // namespace selvane::settlements
