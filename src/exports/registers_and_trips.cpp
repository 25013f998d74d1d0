#include "accounting/registers/registers.h"
#include "accounting/trips/trips.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

using namespace registers;
using namespace trips;

/// Takes the surface, the y of the row's top, the array of three sums and the label.
void salesSums(const Canvas& canvas, double y, const Input& sums, const Text& label) {
    Page page(canvas, y);
    DRUKUJEWIDENCJESPRZEDAZYSUMY(page, {sums[1].number(), sums[2].number(), sums[3].number()}, label);
}

/// Takes y, the surface, the page number and the two criteria; gives the y under the header.
double vehicleCostsHeader(double y, const Canvas& canvas, int pageNumber, const Text& firstCriterion,
                          const Text& secondCriterion) {
    Page page(canvas, y, pageNumber);
    DRUKUJKOSZTYPOJAZDOWNAGLOWEK(page, firstCriterion, secondCriterion);
    return page.y;
}

}  // namespace

Entries registerAndTripEntries() {
    return {
        printout("DRUKUJEWIDENCJENAJMU", DRUKUJEWIDENCJENAJMU, "Rental register of a month"),
        printout("DRUKUJEWIDENCJESPRZEDAZY", DRUKUJEWIDENCJESPRZEDAZY, "Register of sales revenue"),
        printout("DRUKUJKOSZTYPOJAZDOW", DRUKUJKOSZTYPOJAZDOW, "Register of vehicle costs"),
        printout("DRUKUJPRZEJAZDY", DRUKUJPRZEJAZDY, "Mileage record of a vehicle, or of all vehicles"),
        printout("DRUKUJPRZEJAZDYDLAPOTRZEBVAT", DRUKUJPRZEJAZDYDLAPOTRZEBVAT, "Mileage record of a vehicle for VAT"),
        printout("DRUKUJPRZEJAZDYROZLICZ", DRUKUJPRZEJAZDYROZLICZ, "Settlement of the mileage limits by month",
                 {nil, nil, false}),
        printout("DRUKUJPODROZSLUZBOWA", DRUKUJPODROZSLUZBOWA, "Settlement of a business trip or a delegation"),

        block("DRUKUJEWIDENCJESPRZEDAZYSUMY", salesSums, "A row of sums of the register of sales revenue"),
        block("DRUKUJKOSZTYPOJAZDOWNAGLOWEK", vehicleCostsHeader, "Page header of the register of vehicle costs"),
    };
}

}  // namespace selvane::exports
