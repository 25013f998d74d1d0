/*
 * Prints the date and header, then picks the drop below them; an owner of blanks only counts as
 * none.
 */
#include "accounting/registers/rental_head.h"

namespace selvane::registers {

void printRentalHeader(Page& page) {
    Host& host = page.host();
    const Text owner = host[cDrukarkaPodmiotEwidencjiNajmu];
    host.headers.DRUKUJDATE(page.y, page.surface());
    host.headers.DRUKNAGLOWEK(page.y, page.surface(), page.number, HeaderMode::Full, owner);
    page.y -= owner.blank() ? 200 : 100;
}

}  // namespace selvane::registers
