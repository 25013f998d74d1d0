#include "exports/families.h"

namespace selvane::exports {

Entries invoiceEntries() {
    return {};
}

}  // namespace selvane::exports
