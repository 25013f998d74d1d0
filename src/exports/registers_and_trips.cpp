#include "accounting/registers/registers.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

using namespace registers;

}  // namespace

Entries registerAndTripEntries() {
    return {
        printout("DRUKUJEWIDENCJENAJMU", DRUKUJEWIDENCJENAJMU, "Rental register of a month"),
    };
}

}  // namespace selvane::exports
