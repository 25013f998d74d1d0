#include "exports/families.h"

namespace selvane::exports {

Entries registerAndTripEntries() {
    return {};
}

}  // namespace selvane::exports
