#include "exports/families.h"

namespace selvane::exports {

Entries warehouseReportEntries() {
    return {};
}

}  // namespace selvane::exports
