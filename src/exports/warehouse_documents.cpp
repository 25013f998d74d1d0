#include "exports/families.h"

namespace selvane::exports {

Entries warehouseDocumentEntries() {
    return {};
}

}  // namespace selvane::exports
