#include "exports/families.h"

namespace selvane::exports {

Entries warehouseListEntries() {
    return {};
}

}  // namespace selvane::exports
