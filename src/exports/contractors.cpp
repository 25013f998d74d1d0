#include "exports/families.h"

namespace selvane::exports {

Entries contractorEntries() {
    return {};
}

}  // namespace selvane::exports
