#include "exports/families.h"

namespace selvane::exports {

Entries settlementEntries() {
    return {};
}

}  // namespace selvane::exports
