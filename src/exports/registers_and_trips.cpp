#include "accounting/registers/registers.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

using namespace registers;

/// Takes the surface, the y of the row's top, the array of three sums and the label.
void salesSums(Canvas canvas, double y, const Input& sums, const Text& label) {
    Page page(canvas, y);
    DRUKUJEWIDENCJESPRZEDAZYSUMY(page, {sums[1].number(), sums[2].number(), sums[3].number()}, label);
}

}  // namespace

Entries registerAndTripEntries() {
    return {
        printout("DRUKUJEWIDENCJENAJMU", DRUKUJEWIDENCJENAJMU, "Rental register of a month"),
        printout("DRUKUJEWIDENCJESPRZEDAZY", DRUKUJEWIDENCJESPRZEDAZY, "Register of sales revenue"),

        block("DRUKUJEWIDENCJESPRZEDAZYSUMY", salesSums, "A row of sums of the register of sales revenue"),
    };
}

}  // namespace selvane::exports
