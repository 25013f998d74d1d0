#include "exports/families.h"

namespace selvane::exports {

Entries textInvoiceEntries() {
    return {};
}

}  // namespace selvane::exports
